#include "console/output_sink.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zx {

void OutputSink::Write(std::string_view text) {
  if (held.empty()) heldSince = std::chrono::steady_clock::now();
  held.append(text);
  if (held.size() >= kBlock) DeliverHeld();
}

void OutputSink::EndOfRecord() {
  if (held.empty()) return;
  if (lineByLine) {
    DeliverHeld();
    return;
  }
  if (--untilTimed > 0) return;
  const auto now = std::chrono::steady_clock::now();
  // Records that came fast since the last reading: read the clock half as
  // often; one that came slowly: at every record again, so that a slow
  // record waits at most about kMostDelay.
  const auto since = now - lastTimed;
  if (since < kMostDelay / 64) {
    timedEvery = std::min(timedEvery * 2, kMostUntimed);
  } else if (since > kMostDelay / 4) {
    timedEvery = 1;
  }
  lastTimed = now;
  untilTimed = timedEvery;
  if (now - heldSince >= kMostDelay) DeliverHeld();
}

void OutputSink::Close() {
  DeliverHeld();
  Finish();
}

void OutputSink::DeliverHeld() {
  if (held.empty()) return;
  try {
    Deliver(held);
  } catch (const OutputError&) {
    held.clear();  // nothing more is written once a delivery fails
    throw;
  }
  held.clear();
}

DescriptorSink::DescriptorSink(int descriptor)
    : OutputSink(::isatty(descriptor) == 1), fd(descriptor) {}

void DescriptorSink::Deliver(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      throw OutputError(error == EPIPE, std::strerror(error));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void DescriptorSink::Finish() {
  // After close the descriptor is gone even when it fails, EINTR included:
  // it is never closed twice. A descriptor that was never open fails with
  // EBADF, which matters only when something was written, and then the
  // write has failed already.
  if (::close(fd) == 0) return;
  const int error = errno;
  if (error != EINTR && error != EBADF) throw OutputError(error == EPIPE, std::strerror(error));
}

}  // namespace zx
