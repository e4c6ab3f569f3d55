/*
 * Blocks SIGPIPE and SIGXFSZ together, then on destruction discards whichever became pending
 * meanwhile and restores the thread's old mask. Each signal has its own flag, so one pending
 * beforehand does not keep the other from being cleared.
 */
#include "console/printer_write_signals.h"

#include <pthread.h>

#include <ctime>

namespace zx {
namespace {

sigset_t Only(int signalNumber) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signalNumber);
  return set;
}

bool Pending(int signalNumber) {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, signalNumber) == 1;
}

// Takes a pending, blocked signal away without waiting.
void Discard(int signalNumber) {
  const sigset_t set = Only(signalNumber);
  const timespec noWait{};
  sigtimedwait(&set, nullptr, &noWait);
}

}  // namespace

WriteSignalsBlocked::WriteSignalsBlocked() {
  sigset_t both = Only(SIGPIPE);
  sigaddset(&both, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &both, &oldMask);
  // Sampled after blocking, so a signal that arrives just before the check stays pending and
  // counts as an earlier one.
  sigpipePendingBefore = Pending(SIGPIPE);
  sigxfszPendingBefore = Pending(SIGXFSZ);
}

WriteSignalsBlocked::~WriteSignalsBlocked() {
  if (!sigpipePendingBefore && Pending(SIGPIPE)) Discard(SIGPIPE);
  if (!sigxfszPendingBefore && Pending(SIGXFSZ)) Discard(SIGXFSZ);
  pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
}

}  // namespace zx
