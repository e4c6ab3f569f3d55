#pragma once

// Keeps SIGPIPE from ending the program while a job is written to a pipe or
// FIFO whose reader may have gone: for the life of the guard SIGPIPE is
// blocked in this thread, so the write fails with EPIPE instead; a SIGPIPE
// that the write left pending is taken away before the old mask comes back.
// Nothing process-wide changes, and a child started meanwhile is given its
// own empty mask.

#include <signal.h>

namespace zx {

class SigpipeBlocked {
 public:
  SigpipeBlocked();
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;
  ~SigpipeBlocked();

 private:
  sigset_t old_mask_{};
  bool pending_before_ = false;  // someone else's SIGPIPE: left for them
};

}  // namespace zx
