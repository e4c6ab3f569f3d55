#pragma once

// Writing a print job to a file descriptor without ever blocking for good:
// the descriptor is non-blocking, every write is checked, and a destination
// that accepts no byte for the not-ready time is a printer that is not ready.
// Every failure is thrown as PrinterFault.

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/printer.h"

namespace zx {

// A printer that accepts nothing for this long is not ready.
inline constexpr std::chrono::milliseconds kPrinterNotReadyAfter{10'000};

// Throws PrinterFault "<what>: <text of errnoValue>".
[[noreturn]] void ThrowPrinterFault(std::string_view what, int errnoValue);

// One descriptor, closed when the owner goes; Close() closes it early and
// reports a failed close (a deferred write error) as PrinterFault.
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int descriptor) : fd(descriptor) {}
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  OwnedFd(OwnedFd&& other) noexcept : fd(other.Release()) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept;
  ~OwnedFd();

  int Get() const { return fd; }
  bool IsOpen() const { return fd >= 0; }
  int Release();
  void Close(std::string_view what);

 private:
  int fd = -1;
};

// What a child process writes on its message pipe while it is fed: read as
// it comes so the child never stalls on a full pipe, the first bytes kept
// for the fault message.
struct MessageDrain {
  int fd = -1;
  std::string text;
  bool atEnd = false;
};

// Reads whatever the drain has now without waiting; marks its end of file.
void ReadMessages(MessageDrain& drain);

// Waits up to `timeoutMs` for one of `fds` (poll(2)) and for `attention`,
// whose `attend` it calls when its descriptor is readable. Returns poll's
// result for `fds`, 0 after an attention (the caller looks again), and moves
// `deadline` on by the time `attend` took.
int PollWithAttention(pollfd* fds, std::size_t count, int timeoutMs, const WaitAttention& attention,
                      std::chrono::steady_clock::time_point& deadline);

// Writes all of `bytes` to the non-blocking `fd`, waiting for it to become
// writable; reads `drain` (may be null) and attends to `attention` while
// waiting. Throws PrinterFault naming `what` on a write error or when no byte
// is accepted for `notReadyAfter`. A reader that has gone gives EPIPE, so
// SIGPIPE must be blocked or ignored by the caller (see
// printer_write_signals.h).
void SendBytes(int fd, std::string_view bytes, std::chrono::milliseconds notReadyAfter,
               MessageDrain* drain, std::string_view what, const WaitAttention& attention = {});

// The bytes a print job puts on the wire. Every line is followed by the line
// end of the destination, the form-feed line "\f" (the byte 12) included. A
// character device (a line printer on a port)
// gets CR LF, because a printer without a driver moves the head back only on
// CR; files, pipes and the spooler get LF.

// The line end for a destination that is, or is not, a character device.
std::string_view PrinterLineEnd(bool characterDevice);

// The whole job as one byte string, its lines joined with `lineEnd`.
std::string PrintJobBytes(const PrintJob& job, std::string_view lineEnd);

}  // namespace zx
