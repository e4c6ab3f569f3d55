// The output forms written out in full: csv, JSON Lines and json-array read
// back with the same names and numbers for every command, sweeps over lists
// and exact decimal ranges, numbers without noise, the printed Erlang table,
// and cases that fail on their own rows.

#include "cli/io/output_forms.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/io/csv_reader.h"
#include "cli/io/number_list.h"
#include "text/number_text.h"

namespace zx {
namespace {

using testing::Cells;
using testing::CliRun;
using testing::RunCli;

TEST(OutputForms, CsvAndJsonOfSmallCasesExactly) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // One circuit offered one Erlang blocks exactly half the calls.
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.5", "--format", "csv", "--classic"},
       "erlangs,gos,load,circuits,carried_load,blocking,error\n"
       "1,0.5,1,1,0.5,0.5,\n"},
      {{"size", "poisson", "--erlangs", "1", "--gos", "0.01", "--format", "csv", "--classic"},
       "erlangs,gos,load,circuits,carried_load,blocking,error\n"
       "1,0.01,1,5,0.9963401531726562,0.003659846827343771,\n"},
      // The table goes on past a blocking equal to the limit.
      {{"table", "erlang-b", "--erlangs", "1", "--gos", "0.5", "--format", "jsonl", "--classic"},
       "{\"erlangs\":1,\"gos\":0.5,\"load\":1,\"circuits\":1,\"offered_to_circuit\":1,"
       "\"carried_by_circuit\":0.5,\"carried_load\":0.5,\"blocking\":0.5}\n"
       "{\"erlangs\":1,\"gos\":0.5,\"load\":1,\"circuits\":2,\"offered_to_circuit\":0.5,"
       "\"carried_by_circuit\":0.3,\"carried_load\":0.8,\"blocking\":0.2}\n"},
      {{"convert", "120", "minutes", "--format", "csv"},
       "minutes,erlangs,ccs,seconds,error\n"
       "120,2,72,7200,\n"},
      // One row per circuit count and t value.
      {{"delay", "--erlangs", "0.5", "--t", "1,2", "--format", "csv", "--classic"},
       "erlangs,load,circuits,p_wait,all_calls_delay,delayed_calls_delay,t,p_delay_beyond,error\n"
       "0.5,0.5,1,0.5,1,2,1,0.3032653298563167,\n"
       "0.5,0.5,1,0.5,1,2,2,0.18393972058572117,\n"
       "0.5,0.5,2,0.09999999999999999,0.06666666666666665,0.6666666666666666,1,"
       "0.02231301601484298,\n"
       "0.5,0.5,2,0.09999999999999999,0.06666666666666665,0.6666666666666666,2,"
       "0.004978706836786393,\n"
       "0.5,0.5,3,0.015151515151515152,0.0060606060606060615,0.4,1,0.001243712100362103,\n"
       "0.5,0.5,3,0.015151515151515152,0.0060606060606060615,0.4,2,0.00010209010604674953,\n"
       "0.5,0.5,4,0.0018050541516245488,0.0005157297576070139,0.2857142857142857,1,"
       "5.450791231465432e-05,\n"
       "0.5,0.5,4,0.0018050541516245488,0.0005157297576070139,0.2857142857142857,2,"
       "1.6459963277157326e-06,\n"
       "0.5,0.5,5,0.0001755001755001755,3.9000039000039e-05,0.2222222222222222,1,"
       "1.949630842092366e-06,\n"
       "0.5,0.5,5,0.0001755001755001755,3.9000039000039e-05,0.2222222222222222,2,"
       "2.1658442275654524e-08,\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

std::vector<CsvRow> CsvRows(const std::string& text) {
  std::stringbuf buffer(text);
  CsvReader reader(buffer);
  std::vector<CsvRow> rows;
  for (CsvRow row; reader.Next(row);) rows.push_back(row);
  return rows;
}

std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

// Every command in csv, JSON Lines and one JSON array: snake_case names, the
// same in csv headers and json keys; every csv row as long as its header and
// every number read back as it was written; every json line an object whose
// numbers are the csv's, the array the same objects.
TEST(OutputForms, NamesAndShapesOfEveryCommandReadBack) {
  const std::vector<std::vector<std::string>> commands = {
      {"size", "erlang-b", "--erlangs", "0.07,5,2000", "--gos", "0.01,0.001"},
      {"size", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent", "10",
       "--holding-minutes", "3", "--gos", "0.01", "--fractional"},
      {"size", "poisson", "--erlangs", "1:3", "--gos", "0.01"},
      {"size", "engset", "--erlangs", "8", "--sources", "20,200", "--gos", "0.01"},
      {"size", "extended-erlang-b", "--erlangs", "20", "--retry-percent", "0,50", "--gos", "0.01"},
      {"size", "erlang-c", "--erlangs", "40", "--t", "0,0.5", "--target", "0.2"},
      {"size", "erlang-b", "--erlangs", "5,800", "--gos", "0.01", "--classic"},
      {"blocking", "erlang-b", "--erlangs", "23.5", "--circuits", "30,30.5"},
      {"blocking", "extended-erlang-b", "--erlangs", "20", "--retry-percent", "50", "--circuits",
       "25"},
      {"table", "erlang-b", "--erlangs", "2000", "--gos", "0.01", "--circuits", "2020:2030"},
      {"table", "poisson", "--erlangs", "3", "--gos", "0.01"},
      {"table", "engset", "--erlangs", "8", "--sources", "20", "--gos", "0.01"},
      {"table", "extended-erlang-b", "--gos", "0.01,0.05", "--retry-percent", "50", "--circuits",
       "1:5"},
      {"table", "erlang-b", "--erlangs", "2", "--gos", "0.01", "--classic"},
      {"table", "poisson", "--gos", "0.01,0.001", "--circuits", "1:4", "--classic"},
      {"delay", "--erlangs", "2", "--t", "0.1,0.2,0.5"},
      {"delay", "--erlangs", "2", "--t", "0.1,0.2,0.5", "--classic"},
      {"reverse", "erlang-b", "--gos", "0.01", "--circuits", "10,10.5"},
      {"reverse", "engset", "--sources", "20", "--gos", "0.01", "--circuits", "12"},
      {"reverse", "erlang-c", "--t", "0.1", "--target", "0.05", "--circuits", "10"},
      {"reverse", "poisson", "--gos", "0.01", "--circuits", "5,10", "--classic"},
      {"convert", "120", "minutes"},
  };
  const std::regex snake("[a-z][a-z0-9]*(_[a-z0-9]+)*");
  for (const std::vector<std::string>& args : commands) {
    std::string shown;
    for (const std::string& arg : args) shown += arg + " ";
    SCOPED_TRACE(shown);
    const CliRun csv = RunCli(With(args, {"--format", "csv"}));
    ASSERT_LE(csv.status, 1) << csv.err;
    const std::vector<CsvRow> rows = CsvRows(csv.out);
    ASSERT_GE(rows.size(), 2u) << csv.out;
    const std::vector<std::string>& header = rows[0].cells;
    ASSERT_EQ(header.back(), "error");
    for (const std::string& name : header) EXPECT_TRUE(std::regex_match(name, snake)) << name;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r].cells.size(), header.size()) << r;
      for (std::size_t i = 0; i + 1 < header.size(); ++i) {
        const std::string& cell = rows[r].cells[i];
        if (cell.empty()) continue;
        const std::optional<double> x = ParseNumber(cell);
        ASSERT_TRUE(x.has_value()) << header[i] << " = " << cell;
        EXPECT_EQ(RoundTripText(*x), cell) << header[i];
      }
    }

