#include "console/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "console/own_terminal.h"
#include "console/printer_bytes.h"
#include "console/printer_write_signals.h"

namespace zx {

FilePrinter::FilePrinter(std::string path, std::chrono::milliseconds notReadyAfter,
                         PrinterLinks links)
    : filePath(std::move(path)), notReadyWait(notReadyAfter), linkRule(links) {}

void FilePrinter::Print(const PrintJob& job) {
  const std::string what = "printer " + filePath;
  // O_NONBLOCK: opening a serial port does not wait for the carrier, a FIFO
  // with no reader fails at once (ENXIO), and a full device returns EAGAIN
  // rather than hanging. O_NOCTTY: a terminal given as printer is not taken
  // as the controlling terminal. O_NOFOLLOW fails with ELOOP on a link.
  const int noFollow = linkRule == PrinterLinks::kRefuse ? O_NOFOLLOW : 0;
  OwnedFd out(::open(filePath.c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | noFollow,
                     0644));
  if (!out.IsOpen()) {
    if (errno == ELOOP && noFollow != 0) throw PrinterFault(what + ": is a symbolic link");
    ThrowPrinterFault(what, errno);
  }
  struct stat info {};
  if (::fstat(out.Get(), &info) != 0) ThrowPrinterFault(what, errno);
  if (IsOwnTerminal(info)) {
    // The report would be written over the screen the program draws.
    throw PrinterFault(what + ": is the terminal the program runs on",
                       FaultCause::kPrinterIsTheTerminal);
  }
  const std::string bytes = PrintJobBytes(job, PrinterLineEnd(S_ISCHR(info.st_mode)));
  {
    // A FIFO whose reader has gone; a file at the file size limit.
    const WriteSignalsBlocked signals;
    SendBytes(out.Get(), bytes, notReadyWait, nullptr, what, Attention());
  }
  out.Close(what);
}

}  // namespace zx
