// The staff command on finite lines: the check values of M/M/N/K(+M) with
// redials through its csv, random rows against the 50-digit chain, the
// sizing of agents and lines together with their bandwidth, the lines and
// redials of an input file, and what it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/io/csv_reader.h"
#include "cli/io/number_list.h"
#include "engine/finite_lines_reference.h"
#include "engine/test_reference.h"
#include "text/number_text.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;
using Row = testing::CsvRecord;
using testing::ExpectRelative;
using testing::NumberIn;

std::vector<std::string> Staff(std::vector<std::string> args) {
  args.insert(args.begin(), "staff");
  return args;
}

std::vector<Row> CsvOf(std::vector<std::string> args, int status = 0) {
  args = Staff(std::move(args));
  args.insert(args.end(), {"--format", "csv"});
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, status) << run.err << run.out;
  return testing::CsvRecords(run.out);
}

std::string ArgsText(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

// 300 calls in 30 minutes (40 E) of 240 s, 80 % within 20 s.
const std::vector<std::string> kCentre = {"--calls", "300", "--aht", "240", "--sl", "80/20"};

std::vector<std::string> CentreWith(const std::vector<std::string>& more) {
  std::vector<std::string> args = kCentre;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The check values, computed in 60 digits, through the command's csv; every
// share over all attempts, blocked ones included.
TEST(StaffOnLines, CheckValues) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, double> values;
  } cases[] = {
      {{"--patience", "120", "--agents", "46", "--lines", "50"},
       {{"blocking", 0.0154601166526791},
        {"p_wait", 0.122618050201561},
        {"abandon", 0.0106317289705893},
        {"mean_wait", 1.27580747647071},
        {"service_level", 0.958458095585656},
        {"asa", 1.21377489078075},
        {"occupancy", 0.846876655979767},
        {"abandoned_calls", 300 * 0.0106317289705893}}},
      {{"--patience", "120", "--agents", "46", "--lines", "50", "--redial-percent", "50"},
       {{"total_offered", 40.6140572025242},
        {"blocking", 0.0181694140646333},
        {"p_wait", 0.138169889103239},
        {"abandon", 0.0120692394863878},
        {"service_level", 0.95209864874449},
        {"asa", 1.38332662207119},
        {"lost_share", 0.0153514300631061},
        // The attempts abandoned: 300 fresh calls make 40.614... E of attempts.
        {"abandoned_calls", 300 * 40.6140572025242 / 40 * 0.0120692394863878}}},
      // No waiting place: Erlang B.
      {{"--patience", "120", "--agents", "46", "--lines", "46"},
       {{"blocking", 0.0450895509459069}}},
      {{"--agents", "46", "--lines", "46"}, {{"blocking", 0.0450895509459069}, {"p_wait", 0}}},
      {{"--agents", "46", "--lines", "50"},
       {{"blocking", 0.0228399210818342},
        {"p_wait", 0.131155534571804},
        {"service_level", 0.952444030134076},
        {"asa", 1.62904118181031}}},
      // Extended Erlang B: 40 E on 46 circuits at 50 % retries.
      {{"--agents", "46", "--lines", "46", "--redial-percent", "50"},
       {{"blocking", 0.0556773482698055},
        {"total_offered", 41.1454343386939},
        {"lost_share", 0.0286358584673485}}},
      // Agents and lines sized together.
      {{"--patience", "120", "--max-blocking-percent", "1"},
       {{"agents", 41},
        {"lines", 50},
        {"blocking", 0.00829248966924906},
        {"service_level", 0.818415122148955}}},
      // On fixed lines more agents can block more, patience being below the
      // handling time.
      {{"--patience", "120", "--agents", "40", "--lines", "50"},
       {{"blocking", 0.0069982839448091}}},
      {{"--patience", "120", "--agents", "50", "--lines", "50"},
       {{"blocking", 0.0186906711096323}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ArgsText(c.args));
    const std::vector<Row> rows = CsvOf(CentreWith(c.args));
    ASSERT_EQ(rows.size(), 1U);
    for (const auto& [name, value] : c.values) {
      if (value == 0) {
        EXPECT_EQ(NumberIn(rows[0], name), 0) << name;
      } else {
        ExpectRelative(NumberIn(rows[0], name), value, 2e-14, name);
      }
    }
  }
}

// Lines beyond any queue the load makes are Erlang A's endless lines.
TEST(StaffOnLines, EndlessLinesAreErlangA) {
  const Row endless =
      CsvOf(CentreWith({"--patience", "120", "--agents", "46", "--lines", "10046"}))[0];
  const Row erlangA = CsvOf(CentreWith({"--patience", "120", "--agents", "46"}))[0];
  for (const char* name : {"service_level", "asa", "occupancy", "p_wait", "abandon", "mean_wait"}) {
    ExpectRelative(NumberIn(endless, name), NumberIn(erlangA, name), 1e-12, name);
  }
  EXPECT_EQ(NumberIn(endless, "blocking"), 0);
}

// Lines equal to agents without patience: the redials are Extended Erlang
// B's retries, and the two commands agree.
TEST(StaffOnLines, NoWaitingPlaceIsExtendedErlangB) {
  const Row staff = CsvOf({"--erlangs", "40", "--aht", "240", "--sl", "80/20", "--agents", "46",
                           "--lines", "46", "--redial-percent", "50"})[0];
  const CliRun run = RunCli({"blocking", "extended-erlang-b", "--retry-percent", "50", "--erlangs",
                             "40", "--circuits", "46", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Row extended = testing::CsvRecords(run.out).at(0);
  for (const char* name : {"blocking", "total_offered", "lost_share"}) {
    ExpectRelative(NumberIn(staff, name), NumberIn(extended, name), 1e-14, name);
  }
}

// Random centres against the chain in 50 digits (the attempts' load of
// redials by bisection there).
TEST(StaffOnLines, RandomRowsAgainstTheChainIn50Digits) {
  std::mt19937_64 random(20270102);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 40; ++i) {
    const int agents = 1 + static_cast<int>(unit(random) * 60);
    const int lines = agents + static_cast<int>(unit(random) * 30);
    const double erlangs = std::round(agents * (0.5 + unit(random)) * 100) / 100;
    const double aht = std::round(60 + unit(random) * 400);
    const bool patient = unit(random) < 0.7;
    const double patience = patient ? std::round(20 + unit(random) * 600) : 0;
    const double redialPercent = unit(random) < 0.5 ? 0 : std::round(unit(random) * 90);
    const double seconds = std::round(1 + unit(random) * 60);
    std::vector<std::string> args = {"--erlangs",
                                     RoundTripText(erlangs),
                                     "--aht",
                                     RoundTripText(aht),
                                     "--sl",
                                     "80/" + RoundTripText(seconds),
                                     "--agents",
                                     std::to_string(agents),
                                     "--lines",
                                     std::to_string(lines),
                                     "--redial-percent",
                                     RoundTripText(redialPercent)};
    if (patient) args.insert(args.end(), {"--patience", RoundTripText(patience)});
    SCOPED_TRACE(ArgsText(args));
    const std::vector<Row> rows = CsvOf(args);
    ASSERT_EQ(rows.size(), 1U);
    const Row& row = rows[0];
    const engine::reference::FiniteLinesValues exact = engine::reference::RedialReference(
        erlangs, patient ? aht / patience : 0, redialPercent / 100, agents, lines, seconds / aht);
    using engine::reference::Close;
    EXPECT_TRUE(Close(NumberIn(row, "blocking"), exact.blocking, "blocking"));
    EXPECT_TRUE(Close(NumberIn(row, "p_wait"), exact.pWait, "p_wait"));
    EXPECT_TRUE(Close(NumberIn(row, "service_level"), exact.serviceLevel, "service_level"));
    EXPECT_TRUE(Close(NumberIn(row, "asa") / aht, exact.asa, "asa"));
    EXPECT_TRUE(Close(NumberIn(row, "occupancy"), exact.occupancy, "occupancy"));
    EXPECT_TRUE(Close(NumberIn(row, "total_offered"), exact.totalOffered, "total_offered"));
    EXPECT_TRUE(Close(NumberIn(row, "lost_share"), exact.lostShare, "lost_share"));
    if (patient) {
      EXPECT_TRUE(Close(NumberIn(row, "abandon"), exact.abandon, "abandon"));
    }
  }
}

// How many agents, lines and kbit/s for 300 calls per half hour: one row.
TEST(StaffOnLines, AgentsLinesAndBandwidthInOneRow) {
  const CliRun run = RunCli(Staff(CentreWith({"--patience", "120", "--max-blocking-percent", "1",
                                              "--max-abandon-percent", "5", "--codec", "g711"})));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  ASSERT_EQ(lines.size(), 2U) << run.out;
  const std::vector<std::string> header = testing::Cells(lines[0]);
  const std::vector<std::string> cells = testing::Cells(lines[1]);
  std::map<std::string, std::string> shown;
  std::size_t cell = 0;
  for (const std::string& name : header) {
    shown[name] = cells.at(cell++);
    // Percentages and seconds are shown with their unit.
    if (cell < cells.size() && (cells[cell] == "%" || cells[cell] == "s")) ++cell;
  }
  EXPECT_EQ(shown["agents"], "42");
  EXPECT_EQ(shown["lines"], "50");
  EXPECT_EQ(shown["kbps_per_call"], "87.2");
  EXPECT_EQ(shown["peak_kbps"], "4360");  // 50 lines x 87.2

  const Row done =
      CsvOf(CentreWith({"--patience", "120", "--max-blocking-percent", "1", "--codec", "g711"}))[0];
  EXPECT_EQ(done.at("agents"), "41");
  EXPECT_EQ(done.at("lines"), "50");
  EXPECT_EQ(done.at("kbps_per_call"), "87.2");
  EXPECT_EQ(done.at("peak_kbps"), "4360");
  // Callers on hold take bandwidth too: the mean lines in use are the calls
  // answered in service and those waiting.
  const double inService = NumberIn(done, "occupancy") * 41;
  const double waiting = NumberIn(done, "mean_wait") * 300 / 1800;  // Little, on the attempts
  ExpectRelative(NumberIn(done, "mean_kbps"), 87.2 * (inService + waiting), 1e-12, "mean_kbps");
}

// The fewest agents: every count below, each on its fewest lines, misses a
// target (blocking need not fall with the agents, so no count is skipped).
TEST(StaffOnLines, TheSizingIsTheFewestAgents) {
  struct Case {
    std::vector<std::string> args;
  } cases[] = {
      {{"--patience", "120", "--max-blocking-percent", "1"}},
      {{"--max-blocking-percent", "2"}},
      {{"--patience", "60", "--max-blocking-percent", "0.5", "--redial-percent", "60"}},
      {{"--patience", "120", "--lines", "50"}},
      {{"--patience", "120", "--lines", "44", "--max-blocking-percent", "5"}},
      {{"--patience", "300", "--max-blocking-percent", "1", "--max-wait-percent", "30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ArgsText(c.args));
    const Row sized = CsvOf(CentreWith(c.args))[0];
    const double agents = NumberIn(sized, "agents");
    std::vector<std::string> below = CentreWith(c.args);
    below.insert(below.end(), {"--agents", "1:" + RoundTripText(agents), "--format", "csv"});
    const CliRun run = RunCli(Staff(below));
    const std::vector<Row> rows = testing::CsvRecords(run.out);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(agents));
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      EXPECT_NE(rows[i].at("meets_targets"), "true") << rows[i].at("agents");
    }
    EXPECT_EQ(rows.back().at("meets_targets"), "true");
    EXPECT_EQ(rows.back().at("blocking"), sized.at("blocking"));
  }
}

// Lines and redials are columns of an input file like every input, and a
// fixed count that no agents meet is the row's error.
TEST(StaffOnLines, InputFileColumnsAndErrorRows) {
  const CliRun run = RunCli(Staff({"--input", "-", "--format", "csv"}),
                            "calls,aht,sl,patience,lines,redial_percent,max_blocking_percent\n"
                            "300,240,80/20,120,50,50,\n"
                            "300,240,80/20,120,45,0,1\n"
                            "300,240,80/20,120,,0,1\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<Row> rows = testing::CsvRecords(run.out);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].at("error"), "");
  EXPECT_NE(rows[0].at("total_offered"), "");
  EXPECT_EQ(rows[1].at("error"), "line 3: no agent count meets every target on 45 lines");
  EXPECT_EQ(rows[2].at("agents"), "41");
  EXPECT_EQ(rows[2].at("lines"), "");  // lines is an input of this file
}

TEST(StaffOnLines, TheLargestCallsOnFixedLines) {
  const Row limit = CsvOf({"--aht", "240", "--sl", "80/20", "--patience", "120", "--agents", "46",
                           "--lines", "50", "--max-blocking-percent", "2", "--solve", "calls"})[0];
  const double calls = NumberIn(limit, "max_calls");
  EXPECT_GT(calls, 300);
  auto blockingAt = [](double n) {
    return NumberIn(CsvOf({"--calls", RoundTripText(n), "--aht", "240", "--sl", "80/20",
                           "--patience", "120", "--agents", "46", "--lines", "50"})[0],
                    "blocking");
  };
  EXPECT_LE(blockingAt(calls), 0.02);
  EXPECT_GT(blockingAt(calls + 1), 0.02);
}

TEST(StaffOnLines, Refusals) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // in the error output, or the row's error
  } cases[] = {
      {{"--redial-percent", "50"}, 2, "--redial-percent needs --lines or --max-blocking-percent"},
      {{"--codec", "g711"}, 2, "--codec: staff takes it with --lines or --max-blocking-percent"},
      {{"--codec", "g711", "--agents", "46"}, 2, "--codec: staff takes it with --lines"},
      {{"--lines", "50", "--codec-kbps", "30"}, 2, "--codec-kbps: a call's network settings need"},
      {{"--lines", "50", "--codec", "g711", "--crtp"}, 2, "--crtp is for point-to-point links"},
      {{"--lines", "50", "--codec", "opus"}, 2, "opus has no rate of its own"},
      {{"--lines", "45.5"}, 2, "--lines: 45.5 is refused: must be a whole number of lines"},
      {{"--lines", "0"}, 2, "--lines: 0 is refused"},
      {{"--lines", "50", "--redial-percent", "100"}, 2, "--redial-percent: 100 is refused"},
      {{"--max-blocking-percent", "0"}, 2, "--max-blocking-percent: 0 is refused"},
      {{"--max-blocking-percent", "100"}, 2, "--max-blocking-percent: 100 is refused"},
      {{"--lines", "50", "--fractional"}, 2, "--fractional: finite lines"},
      {{"--lines", "40", "--agents", "46"},
       1,
       "the 40 lines must be at least the 46 agents: each call in service holds a line"},
      {{"--lines", "50", "--agents", "0"}, 1, "on finite lines at least 1 agent answers the calls"},
      {{"--lines", "45", "--max-blocking-percent", "1"},
       1,
       "no agent count meets every target on 45 lines"},
      {{"--lines", "50", "--codec", "ilbc", "--ptime", "40"}, 1, "ilbc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = RunCli(Staff(CentreWith(c.args)));
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE((run.err + run.out).find(c.message), std::string::npos) << run.out << run.err;
  }
}

}  // namespace
}  // namespace zx
