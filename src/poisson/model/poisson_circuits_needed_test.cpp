/*
 * Tests the Poisson walk step by step, then the forward answer built on it, and finally the
 * largest load whose e^load still fits a double. The walk is used in its required rhythm: start,
 * evaluate, then advance before each further evaluation.
 */
#include "poisson/model/poisson_circuits_needed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault/run_time_fault.h"
#include "poisson/model/poisson_walk.h"

namespace zx {
namespace {

// With load 2, no circuits block everything; one circuit blocks 1 - e^-2, about 0.865, using the
// sum left by the evaluation before.
TEST(PoissonWalk, BlockingComesFromTheCumulativeValueOfTheCountBefore) {
  PoissonWalk walk = PoissonWalkStart(2);
  EXPECT_EQ(walk.expLoad, std::exp(2.0));
  PoissonWalkEvaluate(walk);
  EXPECT_EQ(walk.circuits, 0);
  EXPECT_EQ(walk.blocking, 1);
  EXPECT_EQ(walk.cumulativeBelow, 1 / std::exp(2.0));
  PoissonWalkAdvance(walk);
  EXPECT_EQ(walk.term, 2);
  EXPECT_EQ(walk.partialSum, 3);
  PoissonWalkEvaluate(walk);
  EXPECT_EQ(walk.circuits, 1);
  EXPECT_EQ(walk.blocking, 1 - 1 / std::exp(2.0));
  EXPECT_EQ(walk.lostLoad, walk.blocking * 2);
  EXPECT_EQ(walk.carriedLoad, 2 - walk.lostLoad);
}

// In the last case 0 circuits block 1 and one circuit blocks 1 - e^-0.5 = 0.393, which is within
// 0.5, so the answer is 1.
TEST(PoissonCircuitsNeeded, AnswersWithCarriedLoadAndBlocking) {
  struct Case {
    double load, gos, circuits, blocking, carriedLoad;
  } cases[] = {
      {1, 0.01, 5, 0.0036598, 0.9963402},
      {5, 0.01, 12, 0.0054531, 4.9727345},
      {10, 0.001, 22, 0.0006997, 9.9930035},
      {0.5, 0.5, 1, 0.3934693, 0.5 * (1 - 0.3934693)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos);
    const ForwardResult answer = PoissonCircuitsNeeded(c.load, c.gos);
    EXPECT_EQ(answer.circuits, c.circuits);
    EXPECT_NEAR(answer.blocking, c.blocking, 5e-8);
    EXPECT_NEAR(answer.carriedLoad, c.carriedLoad, 5e-7);
  }
}

// The largest double is about e^709.7827, so 709.78 passes and 709.79 overflows, whatever the
// grade of service.
TEST(PoissonCircuitsNeeded, WorksUpTo709Point78ErlangsAndFaultsAtTheStartAbove) {
  for (double gos : {0.001, 0.01, 0.5, 0.9}) {
    EXPECT_NO_THROW(PoissonCircuitsNeeded(709.78, gos)) << gos;
    EXPECT_THROW(PoissonCircuitsNeeded(709.79, gos), ArithmeticFault) << gos;
  }
  EXPECT_THROW(PoissonWalkStart(709.79), ArithmeticFault);
}

}  // namespace
}  // namespace zx
