// The rows of the engine's table of models: each row's functions are its
// model's (against the check values of the models and a 50-digit reference),
// its probability is the result of its probability column, its inverses
// invert it, and its own parameters refuse what their rules say.

#include "engine/model_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/arguments.h"
#include "engine/test_reference.h"

namespace zx::engine {
namespace {

namespace ref = reference;

// The name goes into the failure text because a missing row is reported from here, not from the
// test that asked for it.
const EngineModel& Row(std::string_view name) {
  const EngineModel* row = FindEngineModel(name);
  EXPECT_NE(row, nullptr) << name;
  return *row;
}

// The tests further down call a row's functions and look up its columns without checking first, so
// the conditions they rely on are held here for each row, under a trace that names the row at
// fault.
TEST(ModelTable, RowsAreWholeAndNamedOnce) {
  std::set<std::string_view> names;
  for (const EngineModel& row : EngineModels()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second);
    // This compares addresses, not contents: the lookup must hand back the table's own row, and
    // EngineModels must give the same storage on every call.
    EXPECT_EQ(FindEngineModel(row.name), &row);
    EXPECT_FALSE(row.title.empty());
    EXPECT_FALSE(row.summary.empty());
    EXPECT_FALSE(row.probabilityLabel.empty());
    EXPECT_FALSE(row.targetName.empty());
    // ModelValues and ModelResults are arrays of these fixed sizes, so a fourth parameter or a
    // seventh result would have no slot.
    EXPECT_LE(row.parameters.size(), kMostParameters);
    EXPECT_LE(row.results.size(), kMostResults);
    // EachRowIsItsModel turns the position of this name into an index into ModelResults, so the
    // name has to be found.
    EXPECT_NE(std::find(row.results.begin(), row.results.end(), row.probabilityColumn),
              row.results.end());
    EXPECT_NE(row.probability, nullptr);
    EXPECT_NE(row.serversNeeded, nullptr);
    EXPECT_NE(row.maxLoad, nullptr);
    EXPECT_NE(row.resultsAt, nullptr);
    EXPECT_NE(row.loadCeiling, nullptr);
    EXPECT_NE(row.serversCeiling, nullptr);
    // The calls of its trunk channels take bandwidth at the carried load.
    if (row.trunkChannels) {
      EXPECT_NE(std::find(row.results.begin(), row.results.end(), "carried_load"),
                row.results.end());
    }
    for (const ModelParameter& p : row.parameters) {
      EXPECT_NE(p.refusal, nullptr) << p.name;
      EXPECT_FALSE(p.help.empty()) << p.name;
      // An empty onlyFor is valid and ties the parameter to no single result; any other text must
      // match a result column exactly.
      if (!p.onlyFor.empty()) {
        EXPECT_NE(std::find(row.results.begin(), row.results.end(), p.onlyFor), row.results.end());
      }
    }
  }
  EXPECT_EQ(FindEngineModel("erlang-d"), nullptr);
}

// The check values of the models, in 60 digits, through each row.
TEST(ModelTable, EachRowIsItsModel) {
  // The parameters are written as a user gives them and go through ValuesGiven before use. The two
  // Erlang C rows check each other: with 46 servers and load 40, waiting beyond t = 20/240 has
  // probability 0.26579 * e^(-(46 - 40) * 20/240) = 0.26579 * 0.60653 = 0.16121, which is 1 -
  // 0.83879.
  struct Case {
    const char* model;
    ModelValues given;
    double servers;
    double load;
    double probability;
  } cases[] = {
      {"erlang-b", {}, 10, 10, 0.214582343107347},
      {"erlang-b", {}, 10.5, 10, 0.187955016358527},
      {"engset", {20}, 12, 8, 0.0239417973567452},
      {"extended-erlang-b", {50}, 25, 20, 0.0599317489347057},
      {"erlang-c", {0}, 46, 40, 0.265790675801855},
      {"erlang-c", {20.0 / 240}, 46, 40, 1 - 0.838789806060434},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ref::Describe(c.model, c.servers, c.load));
    const EngineModel& row = Row(c.model);
    const ModelValues values = ValuesGiven(row, c.given);
    const double p = row.probability(values, c.servers, c.load);
    // The tolerance is relative, and leaves room for the expected values being written to 15
    // significant digits.
    EXPECT_NEAR(p, c.probability, 1e-14 * c.probability);
    const ModelResults results = row.resultsAt(values, c.servers, c.load);
    const auto column = std::find(row.results.begin(), row.results.end(), row.probabilityColumn);
    // Equality is exact here: probability and resultsAt must reach the same double, so a chart and
    // a result column cannot differ in the last digit.
    EXPECT_EQ(results.at(static_cast<std::size_t>(column - row.results.begin())), p);
  }
  // Poisson against the reference, and the carried loads of the check values.
  const EngineModel& poisson = Row("poisson");
  EXPECT_TRUE(ref::Close(poisson.probability({}, 12, 8), ref::Poisson(12, 8), "poisson"));
  // The carried load is read by position, so putting another column first in the Engset row breaks
  // this check.
  EXPECT_NEAR(Row("engset").resultsAt(ValuesGiven(Row("engset"), ModelValues{20}), 12, 8)[0],
              7.88396816844845, 1e-13);
}

