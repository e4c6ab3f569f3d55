// The staff command run in-process: its rows in every form, the check values
// of the models and random Erlang C rows against a 50-digit reference, a
// day's forecast with its total line, and every input it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/io/csv_reader.h"
#include "cli/io/number_list.h"
#include "engine/test_reference.h"
#include "text/number_text.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;
using Row = testing::CsvRecord;
using testing::ExpectRelative;
using testing::NumberIn;
using Real = engine::reference::Real;

// Runs the staff command in-process and judges its exit status, output and error stream. A test
// builds its arguments with Staff, which puts the subcommand first, and hands them to RunCli, with
// a forecast's text as standard input where one is read. ParseCsv turns csv output into rows
// looked up by column name, and NumberIn takes a number from such a row. Expected numbers are
// written constants, sums made again from the rows, or the results of ReferenceErlangC. The tests
// share no variables and need no order; the day forecast is read from disk through SourceFile.
std::vector<std::string> Staff(std::vector<std::string> args) {
  args.insert(args.begin(), "staff");
  return args;
}

// A row is looked up by column name, so a test need not know where a column stands. The header is
// kept as a list beside the rows for the tests that check the order of the columns.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<Row> rows;
};

// The first record becomes the header and names the cells of the later ones. Text without a record
// gives an empty header and no rows, so a caller must check the row count first or use at(0),
// which throws.
CsvTable ParseCsv(const std::string& text) {
  std::stringbuf buffer(text);
  CsvReader reader(buffer);
  CsvTable table;
  CsvRow row;
  if (!reader.Next(row)) return table;
  table.header = row.cells;
  while (reader.Next(row)) {
    // EXPECT and not ASSERT: a fatal gtest check returns without a value, which a function
    // returning a table cannot do. A row of the wrong length fails the test but is still read, and
    // the loop below stops at the shorter of the two lists.
    EXPECT_EQ(row.cells.size(), table.header.size()) << "line " << row.line;
    Row named;
    for (std::size_t i = 0; i < row.cells.size() && i < table.header.size(); ++i) {
      named[table.header[i]] = row.cells[i];
    }
    table.rows.push_back(named);
  }
  return table;
}

// No interval is given, so 30 minutes are taken: 300 calls of 240 s are 72000 s of work in 1800 s,
// a load of 40 Erlangs. On 46 agents that is an occupancy of 40 / 46 = 87.0 %.
TEST(StaffCommand, WorkedExampleOfAPlanner) {
  const CliRun run = RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20"}));
  EXPECT_EQ(run.status, 0) << run.err;
  // Comparing the whole output fixes the column widths, units and rounding along with the numbers,
  // so a change in the layout of the text form fails here.
  EXPECT_EQ(run.out,
            "calls  aht     sl     load  agents  scheduled  service_level      asa  occupancy   "
            "p_wait\n"
            "  300  240  80/20       40      46         46         83.9 %   10.6 s     87.0 %   "
            "26.6 %\n");
}

// The check values of the models' definitions, computed in 60 digits,
// through the command's csv.
TEST(StaffCommand, CheckValuesOfTheModels) {
  // The values are keyed by csv column and compared with the first row. meets_targets is the
  // exception: its cells are words, so the entry asks for a check of the first and last rows and
  // its 0 is not read. With patience the occupancy counts the load that is answered, 40 (1 -
  // 0.0206) / 46 = 0.8516.
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, double> values;
  } cases[] = {
      {{"--calls", "300", "--aht", "240", "--sl", "80/20"},
       {{"load", 40},
        {"agents", 46},
        {"scheduled", 46},
        {"p_wait", 0.265790675801855},
        {"service_level", 0.838789806060434},
        {"asa", 10.6316270320742},
        {"occupancy", 40.0 / 46}}},
      // 46 is the smallest count meeting 80/20: 45 misses it.
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "45,46"},
       {{"meets_targets", 0}}},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "46", "--patience", "120"},
       {{"p_wait", 0.164752300891083},
        {"abandon", 0.0206422824351459},
        {"abandoned_calls", 300 * 0.0206422824351459},
        {"mean_wait", 2.47707389221751},
        {"service_level", 0.937940976370497},
        {"asa", 2.25242176722188},
        {"occupancy", 40 * (1 - 0.0206422824351459) / 46}}},
      // The same load given in Erlangs; 30 % shrinkage schedules ceil(46 / 0.7).
      {{"--erlangs", "40", "--aht", "240", "--sl", "80/20", "--shrinkage-percent", "30"},
       {{"agents", 46}, {"scheduled", 66}, {"service_level", 0.838789806060434}}},
  };
  for (const Case& c : cases) {
    // The last argument differs in the four cases, so it is enough to name the one that failed.
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args = Staff(c.args);
    args.insert(args.end(), {"--format", "csv"});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const CsvTable table = ParseCsv(run.out);
    // This has to be fatal: front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(table.rows.empty());
    const Row& row = table.rows.front();
    for (const auto& [name, value] : c.values) {
      if (name == "meets_targets") {
        // The rows follow the order of --agents, 45 first and 46 last, so false and then true
        // shows that the target is crossed between these two counts.
        EXPECT_EQ(row.at(name), "false");
        EXPECT_EQ(table.rows.back().at(name), "true");
        continue;
      }
      // The tolerance is relative, so one bound serves an abandonment of 0.02 and a load of 40
      // alike. It must stay above the rounding of doubles and of the constants, which are written
      // to about 15 digits.
      ExpectRelative(NumberIn(row, name), value, 1e-12, name);
    }
    EXPECT_EQ(row.at("error"), "");
  }
}

// Erlang C in 50 digits from the exact Erlang B series: C, the service level
// 1 - C e^-(N - A) T / AHT and the ASA C AHT / (N - A).
struct ErlangCReference {
  // The wait probability and the service level are shares of 1, not percents, and the ASA is in
  // the unit of the handling time, seconds here. They stay in Real, so that any rounding to double
  // comes last, at the comparison.
  Real pWait;
  Real serviceLevel;
  Real asa;
};

// Needs agents > load: at equality the ASA divides by zero, and below it the exponent turns
// positive. For 40 Erlangs on 46 agents, 240 s and a limit of 20 s, C is 0.2658, the exponent is
// -6 * 20 / 240 = -0.5, the service level 1 - 0.2658 * 0.6065 = 0.8388 and the ASA 0.2658 * 240 /
// 6 = 10.63 s.
ErlangCReference ReferenceErlangC(double load, double agents, double aht, double seconds) {
  const Real b = engine::reference::ErlangBSeries(agents, load);
  const Real a = load;
  const Real n = agents;
  // Turns Erlang B, where a call that finds all agents busy is lost, into Erlang C, where it
  // waits. The step is taken in Real because b and the differences would otherwise bring the
  // rounding of doubles into the reference.
  const Real c = n * b / (n - a * (1 - b));
  return {c, 1 - c * exp(-(n - a) * Real(seconds) / Real(aht)), c * Real(aht) / (n - a)};
}

