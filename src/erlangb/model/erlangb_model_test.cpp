/*
 * Checks the Erlang B walk and what is built on it: the forward answer, the circuit table, the
 * pass test and the reverse search. Expected figures are either small fractions that can be worked
 * by hand or rounded decimals compared within half a unit of a late digit. Other tests compare two
 * routes to the same result, such as the table's last row against the forward answer. Ties,
 * overflow limits and refused inputs have cases of their own, because there a changed comparison
 * would show first.
 */
#include "erlangb/model/erlangb_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "fault/run_time_fault.h"

namespace zx {
namespace {

// With 3 Erlangs the term is 3 x 1 / 1 = 3, the sum 1 + 3 = 4 and the blocking 3 / 4. A double
// holds these values exactly, so plain equality is enough.
TEST(ErlangBWalk, FirstStepIsLoadOverOnePlusLoad) {
  ErlangBWalk walk = ErlangBWalkStart(3);
  EXPECT_EQ(walk.circuits, 0);
  EXPECT_EQ(walk.blocking, 1);
  EXPECT_EQ(walk.lostLoad, 3);
  EXPECT_EQ(walk.carriedLoad, 0);
  ErlangBWalkStep(walk);
  EXPECT_EQ(walk.circuits, 1);
  EXPECT_EQ(walk.term, 3);
  EXPECT_EQ(walk.partialSum, 4);
  EXPECT_EQ(walk.blocking, 0.75);
  EXPECT_EQ(walk.offeredToCircuit, 3);
  EXPECT_EQ(walk.carriedLoad, 0.75);
  EXPECT_EQ(walk.carriedByCircuit, 0.75);
}

// For 0.5 Erlangs, one circuit blocks 0.5 / 1.5 = 1/3 and two block 0.125 / 1.625 = 1/13, the
// first value within 0.1.
TEST(ErlangBCircuitsNeeded, AnswersWithCarriedLoadAndBlocking) {
  struct Case {
    double load, gos, circuits, blocking, carriedLoad;
  } cases[] = {
      {1, 0.5, 1, 0.5, 0.5},  // a blocking equal to the grade of service meets it
      {2, 0.01, 7, 0.0034409, 1.9931183},
      {5, 0.01, 11, 0.0082874, 4.9585632},
      {10, 0.01, 18, 0.0071424, 9.9285756},
      {100, 0.01, 117, 0.0097901, 99.0209929},
      {0.5, 0.1, 2, 1.0 / 13, 0.5 * 12 / 13},
      {700, 0.001, 763, 0.0009281, 699.3503207},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos);
    const ForwardResult answer = ErlangBCircuitsNeeded(c.load, c.gos);
    EXPECT_EQ(answer.circuits, c.circuits);
    EXPECT_NEAR(answer.blocking, c.blocking, 5e-8);
    EXPECT_NEAR(answer.carriedLoad, c.carriedLoad, 5e-7);
  }
}

// The largest load that still works at each grade of service, to two decimals:
// a load 0.005 below it is answered, one 0.005 above overflows.
TEST(ErlangBCircuitsNeeded, OverflowsJustAboveTheLargestWorkingLoad) {
  // The partial sum grows towards e^A, which leaves the double range near A = 709.78. A looser
  // grade stops the walk after fewer terms, so its largest load is higher.
  struct Case {
    double gos, largestLoad;
  } cases[] = {{0.001, 709.79}, {0.01, 709.94}, {0.05, 711.25},
               {0.1, 714.44},   {0.2, 726.91},  {0.5, 841.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gos " << c.gos);
    EXPECT_NO_THROW(ErlangBCircuitsNeeded(c.largestLoad - 0.005, c.gos));
    EXPECT_THROW(ErlangBCircuitsNeeded(c.largestLoad + 0.005, c.gos), ArithmeticFault);
  }
}

TEST(ErlangBCircuitsNeeded, RefusesGradesOfServiceOutsideZeroToOne) {
  // NaN is refused because the range check is written as a negated condition, which a failed
  // comparison makes true.
  for (double gos : {0.0, -0.01, 1.0, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(ErlangBCircuitsNeeded(5, gos), std::invalid_argument) << gos;
  }
  EXPECT_THROW(ErlangBCircuitsNeeded(0, 0.01), std::invalid_argument);
}

struct Row {
  double circuits, offeredToCircuit, carriedByCircuit, carriedLoad, blocking;
};

// Copies each row, because Row() returns a reference to the walk that the following Next()
// overwrites.
std::vector<ErlangBWalk> TableRows(double load, double gos) {
  std::vector<ErlangBWalk> rows;
  ErlangBTableWalk table(load, gos);
  while (table.Next()) rows.push_back(table.Row());
  return rows;
}

void ExpectRows(const std::vector<ErlangBWalk>& rows, const std::vector<Row>& expected,
                double tolerance) {
  // A size mismatch leaves this helper before the loop can index past the shorter vector; the
  // calling test still carries on.
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    EXPECT_EQ(rows[i].circuits, expected[i].circuits);
    EXPECT_NEAR(rows[i].offeredToCircuit, expected[i].offeredToCircuit, tolerance);
    EXPECT_NEAR(rows[i].carriedByCircuit, expected[i].carriedByCircuit, tolerance);
    EXPECT_NEAR(rows[i].carriedLoad, expected[i].carriedLoad, tolerance);
    EXPECT_NEAR(rows[i].blocking, expected[i].blocking, tolerance);
  }
}

// In row 2 the term is 2 x 2 / 2 = 2 and the sum 5, so the blocking is 0.4. Circuit 2 is offered
// the 1.33333 lost by circuit 1, loses 0.8 and carries 0.53333.
TEST(ErlangBTableWalk, TwoErlangsDownToOnePercent) {
  ExpectRows(TableRows(2, 0.01),
             {{1, 2, 0.66667, 0.66667, 0.66667},
              {2, 1.33333, 0.53333, 1.2, 0.4},
              {3, 0.8, 0.37895, 1.57895, 0.21053},
              {4, 0.42105, 0.23058, 1.80952, 0.09524},
              {5, 0.19048, 0.11708, 1.92661, 0.0367},
              {6, 0.07339, 0.04923, 1.97583, 0.01208},
              {7, 0.02417, 0.01729, 1.99312, 0.00344}},
             5e-6);
}

TEST(ErlangBTableWalk, RowWithBlockingEqualToTheLimitIsFollowedByOneMore) {
  const std::vector<ErlangBWalk> rows = TableRows(1, 0.5);
  ExpectRows(rows, {{1, 1, 0.5, 0.5, 0.5}, {2, 0.5, 0.3, 0.8, 0.2}}, 1e-15);
  EXPECT_EQ(rows[0].blocking, 0.5);  // exactly: the tie the strict end test skips
}

TEST(ErlangBTableWalk, LastRowIsTheForwardAnswerAndCircuitLoadsAddUp) {
  // The forward answer stops at a blocking equal to the grade while the table goes one row
  // further, so these cases must avoid exact ties. 1 Erlang at 0.5 would give 1 circuit against 2
  // rows.
  struct Case {
    double load, gos;
  } cases[] = {{0.5, 0.1}, {2, 0.01}, {5, 0.01}, {10, 0.01}, {100, 0.01}, {700, 0.001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos);
    const std::vector<ErlangBWalk> rows = TableRows(c.load, c.gos);
    const ForwardResult answer = ErlangBCircuitsNeeded(c.load, c.gos);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().circuits, answer.circuits);
    EXPECT_EQ(rows.back().blocking, answer.blocking);
    EXPECT_EQ(rows.back().carriedLoad, answer.carriedLoad);
    double carried = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].circuits, static_cast<double>(i + 1));
      EXPECT_EQ(rows[i].offeredToCircuit, i == 0 ? c.load : rows[i - 1].lostLoad);
      carried += rows[i].carriedByCircuit;
    }
    // Each circuit carries the previous lost load less its own, so the sum collapses to the
    // offered load less the last lost load. Only rounding separates the two figures.
    EXPECT_NEAR(carried, rows.back().carriedLoad, 1e-9 * c.load);
  }
}

