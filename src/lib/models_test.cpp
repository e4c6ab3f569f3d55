/*
 * Checks the library's models through their public interface, against the engine's table and
 * against fixed numbers. The tests cover the mapping of rows to models, the answers, the refusals
 * with their exact texts, the exception types, an overloaded queue and the verbs. Refusals are
 * driven by a table of cases that feeds one of three calls, so a new rule usually needs just one
 * more row. The message texts are compared literally, and a change of wording in a rule therefore
 * shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/model_table.h"
#include "zephrolantimax/zephrolantimax.h"

namespace zephrolantimax {
namespace {

// The sizes are asserted before the loops, since a shorter list would otherwise be indexed past
// its end.
TEST(LibraryModels, EveryRowOfTheEnginesTableIsAModelInItsOrder) {
  const auto rows = zx::engine::EngineModels();
  ASSERT_EQ(Models().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Model& model = Models()[i];
    EXPECT_EQ(model.Name(), rows[i].name);
    // Compares addresses, not values: FindModel must return the very element of Models(), not a
    // copy.
    EXPECT_EQ(&FindModel(rows[i].name), &model);
    ASSERT_EQ(model.Parameters().size(), rows[i].parameters.size());
    for (std::size_t k = 0; k < rows[i].parameters.size(); ++k) {
      EXPECT_EQ(model.Parameters()[k].name, rows[i].parameters[k].name);
    }
    EXPECT_EQ(model.ResultNames().size(), rows[i].results.size());
    EXPECT_EQ(model.ProbabilityName(), rows[i].probabilityColumn);
  }
}

// The tolerances follow the size of the numbers: 1e-15 for probabilities below 1, 1e-13 for a
// value near 8.
TEST(LibraryModels, AnswersAreTheReferenceValues) {
  const Model& erlangB = FindModel("erlang-b");
  EXPECT_NEAR(erlangB.Probability(10, 10), 0.214582343107347, 1e-15);
  EXPECT_NEAR(erlangB.Probability(10.5, 10), 0.187955016358527, 1e-15);
  EXPECT_EQ(erlangB.ServersNeeded(2000, 0.01).servers, 2028);
  // The real count has no reference number of its own. It is put back into Probability, which must
  // return the target of 0.01 that it was sized for.
  const Sizing real = erlangB.ServersNeeded(2000, 0.01, {}, ServerCount::kFractional);
  EXPECT_NEAR(erlangB.Probability(real.servers, 2000), 0.01, 1e-14);
  const std::vector<double> sources = {20};
  const std::vector<double> engset = FindModel("engset").Results(12, 8, sources);
  ASSERT_EQ(engset.size(), 3U);
  EXPECT_NEAR(engset[0], 7.88396816844845, 1e-13);
  EXPECT_NEAR(engset[1], 0.0362599473598601, 1e-15);
  EXPECT_NEAR(engset[2], 0.0239417973567452, 1e-15);
  // Engset counts whole circuits whatever a sizing asks.
  const Sizing whole =
      FindModel("engset").ServersNeeded(8, 0.01, sources, ServerCount::kFractional);
  // Equal to its own floor means a whole number, although a fractional count was requested.
  EXPECT_EQ(whole.servers, std::floor(whole.servers));
  const std::vector<double> retry = {50};
  EXPECT_NEAR(FindModel("extended-erlang-b").Probability(25, 20, retry), 0.0599317489347057, 1e-15);
}

// Every refusal names its argument and states the limit.
TEST(LibraryModels, RefusedArgumentsThrowInvalidArgumentNamingThem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> none;
  const std::vector<double> halfSource = {2.5};
  const std::vector<double> twenty = {20};
  const std::vector<double> hundred = {100};
  // The meaning of first and second depends on verb. For verb 1 the row 10, -1 is a load of 10
  // with -1 circuits; for verb 2 the row 0.01, 0 is a target of 0.01 with 0 circuits.
  struct Case {
    const char* model;
    std::vector<double> parameters;
    double first;   // load, or the target of a reverse
    double second;  // target, or circuits
    int verb;       // 0 size, 1 probability, 2 max load
    const char* argument;
    const char* message;
  } cases[] = {
      {"erlang-b", none, 10, 1.5, 0, "gos",
       "gos: 1.5 is refused: must be greater than 0 and less than 1"},
      {"erlang-b", none, -1, 0.01, 0, "erlangs",
       "erlangs: -1 is refused: must be greater than 0 and at most 1e9"},
      {"erlang-b", none, nan, 0.01, 0, "erlangs",
       "erlangs: nan is refused: must be greater than 0 and at most 1e9"},
      {"erlang-b", none, 10, -1, 1, "circuits",
       "circuits: -1 is refused: must be at least 0 and at most 1e9"},
      {"erlang-b", none, 0.01, 0, 2, "circuits",
       "circuits: 0 is refused: must be greater than 0 and at most 1e9"},
      {"engset", halfSource, 1, 0.01, 0, "sources",
       "sources: 2.5 is refused: must be a whole number of sources, from 1 to 1e9"},
      {"engset", twenty, 1, 2.5, 1, "circuits",
       "circuits: 2.5 is refused: must be a whole number of circuits from 0 to 1e9"},
      {"extended-erlang-b", hundred, 10, 10, 1, "retry_percent",
       "retry_percent: 100 is refused: must be at least 0 and less than 100"},
      {"erlang-c",
       {-1},
       10,
       0.2,
       0,
       "t",
       "t: -1 is refused: must be a finite number of holding times, at least 0"},
      {"erlang-c", none, 10, 0.2, 0, "", "erlang-c takes 1 parameters (t), not 0"},
      {"erlang-b", {1}, 10, 0.2, 0, "", "erlang-b takes 0 parameters, not 1"},
      // Within the rule, below the engine's smallest grade of service.
      {"erlang-b", none, 10, 1e-310, 0, "",
       "the grade of service must lie between 0 and 1 (at least 1e-300)"},
  };
  // SCOPED_TRACE adds the expected message to a failure, which tells which row of the table it
  // came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Model& model = FindModel(c.model);
    try {
      if (c.verb == 0) model.ServersNeeded(c.first, c.second, c.parameters);
      if (c.verb == 1) model.Probability(c.second, c.first, c.parameters);
      if (c.verb == 2) model.MaxLoad(c.second, c.first, c.parameters);
      // Reached only when the call returned normally. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << "not refused";
    } catch (const InvalidArgument& refused) {
      EXPECT_STREQ(refused.what(), c.message);
      EXPECT_EQ(refused.Argument(), c.argument);
    }
  }
}

// The library's types must also be caught as the standard ones, so callers need not know them.
TEST(LibraryModels, ErrorsAreTheStandardOnes) {
  EXPECT_THROW(FindModel("erlang-x"), std::invalid_argument);
  EXPECT_THROW(FindModel("erlang-b").ServersNeeded(10, 0), std::invalid_argument);
  // A largest load beyond the bound on loads is not evaluated.
  EXPECT_THROW(FindModel("erlang-b").MaxLoad(1e9, 0.5), DomainError);
  EXPECT_THROW(FindModel("erlang-b").MaxLoad(1e9, 0.5), std::domain_error);
  // Neither 3 nor 1 is the number of erlang-b's results, so both spans must be refused: the length
  // has to match, not merely suffice.
  std::vector<double> three(3);
  EXPECT_THROW(FindModel("erlang-b").Results(10, 10, {}, three), std::invalid_argument);
  std::vector<double> one(1);
  EXPECT_THROW(FindModel("erlang-b").Results(10, 10, {}, one), InvalidArgument);
}

// A load of 11 on 10 servers grows the queue without limit. The results must still be returned,
// with a certain wait and an infinite entry, rather than raise an error.
TEST(LibraryModels, AnOverloadedQueueHasInfiniteDelays) {
  const std::vector<double> t = {0.5};
  const std::vector<double> results = FindModel("erlang-c").Results(10, 11, t);
  EXPECT_EQ(results[1], 1);  // p_wait
  EXPECT_TRUE(std::isinf(results[3]));
}

// Samples one verb that differs between two models and one that erlang-c does take, so a mapping
// that answered the same for every verb would fail.
TEST(LibraryModels, VerbsAreTheRowsOwn) {
  EXPECT_TRUE(FindModel("erlang-b").Takes(Verb::kTable));
  EXPECT_FALSE(FindModel("erlang-c").Takes(Verb::kTable));
  EXPECT_TRUE(FindModel("erlang-c").Takes(Verb::kPlot));
  EXPECT_FALSE(FindModel("engset").Fractional());
  EXPECT_TRUE(FindModel("engset").WholeServers());
}

}  // namespace
}  // namespace zephrolantimax
