// The engine's answers through the command line: the check values of the
// models, an independent reference in long double on random cases (exact
// sums of the series, not the engine's special functions), fractional
// circuits, sizings and reverse loads that invert each other, and the
// agreement with the screens' arithmetic on the digits the screens show.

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
#include "text/number_text.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;

using Record = testing::CsvRecord;
using testing::CsvRecords;
using testing::ExpectRelative;
using testing::NumberIn;

// The csv output as records by column name.
// The one answer of a csv command.
Record Answer(std::vector<std::string> args) {
  args.insert(args.end(), {"--format", "csv"});
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Record> records = CsvRecords(run.out);
  EXPECT_EQ(records.size(), 1u) << run.out;
  return records.empty() ? Record{} : records.front();
}

// The worked examples of the models, computed in 60 digits.
TEST(EngineCommands, CheckValuesOfTheModels) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, double> values;
  } cases[] = {
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "10"},
       {{"blocking", 0.214582343107347}}},
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "10.5"},
       {{"blocking", 0.187955016358527}}},
      {{"blocking", "erlang-b", "--erlangs", "2000", "--circuits", "2000"},
       {{"blocking", 0.0176308075297673}}},
      {{"blocking", "erlang-b", "--erlangs", "1188000", "--circuits", "990099"},
       {{"blocking", 0.166587544358609}}},
      {{"size", "erlang-b", "--erlangs", "2000", "--gos", "0.01"}, {{"circuits", 2028}}},
      {{"blocking", "engset", "--erlangs", "8", "--sources", "20", "--circuits", "12"},
       {{"time_congestion", 0.0362599473598601},
        {"call_congestion", 0.0239417973567452},
        {"carried_load", 7.88396816844845}}},
      {{"blocking", "extended-erlang-b", "--erlangs", "20", "--retry-percent", "50", "--circuits",
        "25"},
       {{"blocking", 0.0599317489347057},
        {"total_offered", 20.6178313459003},
        {"carried_load", 19.3821686540997},
        {"lost_share", 0.0308915672950151}}},
      {{"reverse", "erlang-c", "--t", "0", "--target", "0.265790675801855", "--circuits", "46"},
       {{"load", 40}, {"p_wait", 0.265790675801855}}},
      // 300 calls in 30 min (1200 a day, half of them in the busy hour) of 240 s
      // are 40 E; 20 s is 1/12 of a holding time.
      {{"size", "erlang-c", "--calls", "1200", "--days", "1", "--busy-percent", "50",
        "--holding-seconds", "240", "--t", "0.0833333333333333333", "--target", "0.2"},
       {{"load", 40},
        {"circuits", 46},
        {"p_wait", 0.265790675801855},
        {"p_delay_beyond", 1 - 0.838789806060434},
        // ASA 10.6316270320742 s of 240 s holding times.
        {"all_calls_delay", 10.6316270320742 / 240}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[3]);
    const Record answer = Answer(c.args);
    for (const auto& [column, value] : c.values) {
      ExpectRelative(NumberIn(answer, column), value, 1e-12, column);
    }
  }
}

// Erlang B, Poisson and Engset by their series in long double, summed
// exactly enough for whole counts: the recurrence of Erlang B, the Poisson
// terms, the Engset binomial terms.
long double ReferenceErlangB(int circuits, long double load) {
  long double b = 1;
  for (int n = 1; n <= circuits; ++n) b = load * b / (n + load * b);
  return b;
}

long double ReferencePoisson(int circuits, long double load) {
  // P(N or more) = 1 - sum of the terms below N.
  long double term = std::exp(-load);
  long double below = 0;
  for (int k = 0; k < circuits; ++k) {
    below += term;
    term *= load / (k + 1);
  }
  // The upper tail summed directly where the lower sum is close to 1.
  if (below > 0.5L) {
    long double tail = 0;
    long double t = term;
    for (int k = circuits; t > 1e-40L * tail || k < circuits + 10; ++k) {
      tail += t;
      t *= load / (k + 1);
    }
    return tail;
  }
  return 1 - below;
}

