#include "console/printer_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "fault/run_time_fault.h"

namespace zx {
namespace {

struct Pipe {
  OwnedFd readEnd;
  OwnedFd writeEnd;
};

// Keeps a descriptor above 2, so that putting it on 0, 1 or 2 in the child
// never lands on itself (which would leave it close-on-exec).
OwnedFd AboveStandard(int fd, std::string_view what) {
  OwnedFd owned(fd);
  if (fd > 2) return owned;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (moved < 0) ThrowPrinterFault(what, errno);
  return OwnedFd(moved);
}

// A close-on-exec pipe whose parent end is non-blocking; the child's end
// stays blocking, as the child expects of its standard streams.
Pipe MakePipe(bool parentWrites, std::string_view what) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) ThrowPrinterFault(what, errno);
  OwnedFd readEnd(fds[0]);
  OwnedFd writeEnd(fds[1]);
  Pipe pipe{AboveStandard(readEnd.Release(), what), AboveStandard(writeEnd.Release(), what)};
  const int parentEnd = parentWrites ? pipe.writeEnd.Get() : pipe.readEnd.Get();
  const int flags = ::fcntl(parentEnd, F_GETFL);
  if (flags < 0 || ::fcntl(parentEnd, F_SETFL, flags | O_NONBLOCK) != 0) {
    ThrowPrinterFault(what, errno);
  }
  return pipe;
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  posix_spawn_file_actions_t* Get() { return &actions; }

 private:
  posix_spawn_file_actions_t actions{};
};

class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
  posix_spawnattr_t* Get() { return &attributes; }

 private:
  posix_spawnattr_t attributes{};
};

void Check(int error, std::string_view what) {
  if (error != 0) ThrowPrinterFault(what, error);
}

// The process group of the child running now, 0 when there is none; read by
// EndRunningPrinterChild() inside signal handlers.
volatile sig_atomic_t runningGroup = 0;

}  // namespace

void EndRunningPrinterChild() {
  const pid_t group = runningGroup;
  if (group > 0) ::kill(-group, SIGKILL);
}

PrinterChild::PrinterChild(const std::vector<std::string>& argv) : programName(argv.at(0)) {
  Pipe input = MakePipe(/*parentWrites=*/true, programName);
  Pipe messages = MakePipe(/*parentWrites=*/false, programName);

  SpawnActions actions;
  Check(posix_spawn_file_actions_adddup2(actions.Get(), input.readEnd.Get(), 0), programName);
  Check(posix_spawn_file_actions_adddup2(actions.Get(), messages.writeEnd.Get(), 1), programName);
  Check(posix_spawn_file_actions_adddup2(actions.Get(), messages.writeEnd.Get(), 2), programName);
  // Descriptors opened elsewhere without O_CLOEXEC (the terminal's, a
  // library's) do not leak into the spooler.
  Check(posix_spawn_file_actions_addclosefrom_np(actions.Get(), 3), programName);

  SpawnAttributes attributes;
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  Check(posix_spawnattr_setsigdefault(attributes.Get(), &all), programName);
  Check(posix_spawnattr_setsigmask(attributes.Get(), &none), programName);
  Check(posix_spawnattr_setpgroup(attributes.Get(), 0), programName);
  Check(posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                       POSIX_SPAWN_SETPGROUP),
        programName);

  std::vector<std::string> args = argv;
  std::vector<char*> argPointers;
  argPointers.reserve(args.size() + 1);
  for (std::string& arg : args) argPointers.push_back(arg.data());
  argPointers.push_back(nullptr);

  pid_t pid = -1;
  Check(posix_spawnp(&pid, programName.c_str(), actions.Get(), attributes.Get(), argPointers.data(),
                     environ),
        programName);
  childPid = pid;
  runningGroup = pid;  // its own group, led by itself
  childInput = std::move(input.writeEnd);
  messagePipe = std::move(messages.readEnd);
  messageDrain.fd = messagePipe.Get();
  // The child's ends close here, so the child alone holds them: its exit
  // ends the message pipe and a child that stops reading gives EPIPE.
}

PrinterChild::~PrinterChild() { Reap(); }

void PrinterChild::Feed(std::string_view bytes, std::chrono::milliseconds notReadyAfter,
                        const WaitAttention& attention) {
  SendBytes(childInput.Get(), bytes, notReadyAfter, &messageDrain, programName, attention);
  childInput.Close(programName);
}

int PrinterChild::Wait(std::chrono::milliseconds limit, const WaitAttention& attention) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  constexpr std::chrono::milliseconds kStep{10};
  while (true) {
    int status = 0;
    const pid_t ended = ::waitpid(childPid, &status, WNOHANG);
    if (ended == childPid) {
      childPid = -1;
      runningGroup = 0;
      ReadMessages(messageDrain);
      return status;
    }
    if (ended < 0 && errno != EINTR) {
      const int error = errno;
      childPid = -1;  // not ours to wait for any more
      runningGroup = 0;
      ThrowPrinterFault(programName, error);
    }
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      Reap();
      throw PrinterFault(programName + " did not finish the job in time and was stopped");
    }
    // Sleep a step, or less when the child speaks or closes its output.
    const auto step = std::min<std::chrono::steady_clock::duration>(kStep, left);
    const int timeout =
        static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(step).count());
    pollfd messages{messageDrain.atEnd ? -1 : messageDrain.fd, POLLIN, 0};
    if (PollWithAttention(&messages, 1, timeout, attention, deadline) > 0) {
      ReadMessages(messageDrain);
    }
  }
}

void PrinterChild::Reap() {
  if (childPid < 0) return;
  ::kill(-childPid, SIGKILL);
  ::kill(childPid, SIGKILL);  // in case it has left its group
  int status = 0;
  while (::waitpid(childPid, &status, 0) < 0 && errno == EINTR) {
  }
  childPid = -1;
  runningGroup = 0;
}

}  // namespace zx
