/*
 * Feeds a job's bytes to a non-blocking descriptor and turns failures into PrinterFault. SendBytes
 * writes until the destination takes no more, then waits in PollWithAttention, which also serves
 * the console's attention descriptor and can move the caller's deadline. During that wait
 * ReadMessages empties the child's message pipe into the shared MessageDrain, whose atEnd flag
 * ends the polling of that pipe. OwnedFd holds a descriptor and gives it up exactly once.
 */
#include "console/printer_descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "fault/run_time_fault.h"

namespace zx {
namespace {

// Enough of a child's messages to say why it failed.
constexpr std::size_t kKeptMessageBytes = 512;

int PollTimeout(std::chrono::steady_clock::time_point deadline) {
  // Rounded up, so 0.3 ms left gives a timeout of 1; 0 is kept for a deadline that has passed,
  // which SendBytes takes as not ready.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

void ThrowPrinterFault(std::string_view what, int errnoValue) {
  throw PrinterFault(std::string(what) + ": " + std::strerror(errnoValue));
}

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
  // Without this test a self-move would close the descriptor and then keep its dead number.
  if (this != &other) {
    if (fd >= 0) ::close(fd);
    fd = other.Release();
  }
  return *this;
}

OwnedFd::~OwnedFd() {
  if (fd >= 0) ::close(fd);
}

int OwnedFd::Release() {
  const int released = fd;
  fd = -1;
  return released;
}

void OwnedFd::Close(std::string_view what) {
  // The descriptor is gone after close() whatever it returns, EINTR included,
  // so it is never closed twice.
  if (::close(Release()) != 0 && errno != EINTR) ThrowPrinterFault(what, errno);
}

void ReadMessages(MessageDrain& drain) {
  std::array<char, 4096> buffer{};
  while (!drain.atEnd) {
    const ssize_t got = ::read(drain.fd, buffer.data(), buffer.size());
    if (got > 0) {
      // With 500 bytes kept, room is 12. At 512 it is 0, yet reading goes on and drops the bytes,
      // so the child can still write.
      const std::size_t room = kKeptMessageBytes - std::min(kKeptMessageBytes, drain.text.size());
      drain.text.append(buffer.data(), std::min(room, static_cast<std::size_t>(got)));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // End of file, or nothing more can be read: the child's status decides.
    drain.atEnd = true;
  }
}

int PollWithAttention(pollfd* fds, std::size_t count, int timeoutMs, const WaitAttention& attention,
                      std::chrono::steady_clock::time_point& deadline) {
  std::array<pollfd, 3> all{};
  if (count > all.size() - 1) return -1;
  std::copy(fds, fds + count, all.begin());
  // poll ignores a negative descriptor, so the extra slot is inert when there is nothing to call.
  all[count] = pollfd{attention.attend ? attention.fd : -1, POLLIN, 0};
  const int ready = ::poll(all.data(), count + 1, timeoutMs);
  std::copy(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count), fds);
  if (ready > 0 && (all[count].revents & POLLIN) != 0) {
    const auto before = std::chrono::steady_clock::now();
    attention.attend();
    deadline += std::chrono::steady_clock::now() - before;
    // Events on fds seen in the same poll are not lost: poll reports them again while they last.
    return 0;
  }
  return ready;
}

void SendBytes(int fd, std::string_view bytes, std::chrono::milliseconds notReadyAfter,
               MessageDrain* drain, std::string_view what, const WaitAttention& attention) {
  auto deadline = std::chrono::steady_clock::now() + notReadyAfter;
  while (!bytes.empty()) {
    const ssize_t sent = ::write(fd, bytes.data(), bytes.size());
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      // Each accepted piece restarts the time, so the limit bounds a silence and not the whole
      // job.
      deadline = std::chrono::steady_clock::now() + notReadyAfter;
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) ThrowPrinterFault(what, errno);
    // Nothing taken (EAGAIN, or a write of 0): wait until the destination
    // can take more, reading the child's messages meanwhile.
    while (true) {
      const int timeout = PollTimeout(deadline);
      if (timeout == 0) ThrowPrinterFault(what, ETIMEDOUT);
      std::array<pollfd, 2> fds{pollfd{fd, POLLOUT, 0}, pollfd{-1, POLLIN, 0}};
      if (drain != nullptr && !drain->atEnd) fds[1].fd = drain->fd;
      const int ready = PollWithAttention(fds.data(), fds.size(), timeout, attention, deadline);
      if (ready == 0) continue;
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) ThrowPrinterFault(what, errno);
      // A hang-up must be read too: it sets atEnd, without which poll would return at once on
      // every turn.
      if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadMessages(*drain);
      if ((fds[0].revents & POLLNVAL) != 0) ThrowPrinterFault(what, EBADF);
      // POLLERR and POLLHUP are left to the next write, which names the error.
      if (fds[0].revents != 0) break;
    }
  }
}

std::string_view PrinterLineEnd(bool characterDevice) {
  return characterDevice ? std::string_view("\r\n") : std::string_view("\n");
}

std::string PrintJobBytes(const PrintJob& job, std::string_view lineEnd) {
  std::string bytes;
  for (const std::string& line : job.lines) {
    bytes += line;
    // The last line gets its end as well: "a" and "\f" with CR LF give "a\r\n\f\r\n", and a job
    // without lines gives no bytes.
    bytes += lineEnd;
  }
  return bytes;
}

}  // namespace zx