// The time congestion of S sources offering beta each when idle.
long double ReferenceEngsetTime(int sources, int circuits, long double beta) {
  long double term = 1;
  long double sum = 1;
  for (int k = 1; k <= circuits; ++k) {
    term *= static_cast<long double>(sources - k + 1) / k * beta;
    sum += term;
  }
  return term / sum;
}

TEST(EngineCommands, BlockingAgreesWithExactSumsOnRandomCases) {
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<double> logLoad(std::log(0.01), std::log(500.0));
  int checked = 0;
  for (int i = 0; i < 60; ++i) {
    const double load = std::exp(logLoad(random));
    const int circuits =
        1 + static_cast<int>(load * std::uniform_real_distribution<>(0.3, 1.6)(random));
    const std::string a = RoundTripText(load);
    const std::string n = std::to_string(circuits);
    SCOPED_TRACE(::testing::Message() << "load " << a << ", circuits " << n);
    const Record erlangB = Answer({"blocking", "erlang-b", "--erlangs", a, "--circuits", n});
    const long double b = ReferenceErlangB(circuits, load);
    ExpectRelative(NumberIn(erlangB, "blocking"), static_cast<double>(b), 1e-12, "erlang-b");
    ExpectRelative(NumberIn(erlangB, "carried_load"), static_cast<double>(load * (1 - b)), 1e-12,
                   "erlang-b carried");
    const long double p = ReferencePoisson(circuits, load);
    if (p >= 1e-300L) {
      const Record poisson = Answer({"blocking", "poisson", "--erlangs", a, "--circuits", n});
      ExpectRelative(NumberIn(poisson, "blocking"), static_cast<double>(p), 1e-12, "poisson");
    }
    // Engset with sources a few times the load: beta from A = S beta / (1 + beta).
    const int sources = circuits + 1 + static_cast<int>(2 * load);
    const long double beta = load / (sources - static_cast<long double>(load));
    const Record engset = Answer({"blocking", "engset", "--erlangs", a, "--sources",
                                  std::to_string(sources), "--circuits", n});
    ExpectRelative(NumberIn(engset, "time_congestion"),
                   static_cast<double>(ReferenceEngsetTime(sources, circuits, beta)), 1e-12,
                   "engset time");
    ExpectRelative(NumberIn(engset, "call_congestion"),
                   static_cast<double>(ReferenceEngsetTime(sources - 1, circuits, beta)), 1e-12,
                   "engset call");
    ++checked;
  }
  EXPECT_EQ(checked, 60);
}

