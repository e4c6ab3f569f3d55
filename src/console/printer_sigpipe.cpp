/*
 * Blocks SIGPIPE in the constructing thread and, on destruction, restores the saved mask.
 * Comparing what is pending at both ends tells a signal raised in between from an earlier one.
 */
#include "console/printer_sigpipe.h"

#include <pthread.h>

#include <ctime>

namespace zx {
namespace {

sigset_t OnlySigpipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool SigpipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

SigpipeBlocked::SigpipeBlocked() {
  const sigset_t sigpipe = OnlySigpipe();
  pthread_sigmask(SIG_BLOCK, &sigpipe, &old_mask_);
  pending_before_ = SigpipePending();
}

SigpipeBlocked::~SigpipeBlocked() {
  // Must come before the mask is restored: once unblocked, a pending SIGPIPE would be delivered.
  if (!pending_before_ && SigpipePending()) {
    const sigset_t sigpipe = OnlySigpipe();
    const timespec no_wait{};
    sigtimedwait(&sigpipe, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

}  // namespace zx