    const CliRun lines = RunCli(With(args, {"--format", "jsonl"}));
    EXPECT_EQ(lines.status, csv.status);
    const std::vector<std::string> objects = lines.Lines();
    ASSERT_EQ(objects.size(), rows.size() - 1);
    nlohmann::json all = nlohmann::json::array();
    for (std::size_t r = 0; r < objects.size(); ++r) {
      const nlohmann::json object = nlohmann::json::parse(objects[r]);
      ASSERT_TRUE(object.is_object()) << objects[r];
      for (const auto& [key, value] : object.items()) {
        const auto column = std::find(header.begin(), header.end(), key);
        ASSERT_NE(column, header.end()) << key;
        const std::string& cell = rows[r + 1].cells[column - header.begin()];
        if (value.is_number()) {
          EXPECT_EQ(RoundTripText(value.get<double>()), cell) << key;
        } else {
          EXPECT_TRUE(value.is_string() && key == "error") << key;
        }
      }
      all.push_back(object);
    }
    // json is one document, json-array another name for it; ndjson another
    // name for JSON Lines.
    for (const char* form : {"json", "json-array"}) {
      const CliRun array = RunCli(With(args, {"--format", form}));
      EXPECT_EQ(array.status, csv.status);
      EXPECT_EQ(nlohmann::json::parse(array.out), all) << form;
    }
    EXPECT_EQ(RunCli(With(args, {"--format", "ndjson"})).out, lines.out);
  }
}

