/*
 * Checks the Erlang C model from the single walk step up to the reverse search. The lower tests
 * step a walk by hand or pull whole tables from it; the upper ones ask the pass test and the
 * search for a verdict or a load. All of them rest on the same walk arithmetic, so a change there
 * shows up at several levels. Expected values are rounded decimals held to a tolerance, or exact
 * values where the arithmetic must agree to the last bit.
 */
#include "erlangc/model/erlangc_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "fault/run_time_fault.h"

namespace zx {
namespace {

// The list must fit in TValues::kMax slots. The table evaluation goes through all of those slots
// and never reads count, so slots left at 0 give a delayBeyond of 0.
TValues Thresholds(std::initializer_list<double> ts) {
  TValues values;
  for (double t : ts) values.t[values.count++] = t;
  return values;
}

// Row() refers to storage that the following Next() overwrites, so each row is copied into the
// vector before the table moves on.
std::vector<ErlangCRow> TableRows(double load, const TValues& thresholds) {
  std::vector<ErlangCRow> rows;
  ErlangCTableWalk table(load, thresholds);
  while (table.Next()) rows.push_back(table.Row());
  return rows;
}

TEST(ErlangCTableWalk, TwoErlangsWithThreeThresholds) {
  // At 3 circuits the walk holds a term of 2 and a sum of 5, so X = 2/3 x 2 x 3 = 4 and the
  // probability of delay is 4 / (4 + 5) = 4/9.
  const std::vector<ErlangCRow> rows = TableRows(2, Thresholds({0.1, 0.2, 0.5}));
  struct Case {
    double circuits, delayProbability, allCallsDelay, delayedCallsDelay, beyond[3];
  } cases[] = {
      {3, 4.0 / 9, 4.0 / 9, 1, {0.40215, 0.36388, 0.26957}},
      {4, 0.17391, 0.08696, 0.5, {0.14239, 0.11658, 0.06398}},
      {5, 0.05970, 0.01990, 1.0 / 3, {0.04423, 0.03276, 0.01332}},
      {6, 0.01802, 0.00450, 0.25, {0.01208, 0.00810, 0.00244}},
      {7, 0.00481, 0.00096, 0.2, {0.00292, 0.00177, 0.00039}},
      {8, 0.00115, 0.00019, 1.0 / 6, {0.00063, 0.00035, 0.00006}},
      {9, 0.00025, 0.00004, 1.0 / 7, {0.00012, 0.00006, 0.00001}},
  };
  // Stops the test on a mismatch, because the loop indexes cases by row.
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << c.circuits << " circuits");
    EXPECT_EQ(rows[i].circuits, c.circuits);
    EXPECT_NEAR(rows[i].delayProbability, c.delayProbability, 5e-6);
    EXPECT_NEAR(rows[i].allCallsDelay, c.allCallsDelay, 5e-6);
    // The expected 1 / (N - A) is an exact fraction, so it is held far tighter than the figures
    // rounded to five decimals.
    EXPECT_NEAR(rows[i].delayedCallsDelay, c.delayedCallsDelay, 1e-12);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(rows[i].delayBeyond[k], c.beyond[k], 5e-6) << k;
    for (int k = 3; k < TValues::kMax; ++k) EXPECT_EQ(rows[i].delayBeyond[k], 0) << k;
  }
  EXPECT_LT(rows.back().delayProbability, 0.001);
  EXPECT_GE(rows[rows.size() - 2].delayProbability, 0.001);
}

TEST(ErlangCTableWalk, FirstRowIsTheSmallestWholeCountAboveTheLoad) {
  struct Case {
    double load, firstCircuits, delayProbability, delayedCallsDelay;
  } cases[] = {
      {0.5, 1, 0.5, 2},    // for one circuit the probability of delay is the load
      {5, 6, 0.58752, 1},  // 5 circuits equal the load and give no row
      {5.9995, 6, 0.99977, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load);
    ErlangCTableWalk table(c.load, Thresholds({0.5}));
    ASSERT_TRUE(table.Next());
    EXPECT_EQ(table.Row().circuits, c.firstCircuits);
    EXPECT_NEAR(table.Row().delayProbability, c.delayProbability, 5e-6);
    // The tolerance is relative because the expected delays run from 1 to 2000; the latter is 1 /
    // (6 - 5.9995).
    EXPECT_NEAR(table.Row().delayedCallsDelay, c.delayedCallsDelay, 1e-6 * c.delayedCallsDelay);
  }
}

TEST(ErlangCTableWalk, SevenHundredAndSixErlangsGiveTheWholeTable) {
  const std::vector<ErlangCRow> rows = TableRows(706, Thresholds({9.999}));
  ASSERT_EQ(rows.size(), 85u);
  EXPECT_EQ(rows.front().circuits, 707);
  EXPECT_EQ(rows.back().circuits, 791);
  // t x (N - A) reaches 850 there: the exponential is beyond the double range,
  // the probability it is divided into underflows to 0.
  EXPECT_EQ(rows.back().delayBeyond[0], 0);
}

