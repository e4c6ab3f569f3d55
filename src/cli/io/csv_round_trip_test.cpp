// csv as tools read it: what every command writes as csv reads back through
// the csv reader as the same text that JSON carries, a label byte for byte,
// however many quotes, commas, line ends and byte order marks it holds; on a
// terminal the same csv shows the label escaped. And the numbers of plot's
// csv are the same texts as those of the command that computes them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/io/csv_reader.h"
#include "console/output_sink.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;

// The rows of a csv text, header first, as the csv reader reads them.
std::vector<CsvRow> ReadCsv(const std::string& text) {
  std::istringstream in(text);
  CsvReader reader(*in.rdbuf());
  std::vector<CsvRow> rows;
  for (CsvRow row; reader.Next(row);) rows.push_back(row);
  return rows;
}

// A label no unquoted cell could carry: quotes, commas, a line end of each
// kind, a byte order mark and blanks at both ends.
const std::string kLabel =
    " say \"hi\", then\nnext\r\nline \xEF\xBB\xBF"
    "bom\t";
// The same as a cell of an input file, quoted by hand.
const std::string kLabelCell =
    "\" say \"\"hi\"\", then\nnext\r\nline \xEF\xBB\xBF"
    "bom\t\"";
// A cell that is no number: the error message quotes it.
const std::string kBadCell = "\"5,\"\"x\"\"\xEF\xBB\xBF\"";

TEST(CsvRoundTrip, EveryCommandsCsvReadsBackAsItsJson) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    bool labelled;  // the first column carries kLabel through
  } cases[] = {
      {{"size", "erlang-b"}, "erlangs,gos\n" + kBadCell + ",0.01\n5,0.01\n", false},
      {{"reverse", "erlang-b"}, "gos,circuits\n0.01," + kBadCell + "\n0.01,10\n", false},
      {{"blocking", "poisson"}, "erlangs,circuits\n" + kBadCell + ",5\n5,10\n", false},
      {{"table", "erlang-b"}, "erlangs,gos\n" + kBadCell + ",0.01\n2,0.01\n", false},
      {{"delay"}, "erlangs,t\n" + kBadCell + ",0.1\n2,0.1\n", false},
      {{"staff", "--sl", "80/20"},
       "start,calls,aht\n" + kLabelCell + ",300,240\n" + kLabelCell + "," + kBadCell + ",240\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--input", "-", "--format"});
    std::vector<std::string> csvArgs = args;
    csvArgs.emplace_back("csv");
    args.emplace_back("jsonl");
    const CliRun csv = RunCli(csvArgs, c.input);
    const CliRun json = RunCli(args, c.input);
    EXPECT_EQ(csv.status, 1) << csv.err;
    EXPECT_EQ(json.status, csv.status);

    const std::vector<CsvRow> rows = ReadCsv(csv.out);
    const std::vector<std::string> objects = json.Lines();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.size() - 1, objects.size());
    const std::vector<std::string>& header = rows[0].cells;
    bool sawError = false;
    for (std::size_t r = 0; r < objects.size(); ++r) {
      const std::vector<std::string>& cells = rows[r + 1].cells;
      ASSERT_EQ(cells.size(), header.size()) << csv.out;
      if (c.labelled) {
        EXPECT_EQ(cells[0], kLabel);
      }
      const nlohmann::json object = nlohmann::json::parse(objects[r]);
      for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) continue;
        const auto column = std::find(header.begin(), header.end(), key);
        ASSERT_NE(column, header.end()) << key;
        EXPECT_EQ(cells[column - header.begin()], value.get<std::string>()) << key;
        if (key == "error") {
          sawError = true;
          EXPECT_NE(value.get<std::string>().find("'5,\"x\"\xEF\xBB\xBF'"), std::string::npos);
        }
      }
    }
    EXPECT_TRUE(sawError);
  }
}

// A sink that is a terminal, as standard output may be.
class TerminalSink : public OutputSink {
 public:
  TerminalSink() : OutputSink(true) {}
  std::string text;

 private:
  void Deliver(std::string_view bytes) override { text.append(bytes); }
};

TEST(CsvRoundTrip, OnATerminalALabelIsShownEscaped) {
  const std::string input =
      "start,calls,aht\n\"bell\x07\xC2\x9B"
      "2J\",300,240\n";
  TerminalSink out;
  std::ostringstream err;
  std::istringstream in(input);
  const int status =
      RunProgramArguments({"staff", "--sl", "80/20", "--input", "-", "--format", "csv"},
                          testing::kTestUsage, out, err, in);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(out.text.find('\x07'), std::string::npos);
  EXPECT_NE(out.text.find("\nbell\\x07\\xC2\\x9B2J,"), std::string::npos) << out.text;
  // Elsewhere the bytes as they were.
  const CliRun file = RunCli({"staff", "--sl", "80/20", "--input", "-", "--format", "csv"}, input);
  EXPECT_NE(file.out.find("\nbell\x07\xC2\x9B"
                          "2J,"),
            std::string::npos)
      << file.out;
}

// A chart's csv writes each number as the command that computes it does:
// whole numbers in full ("1000000", never "1e+06"), the others in their
// shortest round-trip text.
TEST(CsvRoundTrip, PlotNumbersAreThoseOfReverse) {
  const CliRun plot = RunCli({"plot", "capacity", "erlang-b", "--gos", "0.01", "--circuits",
                              "999990:1000000", "--format", "csv"});
  const CliRun reverse = RunCli({"reverse", "erlang-b", "--gos", "0.01", "--circuits",
                                 "999990:1000000:1", "--format", "csv"});
  ASSERT_EQ(plot.status, 0) << plot.err;
  ASSERT_EQ(reverse.status, 0) << reverse.err;
  const std::vector<CsvRow> charted = ReadCsv(plot.out);
  const std::vector<CsvRow> computed = ReadCsv(reverse.out);
  ASSERT_GE(charted.size(), 2U);
  const std::vector<std::string>& names = charted[0].cells;
  std::size_t compared = 0;
  for (std::size_t r = 1; r < charted.size(); ++r) {
    for (std::size_t s = 1; s < computed.size(); ++s) {
      const auto at = [&](const std::string& name) {
        const auto& header = computed[0].cells;
        return computed[s].cells[std::find(header.begin(), header.end(), name) - header.begin()];
      };
      if (at("circuits") != charted[r].cells[1]) continue;
      for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(charted[r].cells[i], at(names[i])) << names[i];
      }
      ++compared;
    }
  }
  EXPECT_EQ(compared, charted.size() - 1);
  EXPECT_NE(plot.out.find(",1000000,"), std::string::npos) << plot.out;
}

}  // namespace
}  // namespace zx