// Numbers carry no noise the calculation does not have: a load found on the
// screens' grid of 0.001 Erlangs is written on it, an entered value in its
// shortest text in every form.
TEST(OutputForms, NumbersWithoutNoise) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> out;
  } cases[] = {
      {{"reverse", "poisson", "--gos", "0.01", "--circuits", "10", "--classic", "--format", "csv"},
       {"gos,circuits,load,load_ccs,error", "0.01,10,4.13,148.68,"}},
      {{"table", "erlang-b", "--gos", "0.01", "--circuits", "10", "--classic", "--format", "jsonl"},
       {R"({"circuits":10,"gos":0.01,"load":4.461})"}},
      {{"size", "erlang-b", "--erlangs", "0.07", "--gos", "0.01", "--classic"},
       {"erlangs   gos     load  circuits  carried_load     blocking",
        "   0.07  0.01    0.070        2.       0.06984      0.00228"}},
      {{"size", "erlang-b", "--erlangs", "0.07", "--gos", "0.01"},
       {"erlangs   gos         load     circuits  carried_load     blocking",
        "   0.07  0.01         0.07            2     0.0698401   0.00228449"}},
      {{"size", "erlang-b", "--erlangs", "1000000", "--gos", "0.01", "--format", "csv"},
       {"erlangs,gos,load,circuits,carried_load,blocking,error",
        "1000000,0.01,1000000,990099,990000.9437638825,0.009999056236117439,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Lines(), c.out);
  }
}

// The printed Erlang table: circuits down, grades of service across, the
// largest load in the cells; in csv one row per circuit count and grade.
TEST(OutputForms, PrintedErlangTable) {
  constexpr std::string_view kBeyond =
      "error: gos 0.01: the load 728 circuits carry is beyond the screens' arithmetic; drop "
      "--classic";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> out;
  } cases[] = {
      {{"table", "erlang-b", "--gos", "0.01,0.001", "--circuits", "1:3"},
       0,
       {"          load (E) for gos across", "circuits        0.01       0.001",
        "       1    0.010101    0.001001", "       2    0.152593   0.0457559",
        "       3    0.455485    0.193837"}},
      {{"table", "poisson", "--gos", "0.01", "--circuits", "1:2,10", "--classic"},
       0,
       {"          load (E) for gos across", "circuits        0.01", "       1       0.010",
        "       2       0.148", "      10       4.130"}},
      // Loads checked against 40-digit sums of the Engset terms: the largest
      // doubles whose call congestion meets the grade of service (the next
      // ones up exceed it by 2.6e-17 and 1.9e-17).
      {{"table", "engset", "--sources", "20,50", "--gos", "0.05", "--circuits", "5", "--format",
        "csv"},
       0,
       {"sources,circuits,gos,load,error", "20,5,0.05,2.410323365030341,",
        "50,5,0.05,2.289448534430595,"}},
      // A cell that fails shows "error", its message after the row.
      {{"table", "erlang-b", "--gos", "0.01", "--circuits", "10,728", "--classic"},
       1,
       {"          load (E) for gos across", "circuits        0.01", "      10       4.461",
        "     728       error", std::string(kBeyond)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.Lines(), c.out);
  }
}

// A range is stepped in whole decimal units: repeated addition of 0.1 would
// give 0.30000000000000004 and could miss the last load.
TEST(OutputForms, RangeOfExactDecimalSteps) {
  struct Case {
    std::string range;
    std::vector<std::string> loads;
  } cases[] = {
      {"0.1:0.5:0.1", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
      {"0.7:1:0.1", {"0.7", "0.8", "0.9", "1"}},
      {"1:2:0.3", {"1", "1.3", "1.6", "1.9"}},
      {"2.5,0.01:0.03:0.01", {"2.5", "0.01", "0.02", "0.03"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const CliRun run =
        RunCli({"size", "erlang-b", "--erlangs", c.range, "--gos", "0.01", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), c.loads.size() + 1);
    for (std::size_t i = 0; i < c.loads.size(); ++i) {
      EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find(',')), c.loads[i]);
    }
  }
}

// Several lists give every combination, the last option turning fastest.
TEST(OutputForms, ListsGiveEveryCombination) {
  const CliRun run =
      RunCli({"reverse", "poisson", "--gos", "0.01,0.001", "--circuits", "5,10,20", "--classic"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  const std::vector<std::vector<std::string>> rows = {
      {"gos", "circuits", "load", "load_ccs"}, {"0.01", "5", "1.279", "46.044"},
      {"0.01", "10", "4.130", "148.680"},      {"0.01", "20", "11.082", "398.952"},
      {"0.001", "5", "0.739", "26.604"},       {"0.001", "10", "2.960", "106.560"},
      {"0.001", "20", "8.958", "322.488"}};
  ASSERT_EQ(lines.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Cells(lines[i]), rows[i]) << i;
}

// A case that cannot be calculated shows its error on its own row; the rest
// are answered and the status is 1.
TEST(OutputForms, FailedCaseOnItsOwnRow) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> out;
  } cases[] = {
      {{"size", "erlang-b", "--erlangs", "5,800,10", "--gos", "0.01", "--classic"},
       {"erlangs   gos     load  circuits  carried_load     blocking",
        "      5  0.01    5.000       11.       4.95856      0.00829",
        "    800  0.01  error: offered load 800 E is beyond the screens' arithmetic; drop "
        "--classic",
        "     10  0.01   10.000       18.       9.92858      0.00714"}},
      {{"size", "poisson", "--erlangs", "709.79,709.78", "--gos", "0.01", "--format", "csv",
        "--classic"},
       {"erlangs,gos,load,circuits,carried_load,blocking,error",
        "709.79,0.01,,,,,offered load 709.79 E is beyond the screens' arithmetic; drop --classic",
        "709.78,0.01,709.78,773,702.6929827246499,0.009984808356603536,"}},
      // A grade of service below what the Poisson blocking resolves.
      {{"size", "poisson", "--erlangs", "2", "--gos", "1e-17", "--format", "jsonl", "--classic"},
       {"{\"erlangs\":2,\"gos\":1e-17,\"error\":\"the grade of service 1e-17 is below 1e-11, the "
        "smallest the screens' Poisson arithmetic resolves; drop --classic\"}"}},
      // The rows before the overflow stand; the error follows them.
      {{"delay", "--erlangs", "708", "--t", "0.5", "--classic"},
       {"Traffic load in Erlangs = 708.000", "Traffic load in CCS = 25488.000", "",
        "Cts  Pb Del  Av Del  Av Del                  Prob of Delay > t",
        "      > 0    All Cl  Cl Del |---------------------- t= ---------------------|",
        "                             0.500",
        "error: offered load 708 E is beyond the screens' arithmetic; drop --classic"}},
      {{"reverse", "erlang-b", "--gos", "0.01", "--circuits", "10,728", "--classic"},
       {" gos  circuits     load   load_ccs", "0.01        10    4.461    160.596",
        "0.01       728  error: the load 728 circuits carry is beyond the screens' arithmetic; "
        "drop --classic"}},
      // The engine's bound, met by what the values given come to, and a load
      // beyond Engset's sources.
      {{"reverse", "erlang-b", "--gos", "0.5", "--circuits", "10,1e9", "--format", "csv"},
       {"gos,circuits,load,carried_load,blocking,error",
        "0.5,10,18.272611240139888,9.136305620069944,0.5,",
        "0.5,1000000000,,,,the largest load --circuits 1000000000 carry at --gos 0.5 is "
        "1999999998 Erlangs: the engine takes at most 1e9 Erlangs"}},
      {{"size", "erlang-b", "--calls", "1e12", "--days", "1", "--busy-percent", "100",
        "--holding-minutes", "60", "--gos", "0.01", "--format", "csv"},
       {"calls,days,busy_percent,holding_minutes,gos,load,circuits,carried_load,blocking,error",
        "1000000000000,1,100,60,0.01,,,,,the load of --calls 1000000000000 is 1000000000000 "
        "Erlangs: the engine takes at most 1e9 Erlangs"}},
      {{"blocking", "engset", "--erlangs", "8,20", "--sources", "20", "--circuits", "12",
        "--format", "csv"},
       {"erlangs,sources,circuits,load,carried_load,time_congestion,call_congestion,error",
        "8,20,12,8,7.8839681684484475,0.03625994735986014,0.023941797356745155,",
        "20,20,12,,,,,the offered load must be below the number of sources (each source offers "
        "less than 1 Erlang)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[3]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.Lines(), c.out);
    EXPECT_EQ(run.err, "");
  }
}

// The column text form is written as it goes, so its widths come from the
// pictures of the results and the values given, never from later rows: every
// row of a sweep lines up under the header all the same.
TEST(OutputForms, TextRowsOfASweepLineUpUnderTheHeader) {
  const std::vector<std::string> args[] = {
      {"size", "erlang-b", "--erlangs", "0.5:700:0.5", "--gos", "0.01,0.001"},
      {"size", "poisson", "--erlangs", "1:200:0.25", "--gos", ".1"},
      // Entered values wider than their column's name.
      {"size", "erlang-b", "--erlangs", "5,10", "--gos", "0.0001:0.0005:0.0002,0.00125"},
      {"reverse", "erlang-b", "--gos", "0.01:0.05:0.01,0.1,0.2", "--circuits", "1:120:1"},
      {"reverse", "erlang-c", "--t", "0:9.9:0.5", "--target", "0.01", "--circuits", "5,50,100"},
      {"convert", "0.01:999.99:7.77", "erlangs"},
  };
  for (const std::vector<std::string>& a : args) {
    SCOPED_TRACE(a[0] + " " + a[1]);
    const CliRun run = RunCli(a);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.Lines();
    ASSERT_GT(lines.size(), 2u);
    // Each cell ends where its column's name ends.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < lines[0].size(); ++i) {
      if (lines[0][i] != ' ' && (i + 1 == lines[0].size() || lines[0][i + 1] == ' ')) {
        ends.push_back(i + 1);
      }
    }
    for (const std::string& line : lines) {
      ASSERT_EQ(line.size(), lines[0].size()) << line;
      for (const std::size_t end : ends) EXPECT_NE(line[end - 1], ' ') << line;
    }
  }
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// Every command takes every form of the one list by each of its names, lists
// them in its help, and writes what the form is.
TEST(OutputForms, EveryCommandTakesEveryFormOfTheList) {
  struct Case {
    std::vector<std::string> args;
    Answers answers;
  } cases[] = {
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01"}, Answers::kCases},
      {{"reverse", "poisson", "--gos", "0.01", "--circuits", "10"}, Answers::kCases},
      {{"blocking", "engset", "--sources", "20", "--erlangs", "5", "--circuits", "8"},
       Answers::kCases},
      {{"table", "erlang-b", "--erlangs", "5", "--gos", "0.01"}, Answers::kCases},
      {{"delay", "--erlangs", "2", "--t", "0.1"}, Answers::kCases},
      {{"staff", "--calls", "300", "--aht", "240", "--sl", "80/20"}, Answers::kCases},
      {{"plot", "blocking", "erlang-b", "--erlangs", "5", "--circuits", "1:10"}, Answers::kCharts},
  };
  for (const Case& c : cases) {
    std::vector<std::string> help = c.args;
    help.emplace_back("--help");
    EXPECT_NE(RunCli(help).out.find(OutputFormatHelp(c.answers)), std::string::npos) << c.args[0];
    for (const OutputForm& form : OutputForms()) {
      SCOPED_TRACE(c.args[0] + " --format " + std::string(form.name));
      if (!form.Takes(c.answers)) {
        EXPECT_EQ(RunCli(With(c.args, {"--format", std::string(form.name)})).status, 2);
        continue;
      }
      std::vector<std::string_view> names = form.aliases;
      names.push_back(form.name);
      std::string first;
      for (const std::string_view name : names) {
        const CliRun run = RunCli(With(c.args, {"--format", std::string(name)}));
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        if (first.empty()) first = run.out;
        EXPECT_EQ(run.out, first) << name;
      }
      const std::string_view name = form.name;
      if (name == "json") {
        EXPECT_TRUE(nlohmann::json::parse(first).is_array());
      } else if (name == "jsonl") {
        for (const std::string& line : CliRun{0, first, ""}.Lines())
          EXPECT_TRUE(nlohmann::json::parse(line).is_object()) << line;
      } else if (name == "svg") {
        EXPECT_NE(first.find("<svg"), std::string::npos) << first.substr(0, 80);
      } else if (name == "csv") {
        EXPECT_NE(first.find(',', 0), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace zx
