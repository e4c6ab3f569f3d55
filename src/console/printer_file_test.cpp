#include "console/printer_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "console/printer_descriptor.h"
#include "console/printer_setting.h"
#include "console/test_directory.h"

namespace zx {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kShortWait{200};

const PrintJob kReport{"Erlang B Analysis", {"", "     Erlang B Analysis", "", "  5.", "\f"}};
constexpr const char* kReportBytes = "\n     Erlang B Analysis\n\n  5.\n\f\n";

// A report far larger than any pipe or terminal buffer.
PrintJob LongReport() {
  return PrintJob{"long", std::vector<std::string>(20'000, std::string(79, '#'))};
}

bool SigpipePendingOrBlocked() {
  sigset_t pending;
  sigset_t mask;
  sigpending(&pending);
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&pending, SIGPIPE) == 1 || sigismember(&mask, SIGPIPE) == 1;
}

class FilePrinterTest : public testing::TestDirectory {};

TEST_F(FilePrinterTest, AppendsEachReportWithLineFeeds) {
  const std::string path = Path("report.prn");
  WriteAll(path, "earlier report\n");
  FilePrinter printer(path);
  printer.Print(kReport);
  printer.Print(kReport);
  EXPECT_EQ(ReadAll(path), std::string("earlier report\n") + kReportBytes + kReportBytes);
}

TEST_F(FilePrinterTest, UnsetSettingAppendsToTheReportFileInTheCurrentDirectory) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const mode_t oldUmask = ::umask(022);
  MakePrinterFromSetting(nullptr)->Print(kReport);
  ::umask(oldUmask);
  std::filesystem::current_path(previous);

  EXPECT_EQ(ReadAll(Path("zephrolantimax.prn")), kReportBytes);
  struct stat info {};
  ASSERT_EQ(::stat(Path("zephrolantimax.prn").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// A link named zephrolantimax.prn in the directory the program starts in
// would send the default printer's reports wherever it points; a path the
// user sets is theirs and is followed.
TEST_F(FilePrinterTest, DefaultReportFileThatIsALinkIsNotReady) {
  WriteAll(Path("target"), "kept\n");
  ASSERT_EQ(::symlink(Path("target").c_str(), Path("zephrolantimax.prn").c_str()), 0);
  ASSERT_EQ(::symlink(Path("nowhere").c_str(), Path("dangling.prn").c_str()), 0);
  struct Case {
    const char* setting;  // nullptr: unset
    std::string link;     // the link in the current directory the printer is given
    bool printed;         // false: PRINTER NOT READY, and the target is untouched
  } cases[] = {
      {nullptr, "zephrolantimax.prn", false},
      {"", "zephrolantimax.prn", false},
      {"zephrolantimax.prn", "zephrolantimax.prn", true},
      {"./zephrolantimax.prn", "zephrolantimax.prn", true},
  };
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  for (const Case& c : cases) {
    const std::string shown = c.setting == nullptr ? "(unset)" : c.setting;
    WriteAll(Path("target"), "kept\n");
    const auto printer = MakePrinterFromSetting(c.setting, kShortWait);
    if (c.printed) {
      EXPECT_NO_THROW(printer->Print(kReport)) << shown;
      EXPECT_EQ(ReadAll(Path("target")), std::string("kept\n") + kReportBytes) << shown;
    } else {
      try {
        printer->Print(kReport);
        ADD_FAILURE() << shown << ": printed through the link";
      } catch (const PrinterFault& fault) {
        EXPECT_EQ(std::string(fault.what()), "printer zephrolantimax.prn: is a symbolic link")
            << shown;
      }
      EXPECT_EQ(ReadAll(Path("target")), "kept\n") << shown;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Path(c.link))) << shown;
  }
  // A dangling link creates nothing where it points when it is refused.
  EXPECT_THROW(FilePrinter("dangling.prn", kShortWait, PrinterLinks::kRefuse).Print(kReport),
               PrinterFault);
  EXPECT_FALSE(std::filesystem::exists(Path("nowhere")));
  std::filesystem::current_path(previous);
}

TEST_F(FilePrinterTest, DestinationThatCannotTakeTheReportIsNotReady) {
  ASSERT_EQ(::mkfifo(Path("unread.fifo").c_str(), 0644), 0);
  const std::string cases[] = {
      "/dev/full",                 // ENOSPC on write
      Path("missing/report.prn"),  // no such directory
      dir.string(),                // a directory
      Path("unread.fifo"),         // a FIFO nobody has open for reading
  };
  for (const std::string& path : cases) {
    FilePrinter printer(path, kShortWait);
    EXPECT_THROW(printer.Print(kReport), PrinterFault) << path;
  }
}

// The printer's path is a link, pointed first at a destination that cannot
// take the report and then, the cause fixed, back at the report file: P
// after the fault then appends the whole report, and every report printed
// before stays as it was.
TEST_F(FilePrinterTest, PrintAgainAfterTheCauseIsFixedAppendsTheWholeReport) {
  ASSERT_EQ(::mkfifo(Path("unread.fifo").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(Path("full.fifo").c_str(), 0644), 0);
  // A FIFO held open by someone who never reads, filled to the brim.
  const int holder = ::open(Path("full.fifo").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  const std::string block(4096, 'x');
  while (::write(holder, block.data(), block.size()) > 0) {
  }
  WriteAll(Path("plain"), "a regular file\n");
  const std::string causes[] = {
      "/dev/full",                 // no space left
      Path("unread.fifo"),         // a FIFO nobody has open
      Path("full.fifo"),           // a FIFO that takes nothing more
      Path("missing/report.prn"),  // no such directory
      dir.string(),                // a directory
      Path("plain/report.prn"),    // a path through a regular file
  };
  const std::string report = Path("report.prn");
  const std::string printerPath = Path("printer");
  for (const std::string& cause : causes) {
    SCOPED_TRACE(cause);
    WriteAll(report, "earlier report\n");
    std::filesystem::remove(printerPath);
    std::filesystem::create_symlink(report, printerPath);
    FilePrinter printer(printerPath, kShortWait);
    printer.Print(kReport);

    std::filesystem::remove(printerPath);
    std::filesystem::create_symlink(cause, printerPath);
    EXPECT_THROW(printer.Print(kReport), PrinterFault);

    std::filesystem::remove(printerPath);
    std::filesystem::create_symlink(report, printerPath);
    printer.Print(kReport);
    EXPECT_EQ(ReadAll(report), std::string("earlier report\n") + kReportBytes + kReportBytes);
  }
  ::close(holder);
}

// A report file that reaches the file size limit (ulimit -f) mid-report: the
// write fails instead of SIGXFSZ ending the program, what reached the file
// stays, and once the limit is raised the whole report follows it. Run in a
// child, whose limit alone is lowered; it exits 0 if all went so.
TEST_F(FilePrinterTest, FileAtTheSizeLimitIsNotReadyAndSigxfszDoesNotKill) {
  const std::string path = Path("limited.prn");
  WriteAll(path, "earlier report\n");
  const PrintJob job = LongReport();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit lowered{100'000, limit.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) ::_exit(10);
    FilePrinter printer(path, kShortWait);
    try {
      printer.Print(job);
      ::_exit(11);  // printed beyond the limit
    } catch (const PrinterFault&) {
    }
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(12);
    try {
      printer.Print(job);
    } catch (const PrinterFault&) {
      ::_exit(13);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  const std::string whole = PrintJobBytes(job, "\n");
  const std::string printed = ReadAll(path);
  EXPECT_EQ(printed.size(), 100'000u + whole.size());
  EXPECT_EQ(printed.substr(0, 15), "earlier report\n");
  EXPECT_EQ(printed.substr(100'000), whole);
}

// No permission to write: a file or directory the user may not write to (the
// tests run as root, who may write anywhere, so a child gives up root first),
// and a path through a regular file.
TEST_F(FilePrinterTest, PathWithoutPermissionIsNotReady) {
  EXPECT_THROW(FilePrinter(Path("report.prn/x"), kShortWait).Print(kReport), PrinterFault);

  std::filesystem::permissions(dir, std::filesystem::perms(0755));
  WriteAll(Path("read-only.prn"), "earlier report\n", 0444);
  std::filesystem::create_directory(Path("read-only-dir"));
  std::filesystem::permissions(Path("read-only-dir"), std::filesystem::perms(0555));
  const std::string paths[] = {Path("read-only.prn"), Path("read-only-dir/report.prn")};
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(10);
    }
    int code = 0;
    for (const std::string& path : paths) {
      ++code;
      try {
        FilePrinter(path, kShortWait).Print(kReport);
        ::_exit(20 + code);  // printed without permission
      } catch (const PrinterFault& fault) {
        if (std::string(fault.what()).find("Permission denied") == std::string::npos) {
          ::_exit(30 + code);
        }
      }
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadAll(Path("read-only.prn")), "earlier report\n");
  EXPECT_FALSE(std::filesystem::exists(Path("read-only-dir/report.prn")));
}

TEST_F(FilePrinterTest, FifoWhoseReaderLeavesIsNotReadyAndSigpipeDoesNotKill) {
  ASSERT_EQ(::signal(SIGPIPE, SIG_DFL), SIG_DFL);
  const std::string path = Path("printer.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The reader takes the first bytes of the report and goes away.
  std::thread leavingReader([reader] {
    pollfd readable{reader, POLLIN, 0};
    ::poll(&readable, 1, 5000);
    char some[100];
    (void)::read(reader, some, sizeof some);
    ::close(reader);
  });
  FilePrinter printer(path, milliseconds(5000));
  EXPECT_THROW(printer.Print(LongReport()), PrinterFault);
  leavingReader.join();
  EXPECT_FALSE(SigpipePendingOrBlocked());
}

TEST_F(FilePrinterTest, DestinationThatNeverAcceptsIsNotReadyAfterTheWait) {
  // A FIFO whose reader never reads, and a terminal device nobody reads.
  ASSERT_EQ(::mkfifo(Path("stuck.fifo").c_str(), 0644), 0);
  const int fifoReader = ::open(Path("stuck.fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fifoReader, 0);
  const int pty = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(pty, 0);
  ASSERT_EQ(::grantpt(pty), 0);
  ASSERT_EQ(::unlockpt(pty), 0);

  for (const std::string& path : {Path("stuck.fifo"), std::string(::ptsname(pty))}) {
    FilePrinter printer(path, kShortWait);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(printer.Print(LongReport()), PrinterFault) << path;
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, kShortWait) << path;
    EXPECT_LT(waited, std::chrono::seconds(5)) << path;  // the given wait, not the default
  }
  ::close(fifoReader);
  ::close(pty);
}

TEST_F(FilePrinterTest, CharacterDeviceGetsCarriageReturnLineFeed) {
  EXPECT_NO_THROW(FilePrinter("/dev/null").Print(kReport));

  // A terminal in raw mode passes the bytes through unchanged.
  const int pty = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(pty, 0);
  ASSERT_EQ(::grantpt(pty), 0);
  ASSERT_EQ(::unlockpt(pty), 0);
  const std::string device = ::ptsname(pty);
  const int raw = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  termios mode{};
  ASSERT_EQ(::tcgetattr(raw, &mode), 0);
  ::cfmakeraw(&mode);
  ASSERT_EQ(::tcsetattr(raw, TCSANOW, &mode), 0);

  FilePrinter(device).Print(kReport);
  std::string received;
  char buffer[256];
  pollfd readable{pty, POLLIN, 0};
  while (::poll(&readable, 1, 200) > 0) {
    const ssize_t got = ::read(pty, buffer, sizeof buffer);
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  EXPECT_EQ(received, "\r\n     Erlang B Analysis\r\n\r\n  5.\r\n\f\r\n");
  ::close(raw);
  ::close(pty);
}

// A pseudo-terminal pair; the terminal side opened with `flags`.
struct Pty {
  int master = -1;
  int terminal = -1;
  std::string path;
};
Pty OpenPty(int flags) {
  Pty pty;
  pty.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (pty.master < 0 || ::grantpt(pty.master) != 0 || ::unlockpt(pty.master) != 0) return pty;
  pty.path = ::ptsname(pty.master);
  pty.terminal = ::open(pty.path.c_str(), O_RDWR | O_CLOEXEC | flags);
  return pty;
}

// The program's own terminal as printer would write the report over its
// screen: /dev/tty and the terminal it runs on, by any name, are not ready
// and say why; another terminal still prints.
TEST_F(FilePrinterTest, OwnTerminalIsNotReadyAndSaysWhy) {
  const pid_t child = ::fork();
  if (child == 0) {
    // A session of its own whose controlling terminal, also on descriptor
    // 0, is a fresh pseudo-terminal.
    ::setsid();
    const Pty own = OpenPty(0);
    if (own.terminal < 0 || ::dup2(own.terminal, STDIN_FILENO) < 0) ::_exit(100);
    int passed = 0;
    const std::string paths[] = {"/dev/tty", own.path, "/dev/stdin"};
    for (std::size_t i = 0; i < std::size(paths); ++i) {
      try {
        FilePrinter(paths[i], kShortWait).Print(kReport);
      } catch (const PrinterFault& fault) {
        if (fault.Cause() == FaultCause::kPrinterIsTheTerminal &&
            std::string(fault.what()).find("is the terminal the program runs on") !=
                std::string::npos) {
          passed |= 1 << i;
        }
      }
    }
    pollfd written{own.master, POLLIN, 0};
    if (::poll(&written, 1, 100) == 0) passed |= 8;  // nothing reached the screen
    const Pty other = OpenPty(O_NOCTTY);
    try {
      FilePrinter(other.path, kShortWait).Print(kReport);
      passed |= 16;
    } catch (const PrinterFault&) {
    }
    ::_exit(passed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 31);
}

TEST(PrinterBytesTest, LinesEndedByTheDestinationsLineEnd) {
  struct Case {
    bool characterDevice;
    std::vector<std::string> lines;
    std::string bytes;
  } cases[] = {
      // A report: its opening empty line, text with leading blanks, the form feed.
      {false, {"", "     Erlang B", "\f"}, "\n     Erlang B\n\f\n"},
      {true, {"", "     Erlang B", "\f"}, "\r\n     Erlang B\r\n\f\r\n"},
      // Only a line that is exactly a form feed goes without a line end.
      {false, {"\f", "x\f", "\f\f"}, "\f\nx\f\n\f\f\n"},
      {true, {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintJobBytes(PrintJob{"t", c.lines}, PrinterLineEnd(c.characterDevice)), c.bytes)
        << "character device " << c.characterDevice;
  }
}

}  // namespace
}  // namespace zx