// A sizing is the smallest count meeting the grade of service, and its
// reverse load carries at least the load on that count; a fractional count
// lies between the whole counts around it and gives the grade of service.
TEST(EngineCommands, SizingReverseAndFractionalCountsInvertEachOther) {
  struct Case {
    std::string model;
    std::vector<std::string> own;  // the model's options
    std::string load;
    std::string gos;
    std::string probability;  // the column the grade of service applies to
  } cases[] = {
      {"erlang-b", {}, "23.5", "0.01", "blocking"},
      {"erlang-b", {}, "25000", "0.001", "blocking"},
      {"poisson", {}, "7.25", "0.02", "blocking"},
      {"extended-erlang-b", {"--retry-percent", "80"}, "120", "0.05", "blocking"},
      {"engset", {"--sources", "60"}, "30", "0.01", "call_congestion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model + " " + c.load);
    auto with = [&](std::vector<std::string> args) {
      args.insert(args.begin() + 2, c.own.begin(), c.own.end());
      return args;
    };
    const double gos = *ParseNumber(c.gos);
    const Record sized = Answer(with({"size", c.model, "--erlangs", c.load, "--gos", c.gos}));
    const double circuits = NumberIn(sized, "circuits");
    EXPECT_LE(NumberIn(sized, c.probability), gos);
    const Record fewer = Answer(with(
        {"blocking", c.model, "--erlangs", c.load, "--circuits", RoundTripText(circuits - 1)}));
    EXPECT_GT(NumberIn(fewer, c.probability), gos);
    const Record reverse =
        Answer(with({"reverse", c.model, "--gos", c.gos, "--circuits", RoundTripText(circuits)}));
    EXPECT_GE(NumberIn(reverse, "load"), *ParseNumber(c.load));
    ExpectRelative(NumberIn(reverse, c.probability), gos, 1e-9, "probability at the reverse load");
    if (c.model == "engset") continue;  // whole counts only
    const Record real =
        Answer(with({"size", c.model, "--erlangs", c.load, "--gos", c.gos, "--fractional"}));
    const double x = NumberIn(real, "circuits");
    EXPECT_GT(x, circuits - 1);
    EXPECT_LE(x, circuits);
    ExpectRelative(NumberIn(real, c.probability), gos, 1e-9, "probability at the real count");
  }
}

// The engine sizes as the screens do wherever the screens can: the same
// circuit counts on a grid of loads and grades of service.
TEST(EngineCommands, SizingsAgreeWithTheScreens) {
  for (const std::string model : {"erlang-b", "poisson"}) {
    for (const std::string gos : {"0.001", "0.01", "0.05"}) {
      const std::vector<std::string> args = {"size",  model, "--erlangs", "0.5:700:7.5",
                                             "--gos", gos,   "--format",  "csv"};
      const CliRun engine = RunCli(args);
      std::vector<std::string> classic = args;
      classic.emplace_back("--classic");
      const CliRun screens = RunCli(classic);
      ASSERT_EQ(engine.status, 0) << engine.err;
      ASSERT_EQ(screens.status, 0) << screens.err;
      const std::vector<Record> a = CsvRecords(engine.out);
      const std::vector<Record> b = CsvRecords(screens.out);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].at("circuits"), b[i].at("circuits")) << model << " " << a[i].at("load");
        ExpectRelative(NumberIn(a[i], "blocking"), NumberIn(b[i], "blocking"), 1e-9, "blocking");
      }
    }
  }
}

// Any load: where the screens' arithmetic gives out the engine answers
// (references in 40 digits: the recurrence of Erlang B, mpmath's incomplete
// gamma function for Poisson).
TEST(EngineCommands, LoadsBeyondTheScreens) {
  struct Case {
    std::vector<std::string> args;
    std::string column;
    double value;
  } cases[] = {
      {{"size", "erlang-b", "--erlangs", "25000", "--gos", "0.01"}, "circuits", 24831},
      {{"size", "erlang-b", "--erlangs", "25000", "--gos", "0.01"},
       "blocking",
       0.009969639032528235},
      {{"reverse", "erlang-b", "--gos", "0.01", "--circuits", "2028"},
       "load",
       2000.567765441111016},
      {{"size", "poisson", "--erlangs", "1000000", "--gos", "0.01"}, "circuits", 1002328},
      {{"size", "poisson", "--erlangs", "1000000", "--gos", "0.01"},
       "blocking",
       0.009988898728515873},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[3] + " " + c.column);
    ExpectRelative(NumberIn(Answer(c.args), c.column), c.value, 1e-12, c.column);
  }
}

