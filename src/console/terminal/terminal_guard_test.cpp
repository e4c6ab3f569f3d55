#include "console/terminal/terminal_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "console/printer_child.h"

namespace zx::terminal {
namespace {

constexpr std::string_view kRestoreBytes = "<restored>";

struct Outcome {
  int diedOf = 0;       // the signal that ended the child; 0 if it exited
  std::string written;  // what the guard wrote to the "terminal"
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// A child arms the guard on a pipe standing for the terminal (the modes fail
// to set there, which the guard shrugs off) and waits; it is sent `signals`
// in turn, a short while apart, then SIGKILL.
Outcome SendToArmedChild(int ignoredAtStart, std::initializer_list<int> signals) {
  int terminal[2];
  int ready[2];
  if (pipe(terminal) != 0 || pipe(ready) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(terminal[0]);
    close(ready[0]);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (ignoredAtStart != 0) signal(ignoredAtStart, SIG_IGN);
    NoteOriginalDispositions();
    if (!ArmGuard(terminal[1], -1, termios{}, kRestoreBytes)) _exit(100);
    (void)!write(ready[1], "r", 1);
    for (;;) pause();
  }
  close(terminal[1]);
  close(ready[1]);
  char byte = 0;
  (void)!read(ready[0], &byte, 1);
  close(ready[0]);
  for (const int sig : signals) {
    kill(child, sig);
    usleep(20'000);
  }
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  Outcome outcome;
  outcome.written = ReadAll(terminal[0]);
  close(terminal[0]);
  if (WIFSIGNALED(status)) outcome.diedOf = WTERMSIG(status);
  return outcome;
}

// Whatever signal ends the program, the terminal is restored first and the
// program then dies of that very signal, so that its parent (a shell) sees
// it killed by it.
TEST(TerminalGuardTest, EndingSignalsRestoreAndThenKill) {
  const int signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,      SIGPIPE, SIGALRM,
                         SIGXCPU, SIGSEGV, SIGABRT, SIGBUS,  SIGRTMIN + 1, SIGRTMAX};
  for (const int sig : signals) {
    const Outcome outcome = SendToArmedChild(0, {sig});
    EXPECT_EQ(outcome.diedOf, sig) << strsignal(sig);
    EXPECT_EQ(outcome.written, kRestoreBytes) << strsignal(sig);
  }
}

// A signal ignored when the program started (nohup, a background job) stays
// ignored; a fault never is.
TEST(TerminalGuardTest, SignalsIgnoredAtStartStayIgnoredSaveFaults) {
  struct Case {
    int ignored;
    int diedOf;
  } cases[] = {
      {SIGHUP, SIGTERM},
      {SIGINT, SIGTERM},
      {SIGUSR1, SIGTERM},
      {SIGSEGV, SIGSEGV},
  };
  for (const Case& c : cases) {
    const Outcome outcome = SendToArmedChild(c.ignored, {c.ignored, SIGTERM});
    EXPECT_EQ(outcome.diedOf, c.diedOf) << strsignal(c.ignored);
    EXPECT_EQ(outcome.written, kRestoreBytes) << strsignal(c.ignored);
  }
}

// Disarmed, the signals have their old dispositions again and nothing is
// written.
TEST(TerminalGuardTest, DisarmedSignalsActAsBefore) {
  int terminal[2];
  ASSERT_EQ(pipe(terminal), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(terminal[0]);
    NoteOriginalDispositions();
    if (!ArmGuard(terminal[1], -1, termios{}, kRestoreBytes)) _exit(100);
    DisarmGuard();
    raise(SIGUSR2);
    _exit(0);
  }
  close(terminal[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(ReadAll(terminal[0]), "");
  close(terminal[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGUSR2);
}

// Bytes typed on a pseudo-terminal and not yet read from its terminal side.
int PendingInput(int fd) {
  int pending = -1;
  if (ioctl(fd, FIONREAD, &pending) != 0) return -1;
  return pending;
}

// Keys typed while the program runs and never read (during the quit pause,
// say) are discarded on every way out, so that the shell does not get them:
// the program's own (0 below) and every ending signal.
TEST(TerminalGuardTest, InputNotYetReadIsDiscardedOnTheWayOut) {
  for (const int way : {0, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV}) {
    SCOPED_TRACE(way == 0 ? "its own way out" : strsignal(way));
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios mode{};
    ASSERT_EQ(tcgetattr(slave, &mode), 0);
    cfmakeraw(&mode);
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &mode), 0);
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);

    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      NoteOriginalDispositions();
      if (!ArmGuard(slave, slave, mode, kRestoreBytes)) _exit(100);
      (void)!write(ready[1], "r", 1);
      char byte = 0;
      (void)!read(go[0], &byte, 1);
      DiscardPendingInput();
      _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(write(master, "xyz", 3), 3);
    for (int i = 0; i < 100 && PendingInput(slave) != 3; ++i) usleep(10'000);
    ASSERT_EQ(PendingInput(slave), 3);
    if (way == 0) {
      ASSERT_EQ(write(go[1], "g", 1), 1);
    } else {
      kill(child, way);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (way == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == way);
    }
    EXPECT_EQ(PendingInput(slave), 0);
    for (const int fd : {master, slave, ready[0], ready[1], go[0], go[1]}) close(fd);
  }
}

// True once the process is gone, or a zombie nobody reaps any more.
bool ProcessGone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return true;
  return text.find(") Z ") != std::string::npos;
}

// A print spooler runs in a process group of its own, out of reach of the
// terminal's Ctrl-C: a signal that ends the program ends it as well.
TEST(TerminalGuardTest, EndingSignalEndsTheRunningPrinterChild) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    char pidFile[] = "/tmp/zx-guard-spooler-XXXXXX";
    const int file = mkstemp(pidFile);
    ASSERT_GE(file, 0);
    close(file);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      NoteOriginalDispositions();
      if (!ArmGuard(-1, -1, termios{}, kRestoreBytes)) _exit(100);
      AlsoOnEnding(EndRunningPrinterChild);
      const PrinterChild spooler(
          {"sh", "-c", std::string("echo $$ >") + pidFile + "; exec sleep 60"});
      (void)!write(ready[1], "r", 1);
      for (;;) pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    pid_t spooler = 0;
    for (int i = 0; i < 200 && spooler == 0; ++i) {
      std::ifstream(pidFile) >> spooler;
      if (spooler == 0) usleep(10'000);
    }
    ASSERT_GT(spooler, 0);
    kill(child, sig);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
    for (int i = 0; i < 200 && !ProcessGone(spooler); ++i) usleep(10'000);
    EXPECT_TRUE(ProcessGone(spooler));
    if (!ProcessGone(spooler)) kill(spooler, SIGKILL);
    unlink(pidFile);
    close(ready[0]);
    close(ready[1]);
  }
}

}  // namespace
}  // namespace zx::terminal
