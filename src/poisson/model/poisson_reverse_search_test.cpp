/*
 * Checks the reverse calculation at two levels: the pass test for one load at one circuit count,
 * and the search that applies it to many loads. The pass cases pin the exact edge where blocking
 * equals gos, and the search cases pin the answers on the load grid and the circuit counts that
 * are refused or overflow.
 */
#include "poisson/model/poisson_reverse_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "fault/run_time_fault.h"
#include "poisson/model/poisson_meets_gos.h"
#include "poisson/model/poisson_walk.h"

namespace zx {
namespace {

TEST(PoissonReverseSearch, LargestLoadOnTheGrid) {
  struct Case {
    double gos, circuits, load;
  } cases[] = {
      {0.01, 5, 1.279}, {0.01, 10, 4.130}, {0.001, 20, 8.958},
      {0.05, 1, 0.051}, {0.0001, 1, 0},  // every stage fails at its second candidate
  };
  for (const Case& c : cases) {
    // The tolerance is far below the 0.001 grid step, so a neighbouring grid load would fail the
    // check.
    EXPECT_NEAR(PoissonReverseSearch(c.gos, c.circuits), c.load, 1e-9)
        << "gos " << c.gos << " circuits " << c.circuits;
  }
}

TEST(PoissonMeetsGos, OneCircuitPassesExactlyWhenOneMinusEToTheMinusLoadIsWithinGos) {
  struct Case {
    double load;
    bool passes;
  } cases[] = {{0.051, true}, {0.052, false}, {0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(PoissonMeetsGos(c.load, 0.05, 1), c.passes) << "load " << c.load;
    // One circuit blocks when at least one call is present, probability 1 - e^-load: about 0.0497
    // at 0.051 and 0.0507 at 0.052, on either side of 0.05.
    EXPECT_EQ(1 - std::exp(-c.load) <= 0.05, c.passes) << "load " << c.load;
  }
}

TEST(PoissonMeetsGos, BlockingEqualToGosPasses) {
  // The blocking of 3 circuits offered 2 Erlangs, as the walk computes it.
  PoissonWalk walk = PoissonWalkStart(2);
  // Each count on the way is evaluated too, because an evaluation takes its blocking from the
  // cumulative value left by the one before.
  for (int n = 0; n < 3; ++n) {
    PoissonWalkEvaluate(walk);
    PoissonWalkAdvance(walk);
  }
  PoissonWalkEvaluate(walk);
  const double blocking = walk.blocking;
  EXPECT_TRUE(PoissonMeetsGos(2, blocking, 3));
  EXPECT_FALSE(PoissonMeetsGos(2, std::nextafter(blocking, 0.0), 3));
}

TEST(PoissonMeetsGos, ComparesOnlyAtTheCountAsked) {
  struct Case {
    double load, gos, circuits;
    bool passes;
  } cases[] = {
      // 1 Erlang needs 5 circuits at 0.01.
      {1, 0.01, 4, false},
      {1, 0.01, 5, true},
      {1, 0.01, 60, true},
      {1, 0.01, 1e15, true},
      {1, 0.01, 5.5, false},  // a count the walk never reaches
      // Past 15 circuits the blocking of 0.5 Erlangs stays at its residue of
      // 2^-52 for good, however far the count.
      {0.5, 1e-17, 1e15, false},
      {0.5, 2.3e-16, 1e15, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PoissonMeetsGos(c.load, c.gos, c.circuits), c.passes)
        << "load " << c.load << " gos " << c.gos << " circuits " << c.circuits;
  }
}

TEST(PoissonReverseSearch, OverflowsWhereSevenHundredErlangsPass) {
  struct Case {
    double gos, lastAnswered;
  } cases[] = {{0.01, 762}, {0.001, 783}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gos " << c.gos);
    EXPECT_LT(PoissonReverseSearch(c.gos, c.lastAnswered), 700);
    // 700 Erlangs meet 0.01 from 763 circuits on, so at that count the search passes 700 and tries
    // a higher load whose exponential overflows.
    EXPECT_THROW(PoissonReverseSearch(c.gos, c.lastAnswered + 1), ArithmeticFault);
  }
  EXPECT_THROW(PoissonReverseSearch(0.01, 1e15), ArithmeticFault);
}

TEST(PoissonReverseSearch, TakesWholeCircuitCountsOnly) {
  for (double circuits : {10.5, 0.5, 0.0, -3.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(PoissonReverseSearch(0.01, circuits), std::invalid_argument) << circuits;
  }
}

}  // namespace
}  // namespace zx