TEST(StaffCommand, RandomErlangCRowsAgreeWithTheReference) {
  // A fixed seed repeats the same 150 rows from run to run, so a failure can be run again.
  std::mt19937_64 random(16);
  for (int i = 0; i < 150; ++i) {
    // Loads of whole eighths, so that the text given is the double used.
    const double load =
        static_cast<double>(std::uniform_int_distribution<int>(1, 8000)(random)) / 8;
    // Starting at floor(load) + 1 keeps the agents strictly above the load, as the reference
    // needs, even when the load is whole. The spread grows with the root of the load: 40 Erlangs
    // give 41 to 56 agents, since 2 * sqrt(40) is cut to 12 and 3 is added.
    const double agents =
        std::floor(load) + 1 +
        std::uniform_int_distribution<int>(0, 3 + static_cast<int>(2 * std::sqrt(load)))(random);
    const int aht = std::uniform_int_distribution<int>(30, 900)(random);
    const int seconds = std::uniform_int_distribution<int>(1, 120)(random);
    const std::string sl = "80/" + std::to_string(seconds);
    SCOPED_TRACE(RoundTripText(load) + " E on " + RoundTripText(agents) + ", aht " +
                 std::to_string(aht) + ", " + sl);
    // The load and the agents go through RoundTripText so that the command reads the same doubles
    // the reference is given. Digits lost in the text would look like an error of the model at a
    // tolerance of 1e-12.
    const CliRun run =
        RunCli(Staff({"--erlangs", RoundTripText(load), "--aht", std::to_string(aht), "--sl", sl,
                      "--agents", RoundTripText(agents), "--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // at(0) throws when there is no row, which fails the test instead of reading past the end.
    const Row row = ParseCsv(run.out).rows.at(0);
    const ErlangCReference expected = ReferenceErlangC(load, agents, aht, seconds);
    ExpectRelative(NumberIn(row, "p_wait"), static_cast<double>(expected.pWait), 1e-12, "p_wait");
    ExpectRelative(NumberIn(row, "service_level"), static_cast<double>(expected.serviceLevel),
                   1e-12, "service_level");
    ExpectRelative(NumberIn(row, "asa"), static_cast<double>(expected.asa), 1e-12, "asa");
    // Exact equality is meant: both operands are held exactly as doubles, so the command's share
    // has to be the same single rounded division.
    EXPECT_EQ(NumberIn(row, "occupancy"), load / agents);
  }
}

// Tests the sizing from both sides: the count given must reach the target by the reference, and
// one agent fewer must miss it. Neither check alone would do, since too many agents pass the first
// and too few pass the second.
TEST(StaffCommand, SizingIsTheSmallestCountTheReferenceAccepts) {
  std::mt19937_64 random(1616);
  for (int i = 0; i < 60; ++i) {
    const double load =
        static_cast<double>(std::uniform_int_distribution<int>(1, 4000)(random)) / 8;
    const int aht = std::uniform_int_distribution<int>(60, 600)(random);
    const int seconds = std::uniform_int_distribution<int>(5, 60)(random);
    const int percent = std::uniform_int_distribution<int>(50, 99)(random);
    const std::string sl = std::to_string(percent) + "/" + std::to_string(seconds);
    SCOPED_TRACE(RoundTripText(load) + " E, aht " + std::to_string(aht) + ", " + sl);
    const CliRun run = RunCli(Staff({"--erlangs", RoundTripText(load), "--aht", std::to_string(aht),
                                     "--sl", sl, "--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const double agents = NumberIn(ParseCsv(run.out).rows.at(0), "agents");
    // The target is built from the whole percent in Real, because 0.8 and most other such shares
    // are not exact as doubles.
    const Real target = Real(percent) / 100;
    const Real at = ReferenceErlangC(load, agents, aht, seconds).serviceLevel;
    // The slack of one part in 1e12 allows for a count whose service level falls almost on the
    // target, where the command's doubles and the 50-digit reference may decide differently.
    EXPECT_GE(at, target * (1 - Real(1e-12)));
    // With one agent fewer at or below the load there is no steady queue and the formula does not
    // apply. For 40 Erlangs sized at 41 agents, 40 is not above 40 and the check is passed over;
    // at 46 agents it is made for 45.
    if (agents - 1 > load) {
      const Real below = ReferenceErlangC(load, agents - 1, aht, seconds).serviceLevel;
      EXPECT_LT(below, target * (1 + Real(1e-12)));
    }
  }
}

// With --fractional the count is the real number at which the service level equals the target, not
// the next whole one. As 45 agents miss 80/20 and 46 meet it, the answer lies strictly between
// them.
TEST(StaffCommand, FractionalAgentsMeetTheTargetExactly) {
  const CliRun run =
      RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--shrinkage-percent", "30",
                    "--fractional", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Row row = ParseCsv(run.out).rows.at(0);
  const double agents = NumberIn(row, "agents");
  EXPECT_GT(agents, 45);
  EXPECT_LT(agents, 46);
  ExpectRelative(NumberIn(row, "service_level"), 0.8, 1e-12, "service_level");
  // The scheduled count is not rounded up either: it is agents / 0.7, where whole agents would
  // give ceil(46 / 0.7) = 66.
  ExpectRelative(NumberIn(row, "scheduled"), agents / 0.7, 1e-15, "scheduled");
  // A real count evaluated.
  const CliRun evaluated =
      RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents",
                    RoundTripText(agents), "--fractional", "--format", "csv"}));
  ASSERT_EQ(evaluated.status, 0) << evaluated.err;
  const Row again = ParseCsv(evaluated.out).rows.at(0);
  // The count fed back sits right on the target, so rounding could put its service level a hair
  // under 0.8. It must still be reported as meeting the target, or the command would deny its own
  // answer.
  EXPECT_EQ(again.at("meets_targets"), "true");
  ExpectRelative(NumberIn(again, "service_level"), 0.8, 1e-12, "service_level");
}

// With a mean patience of 1e9 s hardly a caller hangs up within a wait of seconds, so the results
// must come near those of the model without patience. The constants are the ones of 46 agents in
// CheckValuesOfTheModels.
TEST(StaffCommand, ErlangAApproachesErlangCAsCallersGrowPatient) {
  const CliRun run = RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents",
                                   "46", "--patience", "1e9", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Row row = ParseCsv(run.out).rows.at(0);
  // The bound is 1e-6 and not 1e-12 because the two models differ slightly at any finite patience.
  ExpectRelative(NumberIn(row, "service_level"), 0.838789806060434, 1e-6, "service_level");
  ExpectRelative(NumberIn(row, "asa"), 10.6316270320742, 1e-6, "asa");
  ExpectRelative(NumberIn(row, "p_wait"), 0.265790675801855, 1e-6, "p_wait");
}

TEST(StaffCommand, CsvHeaderAndRowsOfASweep) {
  const CliRun run = RunCli(Staff({"--calls", "200,300", "--aht", "240", "--sl", "80/20,90/30",
                                   "--shrinkage-percent", "0:30:30", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // The columns follow the options given: shrinkage_percent is there because it was set, while
  // meets_targets and the abandonment columns are missing without --agents and --patience. A
  // script that reads columns by position depends on this order.
  const CsvTable table = ParseCsv(run.out);
  EXPECT_EQ(table.header, (std::vector<std::string>{"calls", "aht", "sl", "shrinkage_percent",
                                                    "load", "agents", "scheduled", "service_level",
                                                    "asa", "occupancy", "p_wait", "error"}));
  // Every combination, the last list turning fastest.
  struct Expected {
    // Texts and not numbers, so the check also shows that the inputs come back in csv as they were
    // written, 200 and not 200.0.
    std::string calls, sl, shrinkage;
  } expected[] = {{"200", "80/20", "0"},  {"200", "80/20", "30"}, {"200", "90/30", "0"},
                  {"200", "90/30", "30"}, {"300", "80/20", "0"},  {"300", "80/20", "30"},
                  {"300", "90/30", "0"},  {"300", "90/30", "30"}};
  // Two call volumes, two service levels and two shrinkages make 2 * 2 * 2 = 8 rows. The check is
  // fatal, as the loop uses the row number as an index into expected.
  ASSERT_EQ(table.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const Row& row = table.rows[i];
    EXPECT_EQ(row.at("calls"), expected[i].calls);
    EXPECT_EQ(row.at("sl"), expected[i].sl);
    EXPECT_EQ(row.at("shrinkage_percent"), expected[i].shrinkage);
    const double agents = NumberIn(row, "agents");
    // Multiplying by 100 first keeps the quotient free of the rounding of 1 - 0.3, which could
    // push a whole result over the next integer in ceil. For 46 agents at 30 % it is ceil(4600 /
    // 70) = 66.
    EXPECT_EQ(NumberIn(row, "scheduled"),
              std::ceil(agents * 100 / (100 - NumberIn(row, "shrinkage_percent"))));
  }
}

// An output read back: each row's agents are evaluated and meet the targets,
// with the same numbers.
TEST(StaffCommand, CsvOutputReadsBackAsItsCases) {
  const CliRun sized = RunCli(Staff({"--calls", "120,300", "--aht", "240", "--sl", "80/20",
                                     "--patience", "90", "--format", "csv"}));
  ASSERT_EQ(sized.status, 0) << sized.err;
  // The first output holds an agents column, so the second run evaluates those counts and does not
  // size again. The result columns in the file must be passed over as inputs for this to work.
  const CliRun again = RunCli(Staff({"--input", "-", "--format", "csv"}), sized.out);
  ASSERT_EQ(again.status, 0) << again.err;
  const CsvTable first = ParseCsv(sized.out);
  const CsvTable second = ParseCsv(again.out);
  ASSERT_EQ(second.rows.size(), first.rows.size());
  for (std::size_t i = 0; i < first.rows.size(); ++i) {
    // This column comes with given agents, and true shows that each count still meets the 80/20
    // read back from its own row.
    EXPECT_EQ(second.rows[i].at("meets_targets"), "true");
    for (const char* name : {"agents", "service_level", "asa", "abandon", "mean_wait"}) {
      // The cells are compared as text, which is stricter than a tolerance: the numbers written in
      // the first csv must lose nothing that would change a digit in the second.
      EXPECT_EQ(second.rows[i].at(name), first.rows[i].at(name)) << name;
    }
  }
}

TEST(StaffCommand, JsonLinesParseWithTypedMembers) {
  const CliRun run = RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents",
                                   "40,46", "--format", "jsonl"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  ASSERT_EQ(lines.size(), 2U);
  // In the order written.
  const nlohmann::ordered_json unstable = nlohmann::ordered_json::parse(lines[0]);
  // ordered_json is used because a plain nlohmann::json object sorts its keys, which would hide
  // the order checked below.
  const nlohmann::ordered_json stable = nlohmann::ordered_json::parse(lines[1]);
  EXPECT_EQ(unstable["sl"], "80/20");
  EXPECT_EQ(unstable["agents"], 40);
  // No numbers for a queue that grows without end.
  EXPECT_FALSE(unstable.contains("service_level"));
  EXPECT_FALSE(unstable.contains("asa"));
  EXPECT_EQ(unstable["stable"], false);
  EXPECT_EQ(unstable["meets_targets"], false);
  EXPECT_EQ(stable["stable"], true);
  EXPECT_EQ(stable["meets_targets"], true);
  EXPECT_TRUE(stable["service_level"].is_number_float());
  // agents stands before load here because it was given as an input. In the csv of a sizing run it
  // is a result and follows load.
  std::vector<std::string> keys;
  for (const auto& item : stable.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"calls", "aht", "sl", "agents", "load", "scheduled",
                                            "service_level", "asa", "occupancy", "p_wait",
                                            "meets_targets", "stable"}));
  // The same objects as one document.
  std::vector<std::string> args = Staff({"--calls", "300", "--aht", "240", "--sl", "80/20",
                                         "--agents", "40,46", "--format", "json-array"});
  const CliRun array = RunCli(args);
  ASSERT_EQ(array.status, 0) << array.err;
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(array.out);
  ASSERT_TRUE(document.is_array());
  ASSERT_EQ(document.size(), 2U);
  // Comparing whole objects ties the two forms together: a member added to or formatted
  // differently in one of them fails here.
  EXPECT_EQ(document[0], unstable);
  EXPECT_EQ(document[1], stable);
}

TEST(StaffCommand, UnstableRowsSaySoInText) {
  const CliRun run =
      RunCli(Staff({"--erlangs", "40", "--aht", "240", "--asa", "15", "--agents", "40:42:1"}));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  // One header and three rows, as the range 40:42:1 takes in both of its ends.
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_NE(lines[1].find("false: agents <= load, the queue grows without end"), std::string::npos);
  // An unstable row has no shares to show, so a percent sign in it would mean that a meaningless
  // number was printed.
  EXPECT_EQ(lines[1].find('%'), std::string::npos);
  EXPECT_NE(lines[3].find("80.5 s"), std::string::npos);
  // The closing column is the one for stability, not for the target: 42 agents are above the load
  // of 40, though their ASA of 80.5 s is far over the 15 s asked for.
  EXPECT_EQ(lines[3].substr(lines[3].size() - 4), "true");
}

// Takes the source tree from ZX_SOURCE_DIR and falls back to the working directory, so without the
// variable the tests that read a file must be started at the top of the tree.
std::string SourceFile(const std::string& relative) {
  const char* root = std::getenv("ZX_SOURCE_DIR");
  return std::string(root != nullptr ? root : ".") + "/" + relative;
}

// One decimal place by printf's rules, to build the expected total line with the rounding the text
// form shows. snprintf cuts text that does not fit in the 64 characters, far more than the sums of
// a day need.
std::string Tenths(double x) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.1f", x);
  return text.data();
}

// The example forecast: 48 half-hours, every one answered, then the day's
// total from the same rows.
TEST(StaffCommand, DayForecastEndsWithItsTotal) {
  const std::string forecast = SourceFile("examples/forecast.csv");
  // Both runs take the same options and differ in their format alone, so the csv rows hold the
  // unrounded numbers from which the text run's total must follow.
  const std::vector<std::string> common = {
      "--input", forecast, "--sl", "80/20", "--shrinkage-percent", "30", "--patience", "180"};
  std::vector<std::string> csvArgs = Staff(common);
  csvArgs.insert(csvArgs.end(), {"--format", "csv"});
  const CliRun csv = RunCli(csvArgs);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const CsvTable table = ParseCsv(csv.out);
  ASSERT_EQ(table.rows.size(), 48U);
  double calls = 0;
  double agentHours = 0;
  double withinTarget = 0;
  double answered = 0;
  double answeredWait = 0;
  double abandoned = 0;
  double peakAgents = 0, peakScheduled = 0, handled = 0, agentTime = 0;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const Row& row = table.rows[i];
    peakAgents = std::max(peakAgents, NumberIn(row, "agents"));
    peakScheduled = std::max(peakScheduled, NumberIn(row, "scheduled"));
    // The load that agents really carry is the offered load less the share that hangs up. Divided
    // by the sum of agents it gives the day's occupancy; the intervals are equally long, so their
    // length cancels.
    handled += NumberIn(row, "load") * (1 - NumberIn(row, "abandon"));
    agentTime += NumberIn(row, "agents");
    // Adding 100 and dropping the first digit pads the hour with a zero: for i = 3, 100 + 1 gives
    // \"101\", then \"01\", and the odd row makes the label 01:30.
    const std::string hour = std::to_string(100 + i / 2).substr(1);
    EXPECT_EQ(row.at("start"), hour + (i % 2 == 0 ? ":00" : ":30"));
    const double c = NumberIn(row, "calls");
    calls += c;
    // Scheduled agents and not agents are paid for, each for half an hour: 66 scheduled add 33
    // agent-hours.
    agentHours += NumberIn(row, "scheduled") * 30 / 60;
    // The day's service level weights each interval by its calls. A plain mean of the rows would
    // let a quiet night count as much as the noon peak.
    withinTarget += c * NumberIn(row, "service_level");
    const double lost = NumberIn(row, "abandoned_calls");
    abandoned += lost;
    answered += c - lost;
    // The ASA is a mean over answered calls, so it is weighted by the calls left after those who
    // hang up and later divided by answered, not by calls.
    answeredWait += (c - lost) * NumberIn(row, "asa");
    EXPECT_GE(NumberIn(row, "service_level"), 0.8);
  }
  const CliRun text = RunCli(Staff(common));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = text.Lines();
  // A header, 48 rows and the total line.
  ASSERT_EQ(lines.size(), 50U);
  // Rounding comes after summing. Adding up the rounded cells of the text form could differ in the
  // last decimal from the line expected here.
  EXPECT_EQ(lines.back(),
            "total of 48 intervals: " + std::to_string(static_cast<int>(calls)) + " calls, " +
                Tenths(agentHours) + " agent-hours scheduled, service level " +
                Tenths(100 * withinTarget / calls) + " %, ASA " + Tenths(answeredWait / answered) +
                " s, " + Tenths(abandoned) + " abandoned calls, peak " +
                std::to_string(static_cast<int>(peakAgents)) + " agents (" +
                std::to_string(static_cast<int>(peakScheduled)) + " scheduled), occupancy " +
                Tenths(100 * handled / agentTime) + " %");
  // Fixes the example file's own sum, so that a change in the file is noticed even though the rest
  // of the test would follow it.
  EXPECT_EQ(calls, 7143);
}

// Covers names written in capitals and with hyphens, a quoted label holding a comma, empty cells
// and an interval of its own on each row. An empty target cell means that the row does not have
// that target, so the last row is sized by occupancy alone.
TEST(StaffCommand, ForecastRowsCarryTheirOwnTargetsAndLabels) {
  const std::string forecast =
      "Start,Calls,AHT,SL,Max-Occupancy-Percent,interval\n"
      "\"Mon, 09:00\",300,240,80/20,,30\n"
      "Mon 10:00,600,240,80/20,85,60\n"
      ",0,240,90/10,,30\n"
      "\"bell\x07\",40,200,,80,15\n";
  const CliRun run = RunCli(Staff({"--input", "-", "--format", "csv"}), forecast);
  ASSERT_EQ(run.status, 0) << run.err;
  const CsvTable table = ParseCsv(run.out);
  ASSERT_EQ(table.rows.size(), 4U);
  EXPECT_EQ(table.rows[0].at("start"), "Mon, 09:00");
  // Equal to the worked example, which shows that the comma inside the quoted label did not shift
  // the cells after it.
  EXPECT_EQ(NumberIn(table.rows[0], "agents"), 46);
  // 600 calls an hour are the same 40 Erlangs; the occupancy target binds.
  EXPECT_EQ(NumberIn(table.rows[1], "load"), 40);
  // 46 agents would be enough for 80/20 but would be 87 % busy. The cap of 85 % needs 40 / 0.85 =
  // 47.06, rounded up to 48.
  EXPECT_EQ(NumberIn(table.rows[1], "agents"), 48);
  // No calls, no agents; an empty label stays empty.
  EXPECT_EQ(table.rows[2].at("start"), "");
  EXPECT_EQ(NumberIn(table.rows[2], "agents"), 0);
  // With no calls there is none that waits too long, so the share is 1 and not the undefined 0 /
  // 0.
  EXPECT_EQ(NumberIn(table.rows[2], "service_level"), 1);
  // csv carries a label's bytes as they were; the text form shows its
  // control characters escaped.
  EXPECT_EQ(table.rows[3].at("start"), "bell\x07");
  // Without a service-level target there is no time limit to measure against, and the cell stays
  // empty. The load is 40 * 200 / 900 = 8.89 Erlangs, so at most 80 % occupancy takes at least 12
  // agents.
  EXPECT_EQ(table.rows[3].at("service_level"), "");
  EXPECT_LE(NumberIn(table.rows[3], "occupancy"), 0.8);

  const CliRun text = RunCli(Staff({"--input", "-"}), forecast);
  ASSERT_EQ(text.status, 0) << text.err;
  // A raw control character would reach the terminal, so the text form must not contain the byte
  // anywhere, the total line included.
  EXPECT_EQ(text.out.find('\x07'), std::string::npos);
  EXPECT_NE(text.out.find("bell\\x07"), std::string::npos);
  // Not every interval has a service-level target.
  EXPECT_EQ(text.Lines().back().find("total of 4 intervals: 940 calls, "), 0U);
  // One interval without a service level leaves the day's unknown, although the calls, 300 + 600 +
  // 0 + 40 = 940, can still be summed.
  EXPECT_NE(text.Lines().back().find("service level not known"), std::string::npos);
}

// With two service levels each interval gives two rows, and a sum over them would count its calls
// twice. The csv and json forms leave the line out, since it would break a parser that expects
// rows or one document.
TEST(StaffCommand, TotalLineOnlyWhereEachRowIsOneInterval) {
  const std::string forecast = "start,calls,aht\n09:00,300,240\n09:30,320,240\n";
  struct Case {
    std::vector<std::string> args;
    bool total;
  } cases[] = {
      {{"--input", "-", "--sl", "80/20"}, true},
      {{"--input", "-", "--sl", "80/20,90/20"}, false},
      {{"--input", "-", "--sl", "80/20", "--format", "csv"}, false},
      {{"--input", "-", "--sl", "80/20", "--format", "json"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun run = RunCli(Staff(c.args), forecast);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("total of") != std::string::npos, c.total);
  }
}

// What no case can be answered from is a usage error (2), with the option
// named; what one row or case cannot be answered from is an error on its row
// (1), and the other rows are answered.
TEST(StaffCommand, RefusedInputs) {
  // Cases run from options through headers to single rows and the limits of numbers. Two of the
  // limits: 1e9 Erlangs of 1e-300 s are 1.8e312 calls in 30 minutes, past the largest double; and
  // 1e9 Erlangs at 2 % occupancy would take 5e10 agents, over the cap of 1e9.
  struct Case {
    std::vector<std::string> args;
    std::string input;  // standard input, for --input -
    int status;
    // Part of the expected text, not all of it. For status 2 it may stand anywhere on the error
    // stream; for status 1 it has to follow \"error: \" directly, so a row's message must be given
    // from its beginning.
    std::string message;
  } cases[] = {
      {{"--calls", "300", "--aht", "240", "--sl", "80"},
       "",
       2,
       "--sl: '80' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/0"},
       "",
       2,
       "--sl: the seconds of '80/0': 0 is refused: must be greater than 0"},
      {{"--calls", "300", "--aht", "240", "--sl", "100.5/20"},
       "",
       2,
       "--sl: the percent of '100.5/20': 100.5 is refused: must be greater than 0 and less than "
       "100"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--patience", "0"},
       "",
       2,
       "--patience: 0 is refused: must be greater than 0"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--shrinkage-percent", "0:100:50"},
       "",
       2,
       "--shrinkage-percent: 100 is refused: must be at least 0 and less than 100"},
      {{"--calls", "300", "--aht", "0", "--sl", "80/20"},
       "",
       2,
       "--aht: 0 is refused: must be greater than 0"},
      {{"--calls", "-1", "--aht", "240", "--sl", "80/20"},
       "",
       2,
       "--calls: -1 is refused: must be at least 0"},
      {{"--calls", "300", "--aht", "240", "--max-occupancy-percent", "0"},
       "",
       2,
       "--max-occupancy-percent: 0 is refused: must be greater than 0 and at most 100"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "45.5"},
       "",
       2,
       "--agents: 45.5 is refused: must be a whole number of agents, at least 0"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--fractional", "--patience", "60"},
       "",
       2,
       "--fractional: callers who hang up (--patience) take whole agents"},
      {{"--calls", "300", "--aht", "240", "--max-abandon-percent", "5"},
       "",
       2,
       "--max-abandon-percent needs --patience"},
      {{"--calls", "300", "--erlangs", "40", "--aht", "240", "--sl", "80/20"},
       "",
       2,
       "give the traffic as --calls or as --erlangs, not both"},
      {{"--aht", "240", "--sl", "80/20"}, "", 2, "give the traffic: --calls N or --erlangs A"},
      {{"--calls", "300", "--sl", "80/20"}, "", 2, "--aht is needed"},
      {{"--calls", "300", "--aht", "240"}, "", 2, "give a target to size for"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--format", "xml"},
       "",
       2,
       "--format: xml not in {text,csv,json,json-array,jsonl,ndjson}"},
      // Input files: the header is checked before any row.
      {{"--input", "-", "--sl", "80/20"},
       "start,calls,ath\n09:00,300,240\n",
       2,
       "--input -: the column 'ath' is no input of staff; did you mean 'aht'?"},
      {{"--input", "-", "--sl", "80/20"},
       "Start,Cals,aht\n09:00,300,240\n",
       2,
       "--input -: the column 'Cals' is no input of staff; did you mean 'calls'?"},
      {{"--input", "-"},
       "start,calls,aht,asa\n09:00,300,240,15\n",
       2,
       "--input -: the column 'asa' would be the ASA achieved; the ASA target's column is "
       "max_asa"},
      {{"--input", "-", "--aht", "240", "--sl", "80/20"},
       "calls,aht\n300,240\n",
       2,
       "--input -: 'aht' is a column and an option: give it once"},
      {{"--input", "-", "--sl", "80/20"}, "calls,Calls\n300,300\n", 2, "'Calls' comes twice"},
      {{"--input", "-", "--sl", "80/20"}, "start,calls\n09:00,300\n", 2, "--aht is needed"},
      {{"--input", "-", "--fractional"},
       "calls,aht,sl,patience\n300,240,80/20,\n",
       2,
       "--fractional: callers who hang up (patience) take whole agents"},
      {{"--input", "-"}, "", 2, "--input -: there is no header row"},
      {{"--input", "/nonexistent/forecast.csv", "--sl", "80/20"},
       "",
       2,
       "--input: cannot read /nonexistent/forecast.csv: No such file or directory"},
      // Rows: each refused on its own row, naming its line.
      {{"--input", "-", "--sl", "80/20"},
       "start,calls,aht\n09:00,300,240\n09:30,300\n10:00,300,240\n",
       1,
       "line 3: aht is needed"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl\n300,80/20\n300,80\n",
       1,
       "line 3: sl: '80' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl\n300,80/0\n",
       1,
       "line 2: sl: the seconds of '80/0': 0 is refused: must be greater than 0"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl\n300,\"80/20,90/30\"\n",
       1,
       "line 2: sl: one service level per row, not '80/20,90/30'"},
      {{"--input", "-", "--aht", "240", "--sl", "80/20"},
       "calls,patience\n300,0\n",
       1,
       "line 2: patience: 0 is refused: must be greater than 0"},
      {{"--input", "-", "--aht", "240", "--sl", "80/20"},
       "calls,erlangs\n300,40\n",
       1,
       "line 2: give calls or erlangs, not both"},
      {{"--input", "-", "--sl", "80/20"},
       "calls,erlangs,aht\n,,240\n",
       1,
       "line 2: calls or erlangs is needed"},
      {{"--input", "-", "--aht", "240", "--sl", "80/20"},
       "calls\n300,5\n",
       1,
       "line 2: more cells than the header has columns"},
      {{"--input", "-", "--aht", "240", "--sl", "80/20"},
       "calls\nmany\n",
       1,
       "line 2: calls: 'many' is not a number"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl,agents\n300,80/20,46\n300,80/20,\n",
       1,
       "line 3: agents is needed"},
      // Combinations a row cannot have.
      {{"--input", "-", "--aht", "240", "--sl", "80/20"},
       "calls,patience,max_abandon_percent\n300,,5\n",
       1,
       "line 2: a maximum abandonment needs the callers' patience"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl,max_asa\n300,,\n",
       1,
       "line 2: give at least one target"},
      // A short last row is named by its line.
      {{"--input", "-"},
       "start,calls,aht,sl\n09:00,300,240,80/20\n09:30,300,240\n",
       1,
       "line 3: give at least one target"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "1e307", "--format", "csv"},
       "",
       2,
       "--agents: 1e+307 is refused: must be at least 0 and at most 1e9 agents"},
      {{"--calls", "300", "--aht", "1e-320", "--sl", "80/20"},
       "",
       1,
       "the service level time of 20 s is more than 1e308 handling times of 1e-320 s"},
      {{"--erlangs", "1e9", "--aht", "1e-300", "--asa", "1e-300"},
       "",
       1,
       "the calls of 1e9 Erlangs of 1e-300 s each in 30 minutes are beyond the range of numbers"},
      {{"--erlangs", "1e9", "--aht", "240", "--max-occupancy-percent", "2"},
       "",
       1,
       "the targets need more than 1e9 agents"},
      {{"--sl", "0.8/20", "--calls", "300", "--aht", "240"},
       "",
       2,
       "0.8 looks like a share: give 80 for 80 %"},
      {{"--sl", "80/20", "--calls", "300", "--aht", "240", "--max-occupancy-percent", "0.85"},
       "",
       2,
       "0.85 looks like a share: give 85 for 85 %"},
      {{"--erlangs", "100", "--aht", "240", "--max-occupancy-percent", "1e-12"},
       "",
       2,
       "1e-12 looks like a share"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl\n300,0.8/20\n",
       1,
       "line 2: sl: the percent of '0.8/20': 0.8 looks like a share: give 80 for 80 %"},
      {{"--input", "-", "--aht", "240"},
       "calls,max_occupancy_percent\n300,0.85\n",
       1,
       "line 2: max_occupancy_percent: 0.85 looks like a share: give 85 for 85 %"},
      {{"--erlangs", "2e9", "--aht", "240", "--sl", "80/20"},
       "",
       2,
       "is refused: must be at least 0 and at most 1e9 Erlangs"},
      {{"--input", "-", "--sl", "80/20"},
       "start,calls,aht\n08:00,300,240\n08:30,300,240\n09:00,300,240\n09:20,300,240\n",
       2,
       "the start labels step unevenly: '09:20' follows '09:00' after steps of 30 minutes; give "
       "--interval or an interval column"},
      {{"--input", "-", "--sl", "80/20", "--interval", "30"},
       "start,calls,aht\n08:00,300,240\n08:15,300,240\n",
       1,
       "line 3: '08:15' follows '08:00': a step of 15 minutes, not a whole number of 30-minute "
       "intervals"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = RunCli(Staff(c.args), c.input);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    // The two kinds of refusal use different streams. A usage error leaves standard output empty,
    // so a pipe receives no half table; an error on a row is part of the output and leaves the
    // error stream empty.
    if (c.status == 2) {
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_NE(run.out.find("error: " + c.message), std::string::npos) << run.out;
      EXPECT_EQ(run.err, "");
    }
  }
}

// The other rows of a file with a refused row are answered, and its error
// is on its own row in csv.
TEST(StaffCommand, RefusedRowBesideAnsweredOnes) {
  const CliRun run = RunCli(Staff({"--input", "-", "--sl", "80/20", "--format", "csv"}),
                            "start,calls,aht\n09:00,300,240\n09:30,300,0\n10:00,300,240\n");
  // One refused row is enough to make the status 1, though two rows are answered.
  EXPECT_EQ(run.status, 1);
  const CsvTable table = ParseCsv(run.out);
  ASSERT_EQ(table.rows.size(), 3U);
  EXPECT_EQ(table.rows[0].at("error"), "");
  EXPECT_EQ(table.rows[1].at("start"), "09:30");
  EXPECT_EQ(table.rows[1].at("agents"), "");
  EXPECT_EQ(table.rows[1].at("error"), "line 3: aht: 0 is refused: must be greater than 0");
  EXPECT_EQ(table.rows[2].at("agents"), "46");
  const CliRun text = RunCli(Staff({"--input", "-", "--sl", "80/20"}),
                             "start,calls,aht\n09:00,300,240\n09:30,300,0\n10:00,300,240\n");
  // The failed interval is left out of the sums and named as such: two intervals of 46 agents for
  // half an hour are 46.0 agent-hours, and 300 + 300 calls are 600.
  EXPECT_EQ(text.Lines().back().find("total of 2 intervals (1 interval failed, not counted): "
                                     "600 calls, 46.0 agent-hours scheduled"),
            0U);
}

TEST(StaffCommand, HelpGivesTheDefinitions) {
  const CliRun run = RunCli({"staff", "--help"});
  EXPECT_EQ(run.status, 0);
  // The formulas are looked for as well as the options, so the help has to keep the definitions
  // that the results are computed by.
  for (const char* text :
       {"--sl", "--max-asa", "--patience", "--fractional", "--input", "1 - C e^(-(N - A) T / aht)",
        "asa = C aht / (N - A)", "M/M/N+M", "ceil(agents / (1 - shrinkage))"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
  // The general help must list the command too, with the two leading spaces of an entry.
  const CliRun summary = RunCli({"--help"});
  EXPECT_NE(summary.out.find("  staff --calls N --aht S --sl P/S"), std::string::npos);
}

// A day of 96 quarter hours without an interval column: 15-minute intervals,
// a 24-hour day.
TEST(StaffCommand, QuarterHourLabelsSizeQuarterHours) {
  std::string forecast = "start,calls,aht\n";
  for (int i = 0; i < 96; ++i) {
    // The same padding as in the day forecast: i = 40 gives hour 110, cut to \"10\", and minute
    // 100, cut to \"00\", so row 40 is 10:00.
    const std::string hour = std::to_string(100 + i / 4).substr(1);
    const std::string minute = std::to_string(100 + i % 4 * 15).substr(1);
    forecast += hour;
    forecast += ":" + minute + ",";
    // Row 40 gets 178 calls so that its load and agents can be checked by hand; the others rise by
    // one call from 20.
    forecast += (i == 40 ? "178" : std::to_string(20 + i)) + ",240\n";
  }
  const CliRun csv = RunCli(Staff({"--input", "-", "--sl", "80/20", "--format", "csv"}), forecast);
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The labels settle the interval, so no note about an assumed 30 minutes may appear.
  EXPECT_EQ(csv.err, "");
  const CsvTable table = ParseCsv(csv.out);
  ASSERT_EQ(table.rows.size(), 96U);
  const Row& ten = table.rows[40];
  EXPECT_EQ(ten.at("start"), "10:00");
  // 178 calls of 240 s in 900 s are 47.47 Erlangs. Had the row been taken as a half-hour, the load
  // would be half of that, so this check shows that the 15 minutes were read from the labels.
  ExpectRelative(NumberIn(ten, "load"), 178 * 240 / 900.0, 1e-15, "10:00 load");
  EXPECT_EQ(NumberIn(ten, "agents"), 54);
  double agentHours = 0;
  // The hours use the quarter-hour too: sizing and total must agree on the interval, or the
  // agent-hours would be doubled.
  for (const Row& row : table.rows) agentHours += NumberIn(row, "scheduled") * 15 / 60;
  const CliRun text = RunCli(Staff({"--input", "-", "--sl", "80/20"}), forecast);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.Lines().back().find("total of 96 intervals: "), 0U) << text.Lines().back();
  EXPECT_NE(text.Lines().back().find(" " + Tenths(agentHours) + " agent-hours scheduled"),
            std::string::npos)
      << text.Lines().back();
  // The labels' step and a given interval that disagree: each row says so.
  const CliRun given =
      RunCli(Staff({"--input", "-", "--sl", "80/20", "--interval", "30"}), forecast);
  // A disagreement is an error on the rows and not a usage error, hence 1 and not 2.
  EXPECT_EQ(given.status, 1);
  EXPECT_NE(given.out.find("'00:15' follows '00:00': a step of 15 minutes, not a whole number "
                           "of 30-minute intervals"),
            std::string::npos);
}

// Notes warn about input that can be answered but may not be what was meant; they leave the status
// at 0. The cases come partly in pairs, one that draws a note and one close to it that must stay
// silent, such as a shrinkage of 0.3 beside one of 30.
TEST(StaffCommand, NotesOnStandardError) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string note;  // empty: none
  } cases[] = {
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--shrinkage-percent", "0.3"},
       "",
       "zephrolantimax staff: note: a shrinkage of 0.3 % is taken as given; for 30 % give 30\n"},
      {{"--calls", "1000", "--aht", "300", "--sl", "80/20", "--patience", "30"},
       "",
       "zephrolantimax staff: note: 17.5 % of the callers hang up at 139 agents for 166.667 "
       "Erlangs: the targets are met partly by callers who give up; --max-abandon-percent caps "
       "it\n"},
      {{"--calls", "1000", "--aht", "300", "--sl", "80/20", "--patience", "30",
        "--max-abandon-percent", "20"},
       "",
       ""},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20", "--shrinkage-percent", "30"}, "", ""},
      {{"--input", "-", "--sl", "80/20"},
       "start,calls,aht\nMon,300,240\nTue,300,240\n",
       "zephrolantimax staff: note: --input -: no interval given and the start labels are no "
       "times: each row is taken as 30 minutes (--interval or an interval column sets it)\n"},
      {{"--input", "-", "--sl", "80/20"}, "calls,aht\n300,240\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun run = RunCli(Staff(c.args), c.input);
    EXPECT_EQ(run.status, 0) << run.out;
    // Compares the entire error stream, so an extra note fails as well as a missing one.
    EXPECT_EQ(run.err, c.note);
  }
  // The service level met by callers who hang up is kept, as its definition gives it.
  const CliRun run = RunCli(Staff(
      {"--calls", "1000", "--aht", "300", "--sl", "80/20", "--patience", "30", "--format", "csv"}));
  const CsvTable table = ParseCsv(run.out);
  ASSERT_EQ(table.rows.size(), 1U);
  // The note does not change the sizing. 139 agents are fewer than the load of 1000 * 300 / 1800 =
  // 166.667 Erlangs, which works because callers who hang up keep the queue from growing without
  // end.
  EXPECT_EQ(NumberIn(table.rows[0], "agents"), 139);
}

