#include "console/terminal/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace zx::terminal {
namespace {

// Every signal that ends a process unless handled, save those raised by a
// fault; the real-time signals are added at run time.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM,
    SIGXCPU,   SIGXFSZ, SIGTRAP, SIGVTALRM, SIGPROF, SIGSYS,  SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::array<int, 3> kEventSignals = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kSignalLimit = 65;

// Calls f(sig) for every ending signal this system has.
template <typename F>
void ForEachEndingSignal(F f) {
  for (const int sig : kEndingSignals) f(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && sig < kSignalLimit; ++sig) f(sig);
}

// Everything the handlers use is set up before they are installed and only
// read inside them.
char restoreBytes[512];
std::size_t restoreLength = 0;
termios shellMode{};
int terminalFd = -1;
int inputFd = -1;
volatile sig_atomic_t armed = 0;
void (*volatile endingHook)() = nullptr;
int eventPipe[2] = {-1, -1};

struct sigaction original[kSignalLimit];
bool originalNoted[kSignalLimit] = {};

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone: nothing more to do
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// The program then dies of the signal itself, as it would have unhandled (a
// shell reports 128 + the signal, and one running it in a loop sees that
// Ctrl-C killed it).
extern "C" void OnEndingSignal(int sig) {
  RestoreTerminalNow();
  if (armed != 0 && endingHook != nullptr) endingHook();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(sig, &fallback, nullptr);
  // Delivered, with the default action, as soon as this handler returns (or
  // again by the faulting instruction).
  raise(sig);
}

extern "C" void OnEventSignal(int sig) {
  const int savedErrno = errno;
  const char event = sig == SIGWINCH ? kResized : sig == SIGTSTP ? kSuspend : kContinued;
  if (eventPipe[1] >= 0) (void)!write(eventPipe[1], &event, 1);
  errno = savedErrno;
}

void Install(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);  // one handler at a time
  action.sa_flags = flags;
  sigaction(sig, &action, nullptr);
}

void Restore(int sig) {
  if (originalNoted[sig]) sigaction(sig, &original[sig], nullptr);
}

bool IgnoredAtStart(int sig) { return originalNoted[sig] && original[sig].sa_handler == SIG_IGN; }

sigset_t HandledSignals() {
  sigset_t set;
  sigemptyset(&set);
  ForEachEndingSignal([&set](int sig) { sigaddset(&set, sig); });
  for (const int sig : kEventSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

void NoteOriginalDispositions() {
  auto note = [](int sig) { originalNoted[sig] = sigaction(sig, nullptr, &original[sig]) == 0; };
  ForEachEndingSignal(note);
  for (const int sig : kFatalSignals) note(sig);
  for (const int sig : kEventSignals) note(sig);
}

bool ArmGuard(int fd, int input, const termios& mode, std::string_view bytes) {
  if (eventPipe[0] < 0 && pipe2(eventPipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  restoreLength = std::min(bytes.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, bytes.data(), restoreLength);
  shellMode = mode;
  terminalFd = fd;
  inputFd = input;
  armed = 1;
  ForEachEndingSignal([](int sig) {
    // One ignored when the program started (SIGHUP under nohup, SIGINT in a
    // background job) stays ignored.
    if (!IgnoredAtStart(sig)) Install(sig, OnEndingSignal, 0);
  });
  // A fault cannot be ignored: the kernel kills on it anyway.
  for (const int sig : kFatalSignals) Install(sig, OnEndingSignal, 0);
  for (const int sig : kEventSignals) Install(sig, OnEventSignal, SA_RESTART);
  return true;
}

void AlsoOnEnding(void (*hook)()) { endingHook = hook; }

void DisarmGuard() {
  armed = 0;
  ForEachEndingSignal(Restore);
  for (const int sig : kFatalSignals) Restore(sig);
  for (const int sig : kEventSignals) Restore(sig);
  TakeGuardEvents();
}

void RestoreTerminalNow() {
  if (armed == 0) return;
  const int savedErrno = errno;
  WriteAll(terminalFd, restoreBytes, restoreLength);
  tcsetattr(terminalFd, TCSANOW, &shellMode);
  tcflush(inputFd, TCIFLUSH);
  errno = savedErrno;
}

void DiscardPendingInput() {
  if (armed == 0) return;
  const int savedErrno = errno;
  tcflush(inputFd, TCIFLUSH);
  errno = savedErrno;
}

int GuardEventFd() { return eventPipe[0]; }

unsigned TakeGuardEvents() {
  unsigned events = 0;
  if (eventPipe[0] < 0) return events;
  char buffer[64];
  ssize_t got = 0;
  while ((got = read(eventPipe[0], buffer, sizeof buffer)) > 0)
    for (ssize_t i = 0; i < got; ++i) events |= static_cast<unsigned char>(buffer[i]);
  return events;
}

void StopAsSuspended() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigset_t previous;
  sigprocmask(SIG_UNBLOCK, &tstp, &previous);
  raise(SIGTSTP);  // stops here until continued (unless no shell can continue it)
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  Install(SIGTSTP, OnEventSignal, SA_RESTART);
}

SignalsHeldBack::SignalsHeldBack() {
  const sigset_t set = HandledSignals();
  sigprocmask(SIG_BLOCK, &set, &previous);
}

SignalsHeldBack::~SignalsHeldBack() { sigprocmask(SIG_SETMASK, &previous, nullptr); }

}  // namespace zx::terminal
