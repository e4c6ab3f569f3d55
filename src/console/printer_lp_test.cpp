#include "console/printer_lp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "console/printer_setting.h"
#include "console/test_directory.h"

namespace zx {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kShortWait{200};

const PrintJob kReport{"Erlang B Analysis", {"", "     Erlang B Analysis", "  5.", "\f"}};
constexpr const char* kReportBytes = "\n     Erlang B Analysis\n  5.\n\f\n";

PrintJob LongReport() {
  return PrintJob{"long", std::vector<std::string>(20'000, std::string(79, '#'))};
}

// True when this process has no child left to reap.
bool NoChildLeft() {
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// Fake lp scripts in a directory put first on PATH; PATH is restored after.
class LpPrinterTest : public testing::TestDirectory {
 protected:
  void SetUp() override {
    TestDirectory::SetUp();
    std::filesystem::create_directory(Path("bin"));
    const char* path = ::getenv("PATH");
    savedPath = path == nullptr ? "/usr/bin:/bin" : path;
    ::setenv("PATH", (Path("bin") + ":" + savedPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", savedPath.c_str(), 1);
    TestDirectory::TearDown();
  }

  // Installs `body` as the fake lp; "$OUT" in it is this test's directory.
  void FakeLp(const std::string& body, mode_t mode = 0755) {
    WriteAll(Path("bin/lp"), "#!/bin/sh\nOUT='" + dir.string() + "'\n" + body + "\n", mode);
  }

  // A fake lp that records its arguments, its open descriptors, its signal
  // mask and ignored signals, and its input.
  void RecordingLp() {
    // The signal state is read first, by shell builtins only: the shell
    // blocks every signal for a moment whenever it starts a command.
    FakeLp(
        "while read -r key value; do case $key in\n"
        "  SigBlk:) echo $value > \"$OUT/blocked\" ;; SigIgn:) echo $value > \"$OUT/ignored\" ;;\n"
        "esac; done < /proc/$$/status\n"
        "printf '%s\\n' \"$@\" > \"$OUT/argv\"\n"
        "ls /proc/self/fd | tr '\\n' ' ' > \"$OUT/fds\"\n"
        "cat > \"$OUT/input\"");
  }

  std::string savedPath;
};

TEST_F(LpPrinterTest, SendsTheReportAsOneJobWithItsTitleAndQueue) {
  RecordingLp();
  struct Case {
    const char* setting;
    std::string argv;
  } cases[] = {
      {"lp", "-s\n-t\nErlang B Analysis\n--\n"},
      {"lp:", "-s\n-t\nErlang B Analysis\n--\n"},
      {"lp:office_2", "-s\n-t\nErlang B Analysis\n-d\noffice_2\n--\n"},
  };
  for (const Case& c : cases) {
    MakePrinterFromSetting(c.setting, kShortWait * 10)->Print(kReport);
    EXPECT_EQ(ReadAll(Path("argv")), c.argv) << c.setting;
    EXPECT_EQ(ReadAll(Path("input")), kReportBytes) << c.setting;
  }
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(LpPrinterTest, LpStartsWithOnlyStandardDescriptorsAndDefaultSignals) {
  RecordingLp();
  // What a careless spawn would pass on: a descriptor without close-on-exec,
  // an ignored signal and a blocked one.
  const int leaked = ::open("/dev/null", O_RDONLY);
  ASSERT_GT(leaked, 2);
  const auto oldInt = ::signal(SIGINT, SIG_IGN);
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigset_t oldMask;
  pthread_sigmask(SIG_BLOCK, &usr1, &oldMask);

  LpPrinter(std::string(), kShortWait * 10).Print(kReport);

  pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
  ::signal(SIGINT, oldInt);
  ::close(leaked);
  // 0 to 2, and 3 is the directory ls itself reads.
  EXPECT_EQ(ReadAll(Path("fds")), "0 1 2 3 ");
  EXPECT_EQ(std::stoull(ReadAll(Path("blocked")), nullptr, 16), 0u);
  // posix_spawn leaves the C library's own two signals (32 and 33, below
  // SIGRTMIN) ignored; the library in lp sets them up again.
  constexpr unsigned long long kLibraryInternal = (1ull << 31) | (1ull << 32);
  EXPECT_EQ(std::stoull(ReadAll(Path("ignored")), nullptr, 16) & ~kLibraryInternal, 0u);
}

TEST_F(LpPrinterTest, LpThatFailsIsNotReadyAndIsReaped) {
  ASSERT_EQ(::signal(SIGPIPE, SIG_DFL), SIG_DFL);
  struct Case {
    const char* name;
    std::string script;  // empty: no lp on PATH at all
    mode_t mode;
    PrintJob job;
  } cases[] = {
      {"an unknown queue",
       "cat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1", 0755,
       kReport},
      {"no default destination", "echo 'lp: Error - no default destination available.' >&2\nexit 1",
       0755, kReport},
      {"ends early on a long report", "exit 0", 0755, LongReport()},
      {"is killed", "kill -9 $$", 0755, kReport},
      {"hangs after reading", "cat > /dev/null\nexec sleep 30", 0755, kReport},
      {"never reads", "exec sleep 30", 0755, LongReport()},
      {"cannot be started", "cat > /dev/null", 0644, kReport},
      {"is missing", "", 0, kReport},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(Path("bin/lp"));
    if (!c.script.empty()) FakeLp(c.script, c.mode);
    if (c.script.empty()) ::setenv("PATH", Path("bin").c_str(), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(LpPrinter("office", kShortWait).Print(c.job), PrinterFault) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.name;
    EXPECT_TRUE(NoChildLeft()) << c.name;
  }
}

TEST_F(LpPrinterTest, LpThatTalksALotIsReadWhileItIsFed) {
  // A megabyte of messages before it reads its input: unless they are read
  // while the job is written, lp and the program wait on each other.
  FakeLp("head -c 1000000 /dev/zero >&2\ncat > \"$OUT/input\"");
  LpPrinter(std::string(), std::chrono::seconds(5)).Print(LongReport());
  EXPECT_EQ(ReadAll(Path("input")).size(), 20'000u * 80u);
}

// While lp takes its time the printer attends to the console (a Ctrl-Z to
// take effect at once), and the printout then goes on.
TEST_F(LpPrinterTest, WaitsAttendToTheConsole) {
  FakeLp("sleep 0.3; cat > \"$OUT/input\"");
  int events[2];
  ASSERT_EQ(::pipe(events), 0);
  ASSERT_EQ(::write(events[1], "z", 1), 1);
  int attended = 0;
  LpPrinter printer(std::string(), kShortWait * 10);
  printer.SetWaitAttention({events[0], [&attended, &events] {
                              char byte = 0;
                              (void)!::read(events[0], &byte, 1);
                              ++attended;
                            }});
  printer.Print(kReport);
  EXPECT_EQ(attended, 1);
  EXPECT_EQ(ReadAll(Path("input")), kReportBytes);
  ::close(events[0]);
  ::close(events[1]);
}

TEST_F(LpPrinterTest, DestinationThatLpCouldMisreadIsRefused) {
  RecordingLp();
  for (const char* queue : {"-x", "--", "a b", "a/b", "tab\there", "line\nend"}) {
    EXPECT_TRUE(LpQueueRefused(queue)) << queue;
    EXPECT_THROW(LpPrinter(queue, kShortWait).Print(kReport), PrinterFault) << queue;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("argv")));  // lp never ran
  for (const char* queue : {"", "office", "HP_LaserJet-4", "a-b", "q@host"}) {
    EXPECT_FALSE(LpQueueRefused(queue)) << queue;
  }
}

}  // namespace
}  // namespace zx
