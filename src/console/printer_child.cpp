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
  OwnedFd read_end;
  OwnedFd write_end;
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
Pipe MakePipe(bool parent_writes, std::string_view what) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) ThrowPrinterFault(what, errno);
  OwnedFd read_end(fds[0]);
  OwnedFd write_end(fds[1]);
  Pipe pipe{AboveStandard(read_end.Release(), what), AboveStandard(write_end.Release(), what)};
  const int parent_end = parent_writes ? pipe.write_end.get() : pipe.read_end.get();
  const int flags = ::fcntl(parent_end, F_GETFL);
  if (flags < 0 || ::fcntl(parent_end, F_SETFL, flags | O_NONBLOCK) != 0) {
    ThrowPrinterFault(what, errno);
  }
  return pipe;
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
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

PrinterChild::PrinterChild(const std::vector<std::string>& argv) : name_(argv.at(0)) {
  Pipe input = MakePipe(/*parent_writes=*/true, name_);
  Pipe messages = MakePipe(/*parent_writes=*/false, name_);

  SpawnActions actions;
  Check(posix_spawn_file_actions_adddup2(actions.get(), input.read_end.get(), 0), name_);
  Check(posix_spawn_file_actions_adddup2(actions.get(), messages.write_end.get(), 1), name_);
  Check(posix_spawn_file_actions_adddup2(actions.get(), messages.write_end.get(), 2), name_);
  // Descriptors opened elsewhere without O_CLOEXEC (the terminal's, a
  // library's) do not leak into the spooler.
  Check(posix_spawn_file_actions_addclosefrom_np(actions.get(), 3), name_);

  SpawnAttributes attributes;
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  Check(posix_spawnattr_setsigdefault(attributes.get(), &all), name_);
  Check(posix_spawnattr_setsigmask(attributes.get(), &none), name_);
  Check(posix_spawnattr_setpgroup(attributes.get(), 0), name_);
  Check(posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                       POSIX_SPAWN_SETPGROUP),
        name_);

  std::vector<std::string> args = argv;
  std::vector<char*> arg_pointers;
  arg_pointers.reserve(args.size() + 1);
  for (std::string& arg : args) arg_pointers.push_back(arg.data());
  arg_pointers.push_back(nullptr);

  pid_t pid = -1;
  Check(posix_spawnp(&pid, name_.c_str(), actions.get(), attributes.get(), arg_pointers.data(),
                     environ),
        name_);
  pid_ = pid;
  runningGroup = pid;  // its own group, led by itself
  input_ = std::move(input.write_end);
  message_pipe_ = std::move(messages.read_end);
  messages_.fd = message_pipe_.get();
  // The child's ends close here, so the child alone holds them: its exit
  // ends the message pipe and a child that stops reading gives EPIPE.
}

PrinterChild::~PrinterChild() { Reap(); }

void PrinterChild::Feed(std::string_view bytes, std::chrono::milliseconds not_ready_after,
                        const WaitAttention& attention) {
  SendBytes(input_.get(), bytes, not_ready_after, &messages_, name_, attention);
  input_.Close(name_);
}

int PrinterChild::Wait(std::chrono::milliseconds limit, const WaitAttention& attention) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  constexpr std::chrono::milliseconds kStep{10};
  while (true) {
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      pid_ = -1;
      runningGroup = 0;
      ReadMessages(messages_);
      return status;
    }
    if (ended < 0 && errno != EINTR) {
      const int error = errno;
      pid_ = -1;  // not ours to wait for any more
      runningGroup = 0;
      ThrowPrinterFault(name_, error);
    }
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      Reap();
      throw PrinterFault(name_ + " did not finish the job in time and was stopped");
    }
    // Sleep a step, or less when the child speaks or closes its output.
    const auto step = std::min<std::chrono::steady_clock::duration>(kStep, left);
    const int timeout =
        static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(step).count());
    pollfd messages{messages_.at_end ? -1 : messages_.fd, POLLIN, 0};
    if (PollWithAttention(&messages, 1, timeout, attention, deadline) > 0) {
      ReadMessages(messages_);
    }
  }
}

void PrinterChild::Reap() {
  if (pid_ < 0) return;
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);  // in case it has left its group
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  runningGroup = 0;
}

}  // namespace zx
