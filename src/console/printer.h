#pragma once

// The line printer: it takes a whole report as one job and either prints all
// of it or throws PrinterFault.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fault/run_time_fault.h"

namespace zx {

// What a printer's waits on a slow destination also watch: a descriptor that
// becomes readable when the console has something to deal with at once (a
// Ctrl-Z to take effect), and what to call then. The time spent in `attend`
// (stopped, after a Ctrl-Z) does not count towards the not-ready wait.
struct WaitAttention {
  int fd = -1;
  std::function<void()> attend;
};

struct PrintJob {
  std::string title;               // names the job where the printer keeps jobs
  std::vector<std::string> lines;  // plain text lines; "\f" is a form feed
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends every line of the job; throws PrinterFault if the printer is not ready.
  virtual void Print(const PrintJob& job) = 0;

  // Set by the console that owns the printer; none by default.
  void SetWaitAttention(WaitAttention attention) { waitAttention = std::move(attention); }

 protected:
  const WaitAttention& Attention() const { return waitAttention; }

 private:
  WaitAttention waitAttention;
};

}  // namespace zx
