#include "console/printer_write_signals.h"

#include <pthread.h>

#include <ctime>

namespace zx {
namespace {

sigset_t Only(int signal_number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  return set;
}

bool Pending(int signal_number) {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, signal_number) == 1;
}

// Takes a pending, blocked signal away without waiting.
void Discard(int signal_number) {
  const sigset_t set = Only(signal_number);
  const timespec no_wait{};
  sigtimedwait(&set, nullptr, &no_wait);
}

}  // namespace

WriteSignalsBlocked::WriteSignalsBlocked() {
  sigset_t both = Only(SIGPIPE);
  sigaddset(&both, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &both, &old_mask_);
  sigpipe_pending_before_ = Pending(SIGPIPE);
  sigxfsz_pending_before_ = Pending(SIGXFSZ);
}

WriteSignalsBlocked::~WriteSignalsBlocked() {
  if (!sigpipe_pending_before_ && Pending(SIGPIPE)) Discard(SIGPIPE);
  if (!sigxfsz_pending_before_ && Pending(SIGXFSZ)) Discard(SIGXFSZ);
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

}  // namespace zx