TEST(ErlangCTableWalk, SevenHundredAndEightErlangsFaultAtTheFirstRow) {
  EXPECT_THROW(ErlangCTableWalk(708, Thresholds({0.5})).Next(), ArithmeticFault);
  // The walk itself gets to 709 circuits; the first row's X overflows.
  ErlangCWalk walk = ErlangCWalkStart(708);
  while (walk.circuits < 709) ErlangCWalkAdvance(walk);
  // X is 708 x termBelow here, about e^710.4, while a double ends near e^709.8. For 706 Erlangs it
  // is about e^708.4 and still fits.
  EXPECT_THROW(ErlangCWalkEvaluate(walk, Thresholds({0.5})), ArithmeticFault);
}

TEST(ErlangCWalk, EvaluatesOnlyAboveTheLoad) {
  ErlangCWalk walk = ErlangCWalkStart(2);
  ErlangCWalkAdvance(walk);
  EXPECT_EQ(walk.circuits, 2);
  EXPECT_EQ(walk.termBelow, 2);
  EXPECT_EQ(walk.sumBelow, 3);
  EXPECT_THROW(ErlangCWalkEvaluate(walk, 0.5), std::invalid_argument);
}

TEST(ErlangCWalk, SingleThresholdOfZeroGivesTheProbabilityOfDelay) {
  ErlangCWalk walk = ErlangCWalkStart(2);
  ErlangCWalkAdvance(walk);
  ErlangCWalkAdvance(walk);
  // The exponential of 0 is 1, so the division leaves the probability unchanged and exact equality
  // can be asked for.
  EXPECT_EQ(ErlangCWalkEvaluate(walk, 0.0).delayBeyond[0], 4.0 / 9);
  // In a threshold list a 0 marks a threshold not entered.
  EXPECT_EQ(ErlangCWalkEvaluate(walk, TValues{}).delayBeyond[0], 0);
}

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
    // The tolerance is far below the 0.001 grid step, so a neighbouring grid load fails.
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
    // With 2 Erlangs the term reaches 0 a little above 200 circuits, which settles the count of
    // 1e15 there.
    const ErlangCVerdict verdict = ErlangCMeetsTarget(c.load, 0.1, 0.5, c.circuits);
    EXPECT_EQ(verdict.passed, c.passed) << "load " << c.load << " circuits " << c.circuits;
    EXPECT_EQ(verdict.circuits, c.decidedAt) << "load " << c.load << " circuits " << c.circuits;
  }
}

TEST(ErlangCMeetsTarget, DelayEqualToTheTargetPasses) {
  ErlangCWalk walk = ErlangCWalkStart(3.7);
  while (walk.circuits < 6) ErlangCWalkAdvance(walk);
  // The pass test repeats these same steps from 1 circuit, so its value matches bit for bit and
  // the next double below must fail.
  const double delayBeyond = ErlangCWalkEvaluate(walk, 0.3).delayBeyond[0];
  EXPECT_TRUE(ErlangCMeetsTarget(3.7, 0.3, delayBeyond, 6).passed);
  EXPECT_FALSE(ErlangCMeetsTarget(3.7, 0.3, std::nextafter(delayBeyond, 0.0), 6).passed);
}

TEST(ErlangCReverseSearch, OverflowsWhereSevenHundredErlangsPass) {
  EXPECT_NEAR(ErlangCReverseSearch(0.5, 0.1, 700), 695.8, 1e-9);
  EXPECT_NEAR(ErlangCReverseSearch(0.5, 0.1, 704), 699.799, 1e-9);
  EXPECT_FALSE(ErlangCMeetsTarget(700, 0.5, 0.1, 704).passed);
  // Five circuits above the load, the exponential factor alone is e^-2.5, about 0.082, already
  // under the target.
  EXPECT_TRUE(ErlangCMeetsTarget(700, 0.5, 0.1, 705).passed);
  EXPECT_THROW(ErlangCReverseSearch(0.5, 0.1, 705), ArithmeticFault);
  // Passing loads are decided once their term underflows, so the huge count costs no long walk
  // before 800 Erlangs overflow.
  EXPECT_THROW(ErlangCReverseSearch(0.5, 0.1, 1e15), ArithmeticFault);
}

TEST(ErlangCReverseSearch, TakesWholeCircuitCountsOnly) {
  for (double circuits : {10.5, 0.5, 0.0, -3.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
    // The count is checked before any load is tried, unlike ErlangCMeetsTarget, which accepts 5.5
    // and fails the load.
    EXPECT_THROW(ErlangCReverseSearch(0.1, 0.05, circuits), std::invalid_argument) << circuits;
  }
}

}  // namespace
}  // namespace zx
