// Every command against the screen that answers the same question: the
// program is run over the test console with the same entries, and the texts
// the command shows with --classic must be the texts on the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "all_screens.h"
#include "cli/framework/cli_test_run.h"
#include "console/test_console.h"
#include "shell/program.h"
#include "shell/screen_loop.h"

namespace zx {
namespace {

using testing::Cells;
using testing::CliRun;
using testing::RunCli;

// The program run from a screen with typed keys until they run out.
class ScreenRun {
 public:
  ScreenRun(ScreenId start, std::string_view keys) {
    RegisterAllScreens(program);
    console.Type(keys);
    try {
      RunScreens(program, start);
    } catch (const ScriptExhausted&) {
    }
  }
  ScreenRun(const ScreenRun&) = delete;
  ScreenRun& operator=(const ScreenRun&) = delete;

  std::string Row(int row) const { return TrimRight(console.Row(row)); }
  std::string Trimmed(int row, int col, int count) const {
    std::string text = console.Text(row, col, count);
    text.erase(0, text.find_first_not_of(' '));
    return TrimRight(text);
  }

 private:
  static std::string TrimRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }

  TestConsole console;
  Program program{console};
};

// The command with the screens' arithmetic.
CliRun RunClassic(std::vector<std::string> args) {
  args.emplace_back("--classic");
  return RunCli(args);
}

// The result cells of the one answer row of the column text form.
std::vector<std::string> AnswerCells(const CliRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  EXPECT_EQ(lines.size(), 2u) << run.out;  // the header and the answer
  return lines.size() == 2 ? Cells(lines[1]) : std::vector<std::string>{};
}

// The last n cells of a row.
std::vector<std::string> Last(const std::vector<std::string>& cells, std::size_t n) {
  if (cells.size() < n) return cells;
  return {cells.end() - static_cast<std::ptrdiff_t>(n), cells.end()};
}

TEST(CommandsAgreeWithScreens, ForwardResult) {
  struct Case {
    std::vector<std::string> args;
    ScreenId screen;
    std::string keys;
    int valueRow;  // where the screen shows circuits, carried load and blocking
  } cases[] = {
      {{"size", "erlang-b", "--erlangs", "5", "--gos", ".01"},
       ScreenId::kErlangBFromErlangs,
       "5\rs.01\r",
       14},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.5"},
       ScreenId::kErlangBFromErlangs,
       "1\rs.5\r",
       14},
      {{"size", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent", "10",
        "--holding-minutes", "3", "--gos", ".01"},
       ScreenId::kErlangBFromCalls,
       "1000\r5\r10\rm3\rs.01\r",
       15},
      {{"size", "erlang-b", "--calls", "600", "--days", "30", "--busy-percent", "12",
        "--holding-seconds", "150", "--gos", ".05"},
       ScreenId::kErlangBFromCalls,
       "600\r30\r12\rs150\rs.05\r",
       15},
      {{"size", "erlang-b", "--ccs", "3600", "--gos", ".001"},
       ScreenId::kErlangBFromCcs,
       "3600\rs.001\r",
       14},
      {{"size", "poisson", "--erlangs", "1", "--gos", ".01"},
       ScreenId::kPoissonFromErlangs,
       "1\rs.01\r",
       14},
      {{"size", "poisson", "--ccs", "100", "--gos", ".02"},
       ScreenId::kPoissonFromCcs,
       "100\rs.02\r",
       14},
      {{"size", "poisson", "--calls", "1000", "--days", "5", "--busy-percent", "10",
        "--holding-minutes", "3", "--gos", ".01"},
       ScreenId::kPoissonFromCalls,
       "1000\r5\r10\rm3\rs.01\r",
       13},
      {{"size", "poisson", "--erlangs", "700", "--gos", ".001"},
       ScreenId::kPoissonFromErlangs,
       "700\rs.001\r",
       14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ScreenRun screen(c.screen, c.keys);
    const std::vector<std::string> shown = {screen.Trimmed(c.valueRow, 19, 5),
                                            screen.Trimmed(c.valueRow, 32, 11),
                                            screen.Trimmed(c.valueRow, 52, 11)};
    ASSERT_FALSE(shown[0].empty()) << screen.Row(c.valueRow);
    EXPECT_EQ(Last(AnswerCells(RunClassic(c.args)), 3), shown);
  }
}

// The text form of table and delay: the echo, the headings and the rows of
// each table as they stand on the screen's first page.
TEST(CommandsAgreeWithScreens, CircuitAndDelayTables) {
  struct Case {
    std::vector<std::string> args;
    ScreenId screen;
    std::string keys;
    std::vector<int> echoRows;     // the screen rows of the echo lines
    std::vector<int> headingRows;  // screen rows the command's heading lines match, 0: none
    int firstRow;                  // the screen row of the first table row
    int rows;                      // how many rows the screen's first page shows
  } cases[] = {
      {{"table", "erlang-b", "--erlangs", "2", "--gos", ".01"},
       ScreenId::kErlangBFromErlangs,
       "2\rl.01\r",
       {4, 5, 6},
       {9, 10},
       12,
       7},
      {{"table", "erlang-b", "--erlangs", "5", "--gos", ".01"},
       ScreenId::kErlangBFromErlangs,
       "5\rl.01\r",
       {4, 5, 6},
       {9, 10},
       12,
       11},
      {{"table", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent", "10",
        "--holding-seconds", "180", "--gos", ".01"},
       ScreenId::kErlangBFromCalls,
       "1000\r5\r10\rs180\rl.01\r",
       {4, 5, 6, 7},
       {9, 10},
       12,
       5},
      {{"table", "poisson", "--erlangs", "1", "--gos", ".01"},
       ScreenId::kPoissonFromErlangs,
       "1\rl.01\r",
       {4, 5, 6},
       {9, 10},
       12,
       6},
      {{"table", "poisson", "--erlangs", "10", "--gos", ".001"},
       ScreenId::kPoissonFromErlangs,
       "10\rl.001\r",
       {4, 5, 6},
       {9, 10},
       12,
       11},
      // The delay table's second heading line has plain rule characters in the
      // printout, box characters on the screen.
      {{"delay", "--erlangs", "2", "--t", ".1,.2,.5"},
       ScreenId::kErlangCFromErlangs,
       "2\r.1\r.2\r.5\r\r",
       {4, 5},
       {7, 0, 9},
       10,
       7},
      {{"delay", "--erlangs", "20", "--t", "0.1"},
       ScreenId::kErlangCFromErlangs,
       "20\r.1\r\r",
       {4, 5},
       {7, 0, 9},
       10,
       13},
      {{"delay", "--ccs", "100", "--t", "1,2,3,4,5,6,7"},
       ScreenId::kErlangCFromCcs,
       "100\r1\r2\r3\r4\r5\r6\r7\r",
       {4, 5},
       {7, 0, 9},
       10,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ScreenRun screen(c.screen, c.keys);
    const CliRun run = RunClassic(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.Lines();
    std::size_t at = 0;
    for (const int row : c.echoRows) {
      ASSERT_LT(at, lines.size());
      EXPECT_EQ(lines[at++], screen.Row(row));
    }
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++], "");
    for (const int row : c.headingRows) {
      ASSERT_LT(at, lines.size());
      if (row != 0) {
        EXPECT_EQ(lines[at], screen.Row(row));
      }
      ++at;
    }
    if (!lines.empty() && at < lines.size() && lines[at].empty()) ++at;  // after the headings
    for (int i = 0; i < c.rows; ++i) {
      ASSERT_LT(at, lines.size());
      EXPECT_EQ(lines[at++], screen.Row(c.firstRow + i)) << "row " << i;
    }
  }
}

TEST(CommandsAgreeWithScreens, ReverseSearches) {
  struct Case {
    std::vector<std::string> args;
    ScreenId screen;
    std::string keys;
  } cases[] = {
      {{"reverse", "erlang-b", "--gos", ".01", "--circuits", "10"},
       ScreenId::kErlangBReverse,
       ".01\r10\r"},
      {{"reverse", "erlang-b", "--gos", ".05", "--circuits", "1"},
       ScreenId::kErlangBReverse,
       ".05\r1\r"},
      {{"reverse", "erlang-b", "--gos", ".995", "--circuits", "10"},
       ScreenId::kErlangBReverse,
       ".995\r10\r"},
      {{"reverse", "poisson", "--gos", ".01", "--circuits", "5"},
       ScreenId::kPoissonReverse,
       ".01\r5\r"},
      {{"reverse", "poisson", "--gos", ".0001", "--circuits", "1"},
       ScreenId::kPoissonReverse,
       ".0001\r1\r"},
      {{"reverse", "erlang-c", "--t", ".1", "--target", ".05", "--circuits", "10"},
       ScreenId::kErlangCReverse,
       ".1\r.05\r10\r"},
      {{"reverse", "erlang-c", "--t", "0", "--target", ".2", "--circuits", "5"},
       ScreenId::kErlangCReverse,
       "0\r.2\r5\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ScreenRun screen(c.screen, c.keys);
    const std::vector<std::string> shown = {screen.Trimmed(12, 64, 7), screen.Trimmed(14, 60, 9)};
    ASSERT_NE(shown[0], "WAIT");
    EXPECT_EQ(Last(AnswerCells(RunClassic(c.args)), 2), shown);
  }
}

TEST(CommandsAgreeWithScreens, Conversions) {
  struct Case {
    std::string value;
    std::string unit;
    ScreenId screen;
  } cases[] = {
      {"120", "minutes", ScreenId::kConvertMinutes},
      {"0.5", "erlangs", ScreenId::kConvertErlangs},
      {"999.99", "erlangs", ScreenId::kConvertErlangs},
      {"36", "ccs", ScreenId::kConvertCcs},
      {"99999.99", "ccs", ScreenId::kConvertCcs},
      {"3600", "seconds", ScreenId::kConvertSeconds},
      {"99999999.99", "seconds", ScreenId::kConvertSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value + " " + c.unit);
    const ScreenRun screen(c.screen, c.value + "\r");
    // Each result row: the value in plain form, the label, the result in
    // "#######.###", the unit.
    std::vector<std::string> shown;
    for (const int row : {14, 16, 18}) {
      const std::string text = screen.Row(row);
      const std::size_t equals = text.find(" = ");
      ASSERT_NE(equals, std::string::npos) << text;
      shown.push_back(screen.Trimmed(row, static_cast<int>(equals) + 4, 11));
    }
    EXPECT_EQ(Last(AnswerCells(RunCli({"convert", c.value, c.unit})), 3), shown);
  }
}

}  // namespace
}  // namespace zx
