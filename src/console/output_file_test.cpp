#include "console/output_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/test_directory.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public testing::TestDirectory {
 protected:
  // Every name in the folder, the hidden temporary files included.
  std::vector<std::string> Names(const std::string& folder = {}) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? dir : dir / folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The path the sink is given, as each case sets it up, and where the chart
// must end up.
TEST_F(OutputFileTest, AWholeOutputReplacesTheFileOrWhatItsLinkPointsTo) {
  fs::create_directory(dir / "charts");
  struct Case {
    const char* what;
    std::string given;    // the path written to
    std::string written;  // the regular file that must hold the chart
    std::string link;     // a link that must still be a link, or empty
  } cases[] = {
      {"a new file", "new.svg", "new.svg", ""},
      {"an existing file", "old.svg", "old.svg", ""},
      {"a link into another folder", "link.svg", "charts/real.svg", "link.svg"},
      {"a link to a link", "twice.svg", "charts/real.svg", "twice.svg"},
      {"a dangling link", "dangling.svg", "charts/later.svg", "dangling.svg"},
  };
  WriteAll(Path("old.svg"), "old chart");
  WriteAll(Path("charts/real.svg"), "old chart");
  ASSERT_EQ(::symlink("charts/real.svg", Path("link.svg").c_str()), 0);
  ASSERT_EQ(::symlink("link.svg", Path("twice.svg").c_str()), 0);
  ASSERT_EQ(::symlink("later.svg", Path("charts/dangling.svg").c_str()), 0);
  ASSERT_EQ(::symlink("charts/dangling.svg", Path("dangling.svg").c_str()), 0);
  for (const Case& c : cases) {
    const auto sink = CreateOutputFile(Path(c.given), c.given);
    sink->Write("<svg>");
    sink->Write(c.what);
    sink->Close();
    EXPECT_EQ(ReadAll(Path(c.written)), std::string("<svg>") + c.what) << c.what;
    if (!c.link.empty()) {
      EXPECT_TRUE(fs::is_symlink(Path(c.link))) << c.what;
    }
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"charts", "dangling.svg", "link.svg", "new.svg",
                                               "old.svg", "twice.svg"}));
  EXPECT_EQ(Names("charts"), (std::vector<std::string>{"dangling.svg", "later.svg", "real.svg"}));
}

TEST_F(OutputFileTest, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
  WriteAll(Path("private.svg"), "old");
  ::chmod(Path("private.svg").c_str(), 0600);
  WriteAll(Path("shared.svg"), "old");
  ::chmod(Path("shared.svg").c_str(), 0664);
  const mode_t oldUmask = ::umask(027);
  for (const char* name : {"private.svg", "shared.svg", "new.svg"}) {
    const auto sink = CreateOutputFile(Path(name), name);
    sink->Write("chart");
    sink->Close();
  }
  ::umask(oldUmask);
  struct Case {
    const char* name;
    unsigned mode;
  } cases[] = {{"private.svg", 0600}, {"shared.svg", 0664}, {"new.svg", 0640}};
  for (const Case& c : cases) {
    struct stat info {};
    ASSERT_EQ(::stat(Path(c.name).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode) << c.name;
    EXPECT_EQ(ReadAll(Path(c.name)), "chart") << c.name;
  }
}

// A command that fails part way never closes its sink: the old file stays
// as it was and nothing is left beside it.
TEST_F(OutputFileTest, AnOutputNotClosedLeavesTheOldFileAndNoPartialFile) {
  WriteAll(Path("old.svg"), "old chart");
  ASSERT_EQ(::symlink("old.svg", Path("link.svg").c_str()), 0);
  for (const char* name : {"old.svg", "link.svg", "new.svg"}) {
    auto sink = CreateOutputFile(Path(name), name);
    sink->Write(std::string(3 * OutputSink::kBlock, 'x'));  // handed on, not closed
    sink.reset();
  }
  EXPECT_EQ(ReadAll(Path("old.svg")), "old chart");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.svg", "old.svg"}));
}

TEST_F(OutputFileTest, FailuresNameTheFile) {
  ASSERT_EQ(::symlink("loop.svg", Path("loop.svg").c_str()), 0);
  struct Case {
    std::string path;
    bool atOpen;      // refused when opened, or when the output is handed on
    std::string why;  // what() after "-o PATH: "
  } cases[] = {
      {Path("missing/chart.svg"), true, "No such file or directory"},
      {Path("loop.svg"), true, "Too many levels of symbolic links"},
      {dir.string(), true, "Is a directory"},
      {"/dev/full", false, "No space left on device"},
  };
  for (const Case& c : cases) {
    const std::string shown = "-o " + c.path;
    try {
      const auto sink = CreateOutputFile(c.path, shown);
      EXPECT_FALSE(c.atOpen) << c.path;
      sink->Write("chart");
      sink->Close();
      ADD_FAILURE() << c.path << ": written";
    } catch (const OutputError& failed) {
      EXPECT_EQ(std::string(failed.what()), shown + ": " + c.why);
      EXPECT_FALSE(failed.ReaderGone()) << c.path;
    }
  }
}

}  // namespace
}  // namespace zx