// Next() tests the current row before stepping, so a call after the end leaves that row in place.
TEST(ErlangBTableWalk, StaysEndedOnceComplete) {
  ErlangBTableWalk table(1, 0.5);
  int rows = 0;
  while (table.Next()) ++rows;
  EXPECT_EQ(rows, 2);
  EXPECT_FALSE(table.Next());
  EXPECT_EQ(table.Row().circuits, 2);
}

// The constructor throws before a row is pulled. With a limit of 0 the strict end test would fail
// even once the blocking had underflowed to 0.
TEST(ErlangBTableWalk, RefusesInputsItCouldNeverFinish) {
  struct Case {
    double load, gos;
  } cases[] = {{1, 0},   {1, -0.1}, {1, 1}, {1, std::numeric_limits<double>::quiet_NaN()},
               {0, 0.1}, {-1, 0.1}};
  for (const Case& c : cases) {
    EXPECT_THROW(ErlangBTableWalk(c.load, c.gos), std::invalid_argument)
        << "load " << c.load << " gos " << c.gos;
  }
}

TEST(ErlangBReverseSearch, LargestLoadOnTheGrid) {
  struct Case {
    double gos, circuits, load;
  } cases[] = {
      {0.01, 10, 4.461},  {0.01, 5, 1.360},     {0.001, 20, 9.411},
      {0.02, 30, 21.931}, {0.01, 100, 84.064},  {0.05, 1, 0.052},
      {0.01, 1, 0.010},   {0.995, 10, 999.999},  // every candidate up to the ceiling passes
  };
  // The tolerance is far below the 0.001 grid step, so a neighbouring grid load fails. For one
  // circuit at 0.05 the bound is 0.05 / 0.95 = 0.0526, giving 0.052.
  for (const Case& c : cases) {
    EXPECT_NEAR(ErlangBReverseSearch(c.gos, c.circuits), c.load, 1e-9)
        << "gos " << c.gos << " circuits " << c.circuits;
  }
}