// Service levels with different targets cannot be averaged into one number, so --total adds a row
// for each distinct target: 4 intervals and 3 targets make 7 rows.
TEST(StaffCommand, TotalRowsPerServiceLevelTarget) {
  const std::string forecast =
      "start,calls,aht,sl\n08:00,300,240,80/20\n08:30,400,240,80/60\n09:00,500,240,80/20\n"
      "09:30,300,240,50/300\n";
  const CliRun csv = RunCli(Staff({"--input", "-", "--total", "--format", "csv"}), forecast);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const CsvTable table = ParseCsv(csv.out);
  ASSERT_EQ(table.rows.size(), 7U);
  double agentHours = 0, peak = 0, handled = 0, agentTime = 0;
  std::map<std::string, std::pair<double, double>> bySl;  // calls, calls within
  for (std::size_t i = 0; i < 4; ++i) {
    const Row& row = table.rows[i];
    // Half-hour intervals, so the scheduled agents are halved. No patience is given here, and the
    // whole load counts as handled in the occupancy.
    agentHours += NumberIn(row, "scheduled") / 2;
    peak = std::max(peak, NumberIn(row, "agents"));
    handled += NumberIn(row, "load");
    agentTime += NumberIn(row, "agents");
    bySl[row.at("sl")].first += NumberIn(row, "calls");
    bySl[row.at("sl")].second += NumberIn(row, "calls") * NumberIn(row, "service_level");
    // An interval row has the total's columns too, as all csv rows share one header, but leaves
    // them empty.
    EXPECT_EQ(row.at("agent_hours"), "");
  }
  // The order in which the targets first appear in the file. The map above sorts its keys as text
  // and would put 50/300 first, so it cannot supply the order.
  const char* order[] = {"80/20", "80/60", "50/300"};
  for (std::size_t k = 0; k < 3; ++k) {
    const Row& total = table.rows[4 + k];
    EXPECT_EQ(total.at("start"), "total");
    EXPECT_EQ(total.at("sl"), order[k]);
    // Calls and service level belong to the row's own target: 80/20 has the first and third
    // intervals, 300 + 500 = 800 calls.
    EXPECT_EQ(NumberIn(total, "calls"), bySl[order[k]].first);
    ExpectRelative(NumberIn(total, "service_level"), bySl[order[k]].second / bySl[order[k]].first,
                   1e-15, order[k]);
    // Agent-hours, peak and occupancy are those of the whole day and repeat on the three total
    // rows, so adding these rows up would count them three times. Exact equality holds because
    // halves of whole agents are exact in a double.
    EXPECT_EQ(NumberIn(total, "agent_hours"), agentHours);
    EXPECT_EQ(NumberIn(total, "peak_agents"), peak);
    ExpectRelative(NumberIn(total, "occupancy"), handled / agentTime, 1e-15, "occupancy");
    // These figures have no meaning for a day as a whole and must be empty, not 0, which would
    // read as a result.
    for (const char* empty : {"aht", "load", "agents", "scheduled", "p_wait", "error"}) {
      EXPECT_EQ(total.at(empty), "") << empty;
    }
  }
  const CliRun text = RunCli(Staff({"--input", "-"}), forecast);
  EXPECT_NE(text.Lines().back().find("service level 80/20: "), std::string::npos);
  EXPECT_NE(text.Lines().back().find(", 80/60: "), std::string::npos);
  const CliRun json = RunCli(Staff({"--input", "-", "--total", "--format", "jsonl"}), forecast);
  ASSERT_EQ(json.status, 0);
  const std::vector<std::string> lines = json.Lines();
  ASSERT_EQ(lines.size(), 7U);
  const nlohmann::json last = nlohmann::json::parse(lines.back());
  EXPECT_EQ(last["start"], "total");
  EXPECT_EQ(last["sl"], "50/300");
  // In JSON the peak has to be a number, not text.
  EXPECT_TRUE(last["peak_scheduled"].is_number());
  // A total needs a file of intervals.
  EXPECT_EQ(RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--total"})).status,
            2);
}

