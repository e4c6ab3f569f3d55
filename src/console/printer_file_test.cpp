#include "console/printer_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "console/printer_bytes.h"
#include "console/printer_setting.h"
#include "console/printer_test_dir.h"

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

class FilePrinterTest : public testing::PrinterTestDir {};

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
  std::filesystem::current_path(dir_);
  const mode_t old_umask = ::umask(022);
  MakePrinterFromSetting(nullptr)->Print(kReport);
  ::umask(old_umask);
  std::filesystem::current_path(previous);

  EXPECT_EQ(ReadAll(Path("zephrolantimax.prn")), kReportBytes);
  struct stat info {};
  ASSERT_EQ(::stat(Path("zephrolantimax.prn").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(FilePrinterTest, DestinationThatCannotTakeTheReportIsNotReady) {
  ASSERT_EQ(::mkfifo(Path("unread.fifo").c_str(), 0644), 0);
  const std::string cases[] = {
      "/dev/full",                 // ENOSPC on write
      Path("missing/report.prn"),  // no such directory
      dir_.string(),               // a directory
      Path("unread.fifo"),         // a FIFO nobody has open for reading
  };
  for (const std::string& path : cases) {
    FilePrinter printer(path, kShortWait);
    EXPECT_THROW(printer.Print(kReport), PrinterFault) << path;
  }
}

TEST_F(FilePrinterTest, PrintAgainAfterTheFaultAppendsTheWholeReport) {
  // The printer is "switched off" by moving its directory away and back.
  std::filesystem::create_directory(Path("spool"));
  const std::string path = Path("spool/report.prn");
  WriteAll(path, "earlier report\n");
  FilePrinter printer(path);
  printer.Print(kReport);

  std::filesystem::rename(Path("spool"), Path("away"));
  EXPECT_THROW(printer.Print(kReport), PrinterFault);
  std::filesystem::rename(Path("away"), Path("spool"));
  printer.Print(kReport);

  EXPECT_EQ(ReadAll(path), std::string("earlier report\n") + kReportBytes + kReportBytes);
}

TEST_F(FilePrinterTest, FifoWhoseReaderLeavesIsNotReadyAndSigpipeDoesNotKill) {
  ASSERT_EQ(::signal(SIGPIPE, SIG_DFL), SIG_DFL);
  const std::string path = Path("printer.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The reader takes the first bytes of the report and goes away.
  std::thread leaving_reader([reader] {
    pollfd readable{reader, POLLIN, 0};
    ::poll(&readable, 1, 5000);
    char some[100];
    (void)::read(reader, some, sizeof some);
    ::close(reader);
  });
  FilePrinter printer(path, milliseconds(5000));
  EXPECT_THROW(printer.Print(LongReport()), PrinterFault);
  leaving_reader.join();
  EXPECT_FALSE(SigpipePendingOrBlocked());
}

TEST_F(FilePrinterTest, DestinationThatNeverAcceptsIsNotReadyAfterTheWait) {
  // A FIFO whose reader never reads, and a terminal device nobody reads.
  ASSERT_EQ(::mkfifo(Path("stuck.fifo").c_str(), 0644), 0);
  const int fifo_reader = ::open(Path("stuck.fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fifo_reader, 0);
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
  ::close(fifo_reader);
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

}  // namespace
}  // namespace zx
