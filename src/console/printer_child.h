#pragma once

// A print spooler process fed one job on its standard input. It is started
// with posix_spawnp from an argument vector (no shell), in its own process
// group, with only descriptors 0 to 2 open, every signal at its default
// action and an empty signal mask. Its standard output and error go to one
// message pipe that is read while it is fed, so it never stalls on a full
// pipe and nothing it says reaches the screen. The child is always reaped:
// one that has not ended in time, or is still running when the object goes,
// is killed with its process group and waited for. While it runs, its group
// is noted for EndRunningPrinterChild(), so that a program ended by a signal
// takes it along.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "console/printer_descriptor.h"

namespace zx {

class PrinterChild {
 public:
  // argv[0] is looked up on PATH. Throws PrinterFault if it cannot be started.
  explicit PrinterChild(const std::vector<std::string>& argv);
  PrinterChild(const PrinterChild&) = delete;
  PrinterChild& operator=(const PrinterChild&) = delete;
  ~PrinterChild();

  // Writes all of `bytes` to the child's input and closes it. The caller
  // holds WriteSignalsBlocked. Throws PrinterFault if the child stops taking input
  // (EPIPE when it has ended) or takes nothing for `notReadyAfter`.
  void Feed(std::string_view bytes, std::chrono::milliseconds notReadyAfter,
            const WaitAttention& attention = {});

  // Waits for the child to end and returns its wait status. A child that has
  // not ended within `limit` (the time in attention.attend not counted) is
  // killed and PrinterFault is thrown.
  int Wait(std::chrono::milliseconds limit, const WaitAttention& attention = {});

  // The first bytes the child wrote, for fault messages.
  const std::string& Messages() const { return messageDrain.text; }

 private:
  void Reap();  // kills the child's group if it still runs, then waits for it

  std::string programName;
  pid_t childPid = -1;
  OwnedFd childInput;
  OwnedFd messagePipe;
  MessageDrain messageDrain;
};

// Kills the process group of the printer child running now, if there is one.
// Safe inside a signal handler: the terminal's guard calls it when a signal
// ends the program in the middle of a printout, so that no spooler (which
// runs in a group of its own, out of reach of the terminal's Ctrl-C) is left
// behind.
void EndRunningPrinterChild();

}  // namespace zx
