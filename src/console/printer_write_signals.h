#pragma once

// Keeps the signals a write can raise from ending the program while a job is
// written: SIGPIPE, from a pipe or FIFO whose reader has gone, and SIGXFSZ,
// from a report file that has reached the process's file size limit. For the
// life of the guard both are blocked in this thread, so the write fails with
// EPIPE or EFBIG instead; a signal of these that the write left pending is
// taken away before the old mask comes back. Nothing process-wide changes,
// and a child started meanwhile is given its own empty mask.

#include <signal.h>

namespace zx {

class WriteSignalsBlocked {
 public:
  WriteSignalsBlocked();
  WriteSignalsBlocked(const WriteSignalsBlocked&) = delete;
  WriteSignalsBlocked& operator=(const WriteSignalsBlocked&) = delete;
  ~WriteSignalsBlocked();

 private:
  sigset_t oldMask{};
  // Signals already pending when the guard began are someone else's: they
  // are left for them.
  bool sigpipePendingBefore = false;
  bool sigxfszPendingBefore = false;
};

}  // namespace zx
