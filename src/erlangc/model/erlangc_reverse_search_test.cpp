#include "erlangc/model/erlangc_reverse_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "erlangc/model/erlangc_meets_target.h"
#include "erlangc/model/erlangc_walk.h"
#include "fault/run_time_fault.h"

namespace zx {
namespace {

TEST(ErlangCReverseSearch, LargestLoadOnTheGrid) {
  struct Case {
    double t, target, circuits, load;
  } cases[] = {
      {0.1, 0.05, 10, 5.702},
      {0, 0.2, 5, 2.847},  // t = 0: the target is the probability of delay itself
      {0.5, 0.1, 20, 17.173},
      {1, 0.01, 3, 0.941},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ErlangCReverseSearch(c.t, c.target, c.circuits), c.load, 1e-9)
        << "t " << c.t << " target " << c.target << " circuits " << c.circuits;
  }
}

TEST(ErlangCMeetsTarget, ReportsTheCountItDecidedAt) {
  struct Case {
    double load, circuits;
    bool passed;
    double decidedAt;
  } cases[] = {
      {2, 5, true, 5},       {4.9, 5, false, 6},  // walked one past the count
      {5.5, 3, false, 6},     // a load above the count: the first whole count above it
      {5, 5, false, 6},       // a load equal to the count has no row there
      {2, 5.5, false, 6},     // a count the walk never reaches
      {2, 1e15, true, 1e15},  // the term underflows long before: decided without walking
  };
  for (const Case& c : cases) {
    const ErlangCVerdict verdict = ErlangCMeetsTarget(c.load, 0.1, 0.5, c.circuits);
    EXPECT_EQ(verdict.passed, c.passed) << "load " << c.load << " circuits " << c.circuits;
    EXPECT_EQ(verdict.circuits, c.decidedAt) << "load " << c.load << " circuits " << c.circuits;
  }
}

TEST(ErlangCMeetsTarget, DelayEqualToTheTargetPasses) {
  ErlangCWalk walk = ErlangCWalkStart(3.7);
  while (walk.circuits < 6) ErlangCWalkAdvance(walk);
  const double delayBeyond = ErlangCWalkEvaluate(walk, 0.3).delayBeyond[0];
  EXPECT_TRUE(ErlangCMeetsTarget(3.7, 0.3, delayBeyond, 6).passed);
  EXPECT_FALSE(ErlangCMeetsTarget(3.7, 0.3, std::nextafter(delayBeyond, 0.0), 6).passed);
}

TEST(ErlangCReverseSearch, OverflowsWhereSevenHundredErlangsPass) {
  EXPECT_NEAR(ErlangCReverseSearch(0.5, 0.1, 700), 695.8, 1e-9);
  EXPECT_NEAR(ErlangCReverseSearch(0.5, 0.1, 704), 699.799, 1e-9);
  EXPECT_FALSE(ErlangCMeetsTarget(700, 0.5, 0.1, 704).passed);
  EXPECT_TRUE(ErlangCMeetsTarget(700, 0.5, 0.1, 705).passed);
  EXPECT_THROW(ErlangCReverseSearch(0.5, 0.1, 705), ArithmeticFault);
  EXPECT_THROW(ErlangCReverseSearch(0.5, 0.1, 1e15), ArithmeticFault);
}

TEST(ErlangCReverseSearch, TakesWholeCircuitCountsOnly) {
  for (double circuits : {10.5, 0.5, 0.0, -3.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(ErlangCReverseSearch(0.1, 0.05, circuits), std::invalid_argument) << circuits;
  }
}

}  // namespace
}  // namespace zx