// 400 calls of 240 s are 53.3 Erlangs, more than the 46 agents can take, so the second interval
// has no service level or ASA. The total gives those of the first and says that one was left out,
// and the status stays 0.
TEST(StaffCommand, AnUnstableIntervalLeavesTheOthersInTheTotal) {
  const std::string forecast = "start,calls,aht,sl\n08:00,300,240,80/20\n08:30,400,240,80/20\n";
  const CliRun run = RunCli(Staff({"--input", "-", "--agents", "46"}), forecast);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.Lines().back().find("service level 83.9 %, ASA 10.6 s (1 interval with agents "
                                    "<= load not counted)"),
            std::string::npos)
      << run.Lines().back();
}

// About 18553 Erlangs are a load at which rounding can carry a share slightly past 1, so the bound
// is checked without a tolerance.
TEST(StaffCommand, SharesStayWithinOneAndNoAgentLetsEveryoneHangUp) {
  const CliRun high = RunCli(Staff({"--calls", "106147", "--interval", "15", "--aht", "157.31",
                                    "--sl", "88/226", "--asa", "2.1", "--format", "csv"}));
  ASSERT_EQ(high.status, 0) << high.err;
  const Row row = ParseCsv(high.out).rows.at(0);
  for (const char* share : {"service_level", "occupancy", "p_wait"}) {
    EXPECT_LE(NumberIn(row, share), 1) << share;
  }
  const CliRun none = RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--patience",
                                    "60", "--agents", "0,46", "--format", "csv"}));
  ASSERT_EQ(none.status, 0) << none.out;
  const CsvTable table = ParseCsv(none.out);
  ASSERT_EQ(table.rows.size(), 2U);
  // With patience zero agents is a valid count: no call is answered, all 300 hang up, and the
  // results are exact limits, not divisions by zero.
  EXPECT_EQ(NumberIn(table.rows[0], "service_level"), 0);
  EXPECT_EQ(NumberIn(table.rows[0], "abandon"), 1);
  EXPECT_EQ(NumberIn(table.rows[0], "abandoned_calls"), 300);
  EXPECT_EQ(table.rows[0].at("meets_targets"), "false");
  // Exact ties: a cap met in decimals is met.
  const CliRun tie = RunCli(Staff(
      {"--erlangs", "2.1", "--aht", "60", "--max-occupancy-percent", "70", "--format", "csv"}));
  // In decimals 2.1 / 0.7 is exactly 3. Neither 2.1 nor 0.7 is exact as a double, and a quotient a
  // hair above 3 rounded up would ask for 4 agents.
  EXPECT_EQ(NumberIn(ParseCsv(tie.out).rows.at(0), "agents"), 3);
  const CliRun shrink = RunCli(Staff({"--erlangs", "100", "--aht", "300", "--agents", "112",
                                      "--shrinkage-percent", "10.4", "--format", "csv"}));
  // The same tie in the shrinkage: 112 / (1 - 0.104) = 112 / 0.896 = 125 exactly, where careless
  // rounding up would give 126.
  EXPECT_EQ(NumberIn(ParseCsv(shrink.out).rows.at(0), "scheduled"), 125);
}

