// Input files: one case per row, a bad row answered in its place, options
// that join every row, output that reads back, headers matched loosely,
// standard input, columns carried through, the delimiter, misspelt headers,
// rows that cannot be read and bytes that could drive a terminal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;
using namespace std::string_literals;

class InputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("zx_cli_input_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string File(const std::string& text) {
    std::string path = (dir / "cases.csv").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir;
};

TEST_F(InputFileTest, BadRowBetweenTwoGoodOnesIsAnsweredInItsPlace) {
  const std::string path = File(
      "erlangs,calls,days,busy-percent,holding-seconds,gos\r\n"
      "5,,,,,0.01\r\n"
      ",1000,5,150,180,0.01\r\n"
      ",1000,5,10,180,0.01\r\n");
  struct Case {
    std::string format;
    std::vector<std::string> out;
  } cases[] = {
      {"csv",
       {"erlangs,calls,days,busy_percent,holding_seconds,gos,load,circuits,carried_load,"
        "blocking,error",
        "5,,,,,0.01,5,11,4.958563157663285,0.008287368467342977,",
        ",1000,5,150,180,0.01,,,,,line 3: busy-percent: 150 is refused: must be greater than 0 "
        "and at most 100",
        ",1000,5,10,180,0.01,1,5,0.9969325153374233,0.0030674846625766876,"}},
      {"text",
       {"erlangs   calls    days  busy_percent  holding_seconds     gos     load  circuits  "
        "carried_load     blocking",
        "      5                                                   0.01    5.000       11.       "
        "4.95856      0.00829",
        "           1000       5           150              180    0.01  error: line 3: "
        "busy-percent: 150 is refused: must be greater than 0 and at most 100",
        "           1000       5            10              180    0.01    1.000        5.       "
        "0.99693      0.00307"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const CliRun run =
        RunCli({"size", "erlang-b", "--input", path, "--format", c.format, "--classic"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.Lines(), c.out);
  }
}

// Options apply to every row; an output file reads back, its result columns
// left alone; a row of a table command answers its whole table.
TEST_F(InputFileTest, OptionsJoinTheRowsAndOutputReadsBack) {
  const std::string path = File("circuits\n5\n10\n");
  const CliRun first =
      RunCli({"reverse", "erlang-b", "--input", path, "--gos", "0.01,0.02", "--format", "csv"});
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<std::string> lines = first.Lines();
  ASSERT_EQ(lines.size(), 5u);
  const char* starts[] = {"0.01,5,", "0.02,5,", "0.01,10,", "0.02,10,"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(lines[i + 1].rfind(starts[i], 0), 0u) << lines[i + 1];

  const CliRun again =
      RunCli({"reverse", "erlang-b", "--input", File(first.out), "--format", "csv"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);

  const CliRun table =
      RunCli({"delay", "--input", File("erlangs,t\n2,\"0.1, 0.2\"\n0.5,1\n"), "--format", "csv"});
  ASSERT_EQ(table.status, 0) << table.err;
  // 3 to 9 circuits for each of two t values, then 1 to 5 for one.
  EXPECT_EQ(table.Lines().size(), 1u + 7 * 2 + 5);
}

// Headers written by hand: case aside, - and _ alike; and standard input.
TEST_F(InputFileTest, HeadersMatchWithoutCaseAndWithDashOrUnderscore) {
  const std::string rows = "1000,5,10,180,0.01\n";
  const std::string want =
      "calls,days,busy_percent,holding_seconds,gos,load,circuits,carried_load,blocking,error";
  for (const std::string header : {"calls,days,busy_percent,holding_seconds,gos\n",
                                   "Calls,DAYS,Busy-Percent,holding-Seconds,GoS\n"}) {
    SCOPED_TRACE(header);
    const CliRun run =
        RunCli({"size", "erlang-b", "--input", File(header + rows), "--format", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.Lines().size(), 2u);
    EXPECT_EQ(run.Lines()[0], want);
    EXPECT_EQ(run.Lines()[1].rfind("1000,5,10,180,0.01,1,5,", 0), 0u) << run.Lines()[1];
  }
  const CliRun piped =
      RunCli({"reverse", "erlang-b", "--input", "-", "--format", "csv"}, "Circuits,GOS\n10,0.01\n");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.Lines().size(), 2u);
  const CliRun unit = RunCli({"convert", "--input", "-", "--format", "csv"}, "Minutes\n60\n");
  EXPECT_EQ(unit.status, 0) << unit.err;
  EXPECT_EQ(unit.Lines(),
            (std::vector<std::string>{"minutes,erlangs,ccs,seconds,error", "60,1,36,3600,"}));
}

// Columns a command does not know, as a workforce export has them (date,
// queue, skill), are carried through unchanged on every row of every command
// that reads files: first, in their file order, in csv and json alike; and
// an output that reads back as its cases reads back with them.
TEST_F(InputFileTest, UnknownColumnsAreCarriedThroughFirst) {
  const std::string head = "date,queue,skill,";
  const std::string rows[] = {"2027-01-04,sales,\"en, fr\",", "2027-01-05,support,de,"};
  const std::string json[] = {R"({"date":"2027-01-04","queue":"sales","skill":"en, fr",)",
                              R"({"date":"2027-01-05","queue":"support","skill":"de",)"};
  struct Case {
    std::vector<std::string> command;
    std::string inputs;  // the command's own columns
    std::string cells;   // and their cells, the same on both rows
    bool readsBack;      // its csv is its cases again
  } cases[] = {
      {{"size", "erlang-b"}, "erlangs,gos", "5,0.01", true},
      {{"size", "erlang-c"}, "erlangs,t,target", "40,0.08,0.2", true},
      {{"blocking", "poisson"}, "erlangs,circuits", "5,8", true},
      {{"reverse", "engset"}, "sources,gos,circuits", "20,0.01,10", true},
      {{"table", "erlang-b"}, "erlangs,gos", "5,0.01", false},
      {{"table", "poisson"}, "gos,circuits", "0.01,10", false},
      {{"delay"}, "erlangs,t", "2,0.1", false},
      {{"delay"}, "n,erlangs,t", "7,2,0.1", false},  // n is no misspelt t
      {{"convert"}, "minutes", "60", false},
      {{"staff"}, "start,calls,aht,sl", "09:00,300,240,80/20", true},
      {{"staff"}, "calls,aht,agents", "300,240,46", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.front() + " " + c.inputs);
    const std::string file =
        head + c.inputs + "\n" + rows[0] + c.cells + "\n" + rows[1] + c.cells + "\n";
    std::vector<std::string> args = c.command;
    args.insert(args.end(), {"--input", File(file), "--format", "csv"});
    const CliRun csv = RunCli(args);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = csv.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind(head, 0), 0u) << lines[0];
    // Every answer of the first row, then every one of the second.
    std::size_t first = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const bool ofFirst = lines[i].rfind(rows[0], 0) == 0;
      EXPECT_TRUE(ofFirst || lines[i].rfind(rows[1], 0) == 0) << lines[i];
      if (ofFirst) {
        EXPECT_EQ(first++, i - 1) << lines[i];
      }
    }
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, lines.size() - 1);

    args.back() = "jsonl";
    const CliRun objects = RunCli(args);
    ASSERT_EQ(objects.status, 0) << objects.err;
    ASSERT_EQ(objects.Lines().size(), lines.size() - 1);
    EXPECT_EQ(objects.Lines().front().rfind(json[0], 0), 0u) << objects.Lines().front();
    EXPECT_EQ(objects.Lines().back().rfind(json[1], 0), 0u) << objects.Lines().back();

    if (c.readsBack) {
      std::vector<std::string> again = c.command;
      again.insert(again.end(), {"--input", File(csv.out), "--format", "csv"});
      const CliRun back = RunCli(again);
      EXPECT_EQ(back.status, 0) << back.err;
      // The same cases (staff evaluates the agents it found), carried alike.
      ASSERT_EQ(back.Lines().size(), lines.size());
      EXPECT_EQ(back.Lines()[0].rfind(head, 0), 0u) << back.Lines()[0];
      for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& carried = rows[i <= first ? 0 : 1];
        EXPECT_EQ(back.Lines()[i].rfind(carried, 0), 0u) << back.Lines()[i];
      }
      if (c.command.front() != "staff") {
        EXPECT_EQ(back.out, csv.out);
      }
    }
  }
}

// The delimiter is the header row's: a comma, a semicolon (as spreadsheets
// write where the comma is the decimal mark) or a tab; --delimiter forces it.
// A decimal comma is still no number.
TEST_F(InputFileTest, DelimiterIsReadFromTheHeaderRow) {
  const std::string answers = "date,erlangs,gos,load,circuits,carried_load,blocking,error";
  struct Case {
    std::string text;
    std::vector<std::string> extra;
    int status;
    std::string second;  // the second line of the csv output
  } cases[] = {
      {"date,erlangs,gos\nmon,5,0.01\n", {}, 0, "mon,5,0.01,5,11,"},
      {"date;erlangs;gos\nmon;5;0.01\n", {}, 0, "mon,5,0.01,5,11,"},
      {"date\terlangs\tgos\nmon\t5\t0.01\n", {}, 0, "mon,5,0.01,5,11,"},
      {"\xEF\xBB\xBF\n\ndate;erlangs;gos\r\nmon;5;0.01\r\n", {}, 0, "mon,5,0.01,5,11,"},
      // A quoted delimiter is no delimiter; the most used one is.
      {"\"date,day\";erlangs;gos\n\"mon,1\";5;0.01\n", {}, 0, ""},
      {"date;erlangs;gos\nmon;5;0.01\n", {"--delimiter", "semicolon"}, 0, "mon,5,0.01,5,11,"},
      // Forced: the columns are 'date,erlangs' (carried) and gos, and no row has a load.
      {"date,erlangs;gos\nmon,5;0.01\n", {"--delimiter", "semicolon"}, 1, ""},
      {"date;erlangs;gos\nmon;5;0,01\n",
       {},
       1,
       "mon,5,,,,,,\"line 2: gos: one number per row, not '0,01'\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> args = {"size",       "erlang-b", "--input",
                                     File(c.text), "--format", "csv"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.second.empty()) continue;
    ASSERT_EQ(run.Lines().size(), 2u) << run.out;
    EXPECT_EQ(run.Lines()[0], answers);
    EXPECT_EQ(run.Lines()[1].rfind(c.second, 0), 0u) << run.Lines()[1];
  }
  const CliRun quoted =
      RunCli({"size", "erlang-b", "--input", File("\"date,day\";erlangs;gos\n\"mon,1\";5;0.01\n"),
              "--format", "csv"});
  ASSERT_EQ(quoted.Lines().size(), 2u) << quoted.err;
  EXPECT_EQ(quoted.Lines()[1].rfind("\"mon,1\",5,0.01,", 0), 0u) << quoted.Lines()[1];
}

TEST_F(InputFileTest, HeaderThatIsNoCommandsIsAUsageError) {
  struct Case {
    std::string text;
    std::vector<std::string> extra;
    std::string names;  // in the message
  } cases[] = {
      // One edit from an input: a misspelling, with the name meant.
      {"erlang,gos\n1,0.1\n",
       {},
       "the column 'erlang' is no input of size; did you mean 'erlangs'?"},
      {"erlangs,gos_\n1,0.1\n", {}, "the column 'gos_' is no input of size; did you mean 'gos'?"},
      {"Erlangs,Gas\n1,0.1\n", {}, "the column 'Gas' is no input of size; did you mean 'gos'?"},
      {"erlangs,gos,source\n1,0.1,5\n",
       {},
       "'source' is no input of size; did you mean 'sources'?"},
      // An input of another model of the command.
      {"erlangs,gos,sources\n1,0.1,5\n", {}, "the column 'sources' is no number of size erlang-b"},
      // A name a csv header or a json member cannot hold as it is.
      {"erlangs,gos,\"a\"\"b\"\n1,0.1,x\n", {}, "'a\"b' cannot be carried through"},
      {"erlangs,gos,\n1,0.1,x\n", {}, "'' cannot be carried through"},
      {"erlangs,gos,gos\n1,0.1,0.2\n", {}, "'gos' comes twice"},
      {"erlangs,gos\n1,0.1\n", {"--gos", "0.2"}, "'gos' is a column and an option"},
      {"erlangs,\"gos\n1,0.1\n", {}, "not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> args = {"size", "erlang-b", "--input", File(c.text)};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.names), std::string::npos) << run.err;
  }
  struct Unreadable {
    std::string path;
    std::string names;
  } unreadable[] = {
      {(dir / "none.csv").string(), "--input: cannot read"},
      {dir.string(), "--input " + dir.string() + ": is a directory, not a csv file"},
      // A file that is no csv is refused within its first 64 KiB.
      {"/dev/zero", "--input /dev/zero: line 1: the row is longer than 65536 bytes"},
  };
  for (const Unreadable& u : unreadable) {
    const CliRun run = RunCli({"size", "erlang-b", "--input", u.path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(u.names), std::string::npos) << run.err;
  }
}

// Rows are read one at a time: a row that cannot be read is answered by its
// error after the rows before it, and ends the reading.
TEST_F(InputFileTest, ARowThatCannotBeReadEndsTheAnswers) {
  struct Case {
    std::string text;
    std::vector<std::string> out;
  } cases[] = {
      {"erlangs,gos\n1,0.5\n" + std::string(70'000, '2') + ",0.5\n3,0.5\n",
       {"erlangs,gos,load,circuits,carried_load,blocking,error", "1,0.5,1,1,0.5,0.5,",
        ",,,,,,line 3: the row is longer than 65536 bytes"}},
      {"erlangs,gos\n1,0.5\n\"2,0.5\n3,0.5\n",
       {"erlangs,gos,load,circuits,carried_load,blocking,error", "1,0.5,1,1,0.5,0.5,",
        ",,,,,,line 3: a quoted cell is not closed"}},
  };
  for (const Case& c : cases) {
    const CliRun run =
        RunCli({"size", "erlang-b", "--input", File(c.text), "--format", "csv", "--classic"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.Lines(), c.out);
    EXPECT_EQ(run.err, "");
  }
}

// Bytes from the file reach the output escaped in every form, as does the
// message of a header that names no column.
TEST_F(InputFileTest, CellsThatCouldDriveATerminalAreShownEscaped) {
  const std::string path = File(
      "erlangs,gos\n\x1B[2J\x1B]0;x\x07,0.01\n1,\xC2\x9B"
      "31m\n\"a\0b\",0.1\n2,0.0\xFF"
      "1\n\0\n"s);
  struct Case {
    std::string format;
    std::vector<std::string> out;
  } cases[] = {
      {"text",
       {"erlangs     gos         load     circuits  carried_load     blocking",
        "           0.01  error: line 2: erlangs: '\\x1B[2J\\x1B]0;x\\x07' is not a number",
        "      1  error: line 3: gos: '\\xC2\\x9B31m' is not a number",
        "            0.1  error: line 4: erlangs: 'a\\x00b' is not a number",
        "      2  error: line 5: gos: '0.0\\xFF1' is not a number",
        "error: line 6: erlangs: '\\x00' is not a number"}},
      {"csv",
       {"erlangs,gos,load,circuits,carried_load,blocking,error",
        ",0.01,,,,,line 2: erlangs: '\\x1B[2J\\x1B]0;x\\x07' is not a number",
        "1,,,,,,line 3: gos: '\\xC2\\x9B31m' is not a number",
        ",0.1,,,,,line 4: erlangs: 'a\\x00b' is not a number",
        "2,,,,,,line 5: gos: '0.0\\xFF1' is not a number",
        ",,,,,,line 6: erlangs: '\\x00' is not a number"}},
      {"jsonl",
       {R"({"gos":0.01,"error":"line 2: erlangs: '\\x1B[2J\\x1B]0;x\\x07' is not a number"})",
        R"({"erlangs":1,"error":"line 3: gos: '\\xC2\\x9B31m' is not a number"})",
        R"({"gos":0.1,"error":"line 4: erlangs: 'a\\x00b' is not a number"})",
        R"({"erlangs":2,"error":"line 5: gos: '0.0\\xFF1' is not a number"})",
        R"({"error":"line 6: erlangs: '\\x00' is not a number"})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const CliRun run = RunCli({"size", "erlang-b", "--input", path, "--format", c.format});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.Lines(), c.out);
  }
  const CliRun header = RunCli({"size", "erlang-b", "--input",
                                File("gos,\x7F"
                                     "ELF\x02\x01\0\n1\n"s)});
  EXPECT_EQ(header.status, 2);
  EXPECT_NE(header.err.find(": the column '\\x7FELF\\x02\\x01\\x00' cannot be carried through"),
            std::string::npos)
      << header.err;
}

}  // namespace
}  // namespace zx
