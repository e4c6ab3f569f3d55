#include "console/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <utility>

#include "console/printer_descriptor.h"
#include "console/printer_write_signals.h"

namespace zx {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
  return S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode) && a.st_rdev == b.st_rdev;
}

// The terminal the program runs on is recognised by what a file is rather
// than by its name: a printer setting of /dev/tty, /dev/stdout or the pty's
// own path writes into the screen the program draws, and must be refused.
// Whether `file` is the program's own terminal: the same file as /dev/tty or
// as a terminal on descriptor 0, 1 or 2, or a character device of the same
// device number as one of them (another node for the same device). /dev/tty
// stands for the controlling terminal, whichever it is.
bool IsOwnTerminal(const struct stat& file) {
  if (!S_ISCHR(file.st_mode)) return false;  // a terminal is a character device
  struct stat terminal {};
  if (::stat("/dev/tty", &terminal) == 0 && SameFile(file, terminal)) return true;
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::isatty(fd) == 1 && ::fstat(fd, &terminal) == 0 && SameFile(file, terminal)) return true;
  }
  return false;
}

}  // namespace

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