// The engine at its edges through the command line, against values computed
// in 50 digits: reverse loads whose printed probability meets the grade of
// service, 0 where no positive load does, no impossible value in any column,
// and the documented accuracy at 1e9 Erlangs and in the derived columns.
TEST(EngineCommands, EdgesOfTheEngine) {
  struct Case {
    std::vector<std::string> args;
    std::string column;
    double exact;
  } cases[] = {
      {{"reverse", "erlang-c", "--t", "5", "--target", "0.2", "--circuits", "1000000000"},
       "load",
       999999999.67811497},
      {{"reverse", "erlang-b", "--gos", "0.01", "--circuits", "0.001"}, "load", 0},
      {{"reverse", "poisson", "--gos", "0.01", "--circuits", "0.001"}, "load", 0},
      {{"reverse", "erlang-c", "--t", "0", "--target", "0.01", "--circuits", "0.001"}, "load", 0},
      {{"reverse", "extended-erlang-b", "--retry-percent", "50", "--gos", "0.01", "--circuits",
        "0.001"},
       "load",
       0},
      {{"table", "erlang-b", "--gos", "0.01", "--circuits", "0.001"}, "load", 0},
      // The engine's bound is 1e9 circuits: the largest groups it takes.
      {{"blocking", "erlang-b", "--erlangs", "999000000", "--circuits", "1000000000"},
       "blocking",
       6.4386619861932585e-223},
      {{"blocking", "engset", "--sources", "586086", "--erlangs", "586085.9999401624", "--circuits",
        "586085"},
       "call_congestion",
       0.9999401643004864},
      {{"size", "erlang-b", "--erlangs", "1e-300", "--gos", "0.999", "--fractional"},
       "circuits",
       1.449583857453835e-06},
      {{"blocking", "poisson", "--erlangs", "1000", "--circuits", "747"},
       "carried_load",
       2.4035101479603833769e-14},
      {{"blocking", "erlang-b", "--erlangs", "0.03825717026571584", "--circuits",
        "1.1422380556257575e-09"},
       "carried_load",
       1.2368238922593217131e-10},
      {{"blocking", "extended-erlang-b", "--retry-percent", "0", "--erlangs", "1e-200",
        "--circuits", "1"},
       "lost_share",
       1e-200},
  };
  for (const Case& c : cases) {
    const Record answer = Answer(c.args);
    const double got = NumberIn(answer, c.column);
    if (c.exact == 0) {
      EXPECT_EQ(got, 0) << c.args[0] << " " << c.args[1];
    } else {
      ExpectRelative(got, c.exact, 1e-12, c.args[0] + " " + c.args[1] + " " + c.column);
    }
  }
  // The printed probability of a reverse load meets the grade of service.
  EXPECT_LE(NumberIn(Answer({"reverse", "erlang-c", "--t", "5", "--target", "0.2", "--circuits",
                             "1000000000"}),
                     "p_delay_beyond"),
            0.2);
  EXPECT_LE(NumberIn(Answer({"reverse", "erlang-b", "--gos", "1e-300", "--circuits", "500000000"}),
                     "blocking"),
            1e-300);
  // A circuit carries at most 1 Erlang, the circuits at most the load.
  const Record one = Answer(
      {"blocking", "engset", "--sources", "1000000", "--erlangs", "999999.999", "--circuits", "1"});
  EXPECT_LE(NumberIn(one, "carried_load"), 1);
  const Record tiny = Answer({"blocking", "erlang-b", "--erlangs", "0.001", "--circuits", "1e-16"});
  EXPECT_LE(NumberIn(tiny, "blocking"), 1);
  EXPECT_GT(NumberIn(tiny, "carried_load"), 0);
  const CliRun table = RunCli({"table", "erlang-b", "--erlangs", "1e9", "--gos", "0.01",
                               "--circuits", "5879460:5879463", "--format", "csv"});
  const std::vector<Record> rows = CsvRecords(table.out);
  ASSERT_EQ(rows.size(), 4u) << table.out;
  for (const Record& row : rows) {
    // A (B(x - 1) - B(x)) = 0.99999999898813663 in 50 digits at x = 5879460.
    ExpectRelative(NumberIn(row, "carried_by_circuit"), 0.99999999898813663, 1e-12,
                   "carried_by_circuit");
    EXPECT_LE(NumberIn(row, "carried_by_circuit"), 1);
  }
}

}  // namespace
}  // namespace zx
