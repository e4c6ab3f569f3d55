/*
 * Pins down the walk one step at a time, then the forward answer that repeats that step until the
 * blocking is low enough. Expected figures cover small to large loads, including a tie with the
 * grade of service. The remaining tests fix the two ways a call can fail: overflow on heavy loads
 * and refusal of arguments out of range.
 */
#include "erlangb/model/erlangb_circuits_needed.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "erlangb/model/erlangb_walk.h"
#include "fault/run_time_fault.h"

namespace zx {
namespace {

TEST(ErlangBWalk, FirstStepIsLoadOverOnePlusLoad) {
  ErlangBWalk walk = ErlangBWalkStart(3);
  EXPECT_EQ(walk.circuits, 0);
  EXPECT_EQ(walk.blocking, 1);
  EXPECT_EQ(walk.lostLoad, 3);
  EXPECT_EQ(walk.carriedLoad, 0);
  ErlangBWalkStep(walk);
  EXPECT_EQ(walk.circuits, 1);
  // From term 1 and sum 1, the step gives 3 x 1 / 1 = 3, then 3 + 1 = 4, then 3 / 4 = 0.75. These
  // values are exact in binary, so plain equality is right here.
  EXPECT_EQ(walk.term, 3);
  EXPECT_EQ(walk.partialSum, 4);
  EXPECT_EQ(walk.blocking, 0.75);
  EXPECT_EQ(walk.offeredToCircuit, 3);
  EXPECT_EQ(walk.carriedLoad, 0.75);
  EXPECT_EQ(walk.carriedByCircuit, 0.75);
}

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
    // Half a unit in the seventh decimal, the last one written in the table above.
    EXPECT_NEAR(answer.blocking, c.blocking, 5e-8);
    EXPECT_NEAR(answer.carriedLoad, c.carriedLoad, 5e-7);
  }
}

// The largest load that still works at each grade of service, to two decimals:
// a load 0.005 below it is answered, one 0.005 above overflows.
TEST(ErlangBCircuitsNeeded, OverflowsJustAboveTheLargestWorkingLoad) {
  // A looser grade of service ends the walk at fewer circuits, before the partial sum has grown as
  // far, so the largest load rises with gos.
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
  // NaN fails both comparisons in the range check, which is written so that a failed comparison
  // refuses the value.
  for (double gos : {0.0, -0.01, 1.0, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(ErlangBCircuitsNeeded(5, gos), std::invalid_argument) << gos;
  }
  EXPECT_THROW(ErlangBCircuitsNeeded(0, 0.01), std::invalid_argument);
}

}  // namespace
}  // namespace zx