// Turns the sizing round: the agents are given and the traffic is sought, so giving traffic as
// well is refused, and so is a run without agents or without a target.
TEST(StaffCommand, SolveCallsGivesTheLargestCallsTheAgentsTake) {
  const CliRun run = RunCli(Staff(
      {"--agents", "46", "--aht", "240", "--sl", "80/20", "--solve", "calls", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Row row = ParseCsv(run.out).rows.at(0);
  // The largest load is not rounded, the calls are cut to whole ones: 40.6169 * 1800 / 240 =
  // 304.63, so 304. A 305th call would break the target.
  EXPECT_EQ(NumberIn(row, "max_calls"), 304);
  ExpectRelative(NumberIn(row, "max_load"), 40.6168735871062, 1e-13, "max_load");
  // Taken at the 304 whole calls and not at the largest load, where it would be 0.8.
  ExpectRelative(NumberIn(row, "service_level"), 0.805669930314799, 1e-13, "at 304 calls");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } refused[] = {
      {{"--agents", "46", "--calls", "300", "--aht", "240", "--sl", "80/20", "--solve", "calls"},
       "--solve calls finds the traffic: give no --calls or --erlangs"},
      {{"--aht", "240", "--sl", "80/20", "--solve", "calls"}, "--solve calls needs --agents"},
      {{"--agents", "46", "--aht", "240", "--solve", "calls"},
       "--solve calls needs a target that the calls must keep"},
  };
  for (const Case& c : refused) {
    const CliRun bad = RunCli(Staff(c.args));
    // These are usage errors, as no case can be answered without the missing or contradictory
    // option being settled.
    EXPECT_EQ(bad.status, 2) << c.message;
    EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
  }
}

// A plus joins targets that one sizing has to meet together, while a comma still starts a new
// case. Two rows come out, not three.
TEST(StaffCommand, ServiceLevelsJoinedWithPlus) {
  const CliRun run = RunCli(
      Staff({"--calls", "300", "--aht", "240", "--sl", "80/20+95/60,90/30", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const CsvTable table = ParseCsv(run.out);
  ASSERT_EQ(table.rows.size(), 2U);
  // The header belongs to the whole table, so the second service level gets its column even though
  // the 90/30 row has no second target.
  EXPECT_EQ(table.header[6], "service_level");
  EXPECT_EQ(table.header[7], "service_level_2");
  EXPECT_EQ(table.rows[0].at("sl"), "80/20+95/60");
  // 46 agents meet 80/20 but answer 1 - 0.2658 e^-1.5 = 94.07 % within 60 s, just short of 95 %,
  // so one more is needed.
  EXPECT_EQ(NumberIn(table.rows[0], "agents"), 47);  // 95 % within 60 s binds
  EXPECT_GE(NumberIn(table.rows[0], "service_level_2"), 0.95);
  EXPECT_EQ(table.rows[1].at("sl"), "90/30");
  // The output reads back: the results' columns are passed over.
  const CliRun back = RunCli(Staff({"--input", "-"}), run.out);
  EXPECT_EQ(back.status, 1) << back.err;  // the first row's joined target is no cell
  const CliRun solved = RunCli(Staff(
      {"--agents", "46", "--aht", "240", "--sl", "80/20", "--solve", "calls", "--format", "csv"}));
  const CliRun again =
      RunCli(Staff({"--input", "-", "--solve", "calls", "--format", "csv"}), solved.out);
  EXPECT_EQ(again.status, 0) << again.err << again.out;
  // Byte for byte the same: the inputs are read from the solved output, its result columns are
  // ignored, and solving again must come to the same digits.
  EXPECT_EQ(again.out, solved.out);
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string message;
  } refused[] = {
      {{"--calls", "300", "--aht", "240", "--sl", "80/20+95/6:7"},
       "",
       2,
       "a target joined with + is one PERCENT/SECONDS, not '95/6:7'"},
      {{"--calls", "300", "--aht", "240", "--sl", "80/20+0.95/60"},
       "",
       2,
       "0.95 looks like a share: give 95 for 95 %"},
      {{"--input", "-", "--aht", "240"},
       "calls,sl\n300,80/20+95/60\n",
       1,
       "targets joined with + are given by --sl"},
  };
  for (const Case& c : refused) {
    const CliRun bad = RunCli(Staff(c.args), c.input);
    EXPECT_EQ(bad.status, c.status) << c.message;
    // The two streams are joined because a usage error is written to one and a row's error to the
    // other; the status check above tells them apart.
    EXPECT_NE((bad.err + bad.out).find(c.message), std::string::npos) << bad.err << bad.out;
  }
}

// One queue seen four ways. With S = 0.93794 answered in time, 0.02064 hanging up in all and
// 0.01601 of them within the limit: offered is S, answered is S / (1 - 0.02064) = 0.95771,
// excluding-short-abandons is S / (1 - 0.01601) = 0.95320, and short-abandons-met is S + 0.01601 =
// 0.95395.
TEST(StaffCommand, ServiceLevelBasisAndShortAbandons) {
  struct Case {
    std::string basis;
    double serviceLevel;
  } cases[] = {
      {"offered", 0.937940976370497},
      {"answered", 0.957710302934725},
      {"excluding-short-abandons", 0.953198608430527},
      {"short-abandons-met", 0.953947747598533},
  };
  for (const Case& c : cases) {
    const CliRun run =
        RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--patience", "120",
                      "--agents", "46", "--sl-basis", c.basis, "--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Row row = ParseCsv(run.out).rows.at(0);
    ExpectRelative(NumberIn(row, "service_level"), c.serviceLevel, 1e-13, c.basis);
    // The basis changes how the service level is counted and not the queue, so both abandonment
    // shares must be the same in the four cases.
    ExpectRelative(NumberIn(row, "abandoned_within"), 0.0160067712280363, 1e-13, c.basis);
    ExpectRelative(NumberIn(row, "abandon"), 0.0206422824351459, 1e-13, c.basis);
  }
  const CliRun bad =
      RunCli(Staff({"--calls", "300", "--aht", "240", "--sl", "80/20", "--sl-basis", "served"}));
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
}  // namespace zx