// Each row's sizing is the smallest count meeting the target, its real count
// and its largest load equal the target, and both meet it.
TEST(ModelTable, EachRowsInversesInvertIt) {
  // Entries match the rows by position, so a new or moved row needs its entry here in the same
  // place. Engset's 60 sources have to stay above the largest load below, 45, because loads from
  // the number of sources on have no value.
  const ModelValues given[] = {{}, {}, {60}, {30}, {0.1}};
  // An assertion that ends the test, since the loop would otherwise read past the end of given.
  ASSERT_EQ(std::size(given), EngineModels().size());
  for (std::size_t i = 0; i < EngineModels().size(); ++i) {
    const EngineModel& row = EngineModels()[i];
    SCOPED_TRACE(row.name);
    const ModelValues values = ValuesGiven(row, given[i]);
    for (const double target : {0.001, 0.01, 0.2}) {
      for (const double load : {2.5, 20.0, 45.0}) {
        // For Erlang B at load 2.5 and target 0.01 the answer is 7: six servers still lose 0.0282
        // of the calls, seven lose 0.00998.
        const Sizing whole = row.serversNeeded(values, load, target, ServerCount::kWhole);
        EXPECT_LE(whole.probability, target);
        EXPECT_NEAR(row.probability(values, whole.servers, load), whole.probability,
                    1e-12 * whole.probability);
        // An answer of 0 servers has no smaller count to compare with, and the probability is not
        // defined for -1.
        if (whole.servers >= 1) {
          EXPECT_GT(row.probability(values, whole.servers - 1, load), target);
        }
        if (row.fractional) {
          const Sizing real = row.serversNeeded(values, load, target, ServerCount::kFractional);
          EXPECT_NEAR(real.probability, target, 1e-11 * target);
          // The probability falls as servers are added, so the real count that just reaches the
          // target cannot exceed the whole count that meets it.
          EXPECT_LE(real.servers, whole.servers);
        }
      }
      const double servers = 30;
      // From the ceiling on no call is lost, so no load would bring the probability up to the
      // target and the equality below could not hold.
      if (servers >= row.serversCeiling(values)) continue;
      const double load = row.maxLoad(values, servers, target);
      EXPECT_NEAR(row.probability(values, servers, load), target, 1e-11 * target);
    }
  }
}

// The cases sit on both sides of each bound: 99.9 % is accepted and 100 % refused, which keeps the
// engine's retry share below 1. NAN has its own case because every ordered comparison with it is
// false, so a rule that only asks whether the value is too small or too large would let it
// through.
TEST(ModelTable, OwnParametersRefuseWhatTheirRulesSay) {
  struct Case {
    const char* model;
    double value;
    bool accepted;
  } cases[] = {
      {"engset", 1, true},
      {"engset", 20, true},
      {"engset", 20.5, false},
      {"engset", 0, false},
      {"engset", kMaxSources, true},
      {"engset", NAN, false},
      {"extended-erlang-b", 0, true},
      {"extended-erlang-b", 99.9, true},
      {"extended-erlang-b", 100, false},
      {"extended-erlang-b", -1, false},
      {"erlang-c", 0, true},
      {"erlang-c", 7.5, true},
      {"erlang-c", INFINITY, false},
      {"erlang-c", -0.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.value));
    // Only the first parameter of each row is tested, so a rule on a second one needs its own
    // cases.
    const ModelParameter& p = Row(c.model).parameters.front();
    EXPECT_EQ(p.refusal(c.value).empty(), c.accepted) << p.refusal(c.value);
  }
  // 50 / 100 is exact in binary, so plain equality is enough.
  EXPECT_EQ(ValuesGiven(Row("extended-erlang-b"), ModelValues{50})[0], 0.5);
  EXPECT_EQ(BoundText(kMaxLoad), "1e9");
  EXPECT_EQ(BoundText(1e6), "1e6");
  EXPECT_EQ(BoundText(2.5), "2.5");
}

}  // namespace
}  // namespace zx::engine