TEST(ErlangBMeetsGos, OneCircuitPassesExactlyWhenLoadOverOnePlusLoadIsWithinGos) {
  struct Case {
    double load, gos;
    bool passes;
  } cases[] = {
      {1, 0.5, true},  // blocking exactly 0.5: equal meets it
      {1.0000001, 0.5, false}, {0.052, 0.05, true},
      {0.053, 0.05, false},    {0, 0.01, true},  // no load, no blocking
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErlangBMeetsGos(c.load, c.gos, 1), c.passes) << "load " << c.load;
    // Checks the expected flag itself against the closed form for one circuit.
    EXPECT_EQ(c.load / (1 + c.load) <= c.gos, c.passes) << "load " << c.load;
  }
}

TEST(ErlangBMeetsGos, ComparesOnlyAtTheCountAsked) {
  // 5 Erlangs need 11 circuits at 0.01: fewer fail, more pass.
  struct Case {
    double circuits;
    bool passes;
  } cases[] = {{10, false}, {11, true}, {12, true}, {400, true}, {1e15, true}, {11.5, false}};
  // At 5 Erlangs the term underflows well before 400 circuits, so 400 and 1e15 both pass through
  // the early exit. The count 11.5 fails once the walk reaches 12.
  for (const Case& c : cases) {
    EXPECT_EQ(ErlangBMeetsGos(5, 0.01, c.circuits), c.passes) << "circuits " << c.circuits;
  }
}

TEST(ErlangBReverseSearch, OverflowsWhereSevenHundredErlangsPass) {
  struct Case {
    double gos, lastAnswered;
  } cases[] = {{0.01, 727}, {0.001, 762}, {0.05, 679}, {0.1, 638}};
  // These limits agree with the forward answer: 700 Erlangs at 0.001 need 763 circuits, so 762 is
  // the last count answered.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gos " << c.gos);
    EXPECT_LT(ErlangBReverseSearch(c.gos, c.lastAnswered), 700);
    EXPECT_THROW(ErlangBReverseSearch(c.gos, c.lastAnswered + 1), ArithmeticFault);
  }
  // However large the count, the search reaches the overflow rather than
  // walking each candidate all the way up.
  EXPECT_THROW(ErlangBReverseSearch(0.01, 1e15), ArithmeticFault);
}

TEST(ErlangBReverseSearch, TakesWholeCircuitCountsOnly) {
  // ErlangBMeetsGos would merely return false for the finite counts here, so their exception
  // depends on the whole-count check made before the search.
  for (double circuits : {10.5, 0.5, 0.0, -3.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(ErlangBReverseSearch(0.01, circuits), std::invalid_argument) << circuits;
  }
  // The count is never reached by the walk, so no load at all passes for it.
  EXPECT_FALSE(ErlangBMeetsGos(0, 0.01, 10.5));
}

}  // namespace
}  // namespace zx
