#include "poisson/model/poisson_model.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/mpfr.hpp>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "fault/run_time_fault.h"

namespace zx {
namespace {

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

TEST(PoissonCircuitsNeeded, WorksUpTo709Point78ErlangsAndFaultsAtTheStartAbove) {
  for (double gos : {0.001, 0.01, 0.5, 0.9}) {
    EXPECT_NO_THROW(PoissonCircuitsNeeded(709.78, gos)) << gos;
    EXPECT_THROW(PoissonCircuitsNeeded(709.79, gos), ArithmeticFault) << gos;
  }
  EXPECT_THROW(PoissonWalkStart(709.79), ArithmeticFault);
}

std::vector<PoissonWalk> TableRows(double load, double gos) {
  std::vector<PoissonWalk> rows;
  PoissonTableWalk table(load, gos);
  while (table.Next()) rows.push_back(table.Row());
  return rows;
}

TEST(PoissonTableWalk, OneErlangFromNoCircuitsToFive) {
  const std::vector<PoissonWalk> rows = TableRows(1, 0.01);
  const double blocking[] = {1, 0.6321206, 0.2642411, 0.0803014, 0.0189882, 0.0036598};
  ASSERT_EQ(rows.size(), std::size(blocking));
  for (size_t n = 0; n < rows.size(); ++n) {
    SCOPED_TRACE(testing::Message() << n << " circuits");
    EXPECT_EQ(rows[n].circuits, static_cast<double>(n));
    EXPECT_NEAR(rows[n].blocking, blocking[n], 5e-8);
    EXPECT_NEAR(rows[n].carriedLoad, 1 - blocking[n], 5e-8);
  }
  EXPECT_EQ(rows[0].blocking, 1);
  EXPECT_EQ(rows[0].carriedLoad, 0);
}

TEST(PoissonTableWalk, LastRowIsTheForwardAnswer) {
  struct Case {
    double load, gos;
    size_t rows;
  } cases[] = {{1, 0.01, 6}, {10, 0.001, 23}, {5, 0.01, 13}, {0.5, 0.5, 2}, {700, 0.01, 764}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos);
    const std::vector<PoissonWalk> rows = TableRows(c.load, c.gos);
    const ForwardResult answer = PoissonCircuitsNeeded(c.load, c.gos);
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.back().circuits, answer.circuits);
    EXPECT_EQ(rows.back().blocking, answer.blocking);
    EXPECT_EQ(rows.back().carriedLoad, answer.carriedLoad);
  }
}

// The walk below the smallest grade of service the calculations take
// (kPoissonSmallestGos), driven as PoissonTableWalk drives it but without its
// check: the end test still ends every walk. The rows come out in `rows`,
// those before a fault included.
void UncheckedRows(double load, double gos, std::size_t cap, std::vector<PoissonWalk>& rows) {
  PoissonWalk walk = PoissonWalkStart(load);
  for (PoissonWalkEvaluate(walk);; PoissonWalkEvaluate(walk)) {
    rows.push_back(walk);
    if (rows.size() >= cap || PoissonTableComplete(walk, gos)) return;
    PoissonWalkAdvance(walk);
  }
}

std::vector<PoissonWalk> UncheckedRows(double load, double gos) {
  std::vector<PoissonWalk> rows;
  UncheckedRows(load, gos, 1000, rows);
  return rows;
}

// 0.5 Erlangs leave the blocking stuck at a residue of 2^-52 from 15
// circuits on: a grade of service below it can never be met.
class PoissonStuckBlocking : public testing::Test {
 protected:
  static constexpr double kLoad = 0.5;
  static constexpr double kResidue = DBL_EPSILON;
};

TEST_F(PoissonStuckBlocking, TableEndsInAnArithmeticFaultAtTheRepeatedBlocking) {
  std::vector<PoissonWalk> rows;
  // A walk that never ends would run past the cap instead of faulting.
  EXPECT_THROW(UncheckedRows(kLoad, kResidue / 2, 1000, rows), ArithmeticFault);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows.back().blocking, kResidue);
  EXPECT_EQ(rows[rows.size() - 2].blocking, kResidue);
  EXPECT_EQ(rows.back().circuits, 16);
  // The calculations refuse such grades of service before they walk.
  EXPECT_THROW(PoissonTableWalk(kLoad, kResidue / 2), GradeOfServiceBelowResolution);
}

TEST_F(PoissonStuckBlocking, ForwardAnswerFaultsBelowTheResidueAndMeetsIt) {
  EXPECT_THROW(UncheckedRows(kLoad, kResidue / 2), ArithmeticFault);
  const std::vector<PoissonWalk> rows = UncheckedRows(kLoad, kResidue);
  EXPECT_EQ(rows.back().blocking, kResidue);
  EXPECT_EQ(rows.back().circuits, 15);
  EXPECT_THROW(PoissonCircuitsNeeded(kLoad, kResidue / 2), GradeOfServiceBelowResolution);
  EXPECT_THROW(PoissonCircuitsNeeded(kLoad, kResidue), GradeOfServiceBelowResolution);
}

TEST(PoissonTableWalk, ResiduesThatReachZeroOrBelowStillEnd) {
  // For these loads the rounding residue repeats above zero and then falls to
  // zero or below it: the walk ends without a fault at any grade of service.
  struct Case {
    double load, circuits;
  } cases[] = {{1, 18}, {50, 117}, {300, 450}};
  for (const Case& c : cases) {
    const std::vector<PoissonWalk> rows = UncheckedRows(c.load, 1e-300);
    EXPECT_EQ(rows.back().circuits, c.circuits) << "load " << c.load;
    EXPECT_LE(rows.back().blocking, 0) << "load " << c.load;
    EXPECT_THROW(PoissonCircuitsNeeded(c.load, 1e-300), GradeOfServiceBelowResolution);
  }
}

TEST(PoissonTableWalk, RefusesInputsItCouldNeverFinish) {
  struct Case {
    double load, gos;
  } cases[] = {{1, 0}, {1, -0.1}, {1, 1}, {1, std::numeric_limits<double>::quiet_NaN()}, {0, 0.1}};
  for (const Case& c : cases) {
    EXPECT_THROW(PoissonTableWalk(c.load, c.gos), std::invalid_argument)
        << "load " << c.load << " gos " << c.gos;
    EXPECT_THROW(PoissonCircuitsNeeded(c.load, c.gos), std::invalid_argument)
        << "load " << c.load << " gos " << c.gos;
  }
}

TEST(PoissonReverseSearch, LargestLoadOnTheGrid) {
  struct Case {
    double gos, circuits, load;
  } cases[] = {
      {0.01, 5, 1.279}, {0.01, 10, 4.130}, {0.001, 20, 8.958},
      {0.05, 1, 0.051}, {0.0001, 1, 0},  // every stage fails at its second candidate
  };
  for (const Case& c : cases) {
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
    EXPECT_EQ(1 - std::exp(-c.load) <= 0.05, c.passes) << "load " << c.load;
  }
}

TEST(PoissonMeetsGos, BlockingEqualToGosPasses) {
  // The blocking of 3 circuits offered 2 Erlangs, as the walk computes it.
  PoissonWalk walk = PoissonWalkStart(2);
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

using Exact = boost::multiprecision::mpfr_float_50;

// Relatively this close to the grade of service, no double arithmetic can
// tell on which side an exact blocking lies.
constexpr double kTie = 1e-3;
// The bound on the absolute error of the walk's blocking that the smallest
// grade of service rests on.
constexpr double kBlockingError = kPoissonSmallestGos * kTie;

// The exact blockings P(n, load) = 1 - e^-load (sum of load^k / k! for k < n),
// for n = 0 ... circuits, of the double load.
std::vector<Exact> ExactBlockings(double load, std::size_t circuits) {
  const Exact a = load;
  const Exact eToMinusA = exp(-a);
  std::vector<Exact> blockings;
  Exact term = 1;
  Exact sum = 0;
  for (std::size_t n = 0; n <= circuits; ++n) {
    blockings.emplace_back(1 - sum * eToMinusA);
    sum += term;
    term = term * a / (n + 1);
  }
  return blockings;
}

Exact ExactBlocking(double load, double circuits) {
  return ExactBlockings(load, static_cast<std::size_t>(circuits)).back();
}

struct Case {
  double load, gos;
  double circuits;  // for the reverse search
};

void ExpectAgreementWithExactArithmetic(const Case& c) {
  SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos << " circuits "
                                  << c.circuits);
  std::vector<PoissonWalk> rows;
  PoissonTableWalk table(c.load, c.gos);
  while (table.Next()) rows.push_back(table.Row());
  const std::vector<Exact> exact = ExactBlockings(c.load, rows.size() - 1);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    ASSERT_LE(abs(rows[n].blocking - exact[n]), kBlockingError) << n << " circuits";
  }

  // The forward answer meets the grade of service and one circuit fewer fails
  // it, both up to ties.
  const std::size_t needed = rows.size() - 1;
  EXPECT_EQ(PoissonCircuitsNeeded(c.load, c.gos).circuits, static_cast<double>(needed));
  EXPECT_LE(exact[needed], c.gos * (1 + kTie));
  if (needed > 0) {
    EXPECT_GT(exact[needed - 1], c.gos * (1 - kTie));
  }

  // The reverse answer meets it on the circuits and 0.001 Erlangs more
  // fails, both up to ties.
  const double reverse = PoissonReverseSearch(c.gos, c.circuits);
  EXPECT_GT(reverse, -0.0005);
  if (reverse > 0.0005) {
    EXPECT_LE(ExactBlocking(reverse, c.circuits), c.gos * (1 + kTie));
  }
  EXPECT_GT(ExactBlocking(reverse + 0.001, c.circuits), c.gos * (1 - kTie));
}

TEST(PoissonSmallestGos, FromItUpTableForwardAndReverseAgreeWithExactArithmetic) {
  const double loads[] = {0.01, 0.5, 1, 5, 10, 50, 82.82, 100, 300, 531.77, 700, 709.78};
  const double gradesOfService[] = {kPoissonSmallestGos, 3e-11, 1e-9, 1e-6, 1e-3, 0.01, 0.1};
  const double circuits[] = {1, 5, 30, 100, 250, 500, 700};
  std::size_t i = 0;
  for (const double load : loads) {
    for (const double gos : gradesOfService) {
      ExpectAgreementWithExactArithmetic({load, gos, circuits[i++ % std::size(circuits)]});
    }
  }
}

TEST(PoissonSmallestGos, RandomCasesAgreeWithExactArithmetic) {
  std::mt19937_64 random(20240613);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 300; ++i) {
    const double load = 709.78 * (1 - unit(random));  // above 0
    // Grades of service spread evenly over the decades from the smallest to
    // 0.1, where 700 Erlangs fail on 700 circuits (above, the search would
    // reach the overflow at 800 Erlangs).
    const double gos = kPoissonSmallestGos * std::pow(0.1 / kPoissonSmallestGos, unit(random));
    const double circuits = 1 + std::floor(700 * unit(random));
    ExpectAgreementWithExactArithmetic({load, gos, circuits});
  }
}

TEST(PoissonSmallestGos, BelowItEveryCalculationRefuses) {
  for (const double gos : {std::nextafter(kPoissonSmallestGos, 0.0), 5e-12, 1e-14, 1e-16, 1e-300}) {
    for (const double load : {0.01, 82.82, 709.78}) {
      SCOPED_TRACE(testing::Message() << "load " << load << " gos " << gos);
      EXPECT_THROW(PoissonCircuitsNeeded(load, gos), GradeOfServiceBelowResolution);
      EXPECT_THROW(PoissonTableWalk(load, gos), GradeOfServiceBelowResolution);
    }
    EXPECT_THROW(PoissonReverseSearch(gos, 30), GradeOfServiceBelowResolution) << gos;
  }
  EXPECT_EQ(PoissonCircuitsNeeded(82.82, kPoissonSmallestGos).circuits, 152);
  EXPECT_GT(PoissonReverseSearch(kPoissonSmallestGos, 30), 4);
}

// The walk's own answer, without the check.
PoissonWalk UncheckedAnswer(double load, double gos) {
  PoissonWalk walk = PoissonWalkStart(load);
  for (PoissonWalkEvaluate(walk); !(walk.blocking <= gos); PoissonWalkEvaluate(walk)) {
    PoissonWalkAdvance(walk);
  }
  return walk;
}

// Why the smallest grade of service cannot be lower: the double arithmetic
// misses beyond ties one decade below it, and by far further down.
TEST(PoissonSmallestGos, BelowItTheDoubleArithmeticMissesBeyondTies) {
  struct Forward {
    double load, gos, walked, exact;
  } forward[] = {
      {592.40705183039825, 1.0042866306178085e-12, 773, 772},  // P(772) 0.14% below gos
      {82.82, 1e-14, 163, 162},                                // P(162) 3.3% below gos
  };
  for (const Forward& c : forward) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos);
    EXPECT_EQ(UncheckedAnswer(c.load, c.gos).circuits, c.walked);
    const std::vector<Exact> exact = ExactBlockings(c.load, static_cast<std::size_t>(c.walked));
    EXPECT_LT(exact[static_cast<std::size_t>(c.exact)], c.gos * (1 - kTie));
    EXPECT_GT(exact[static_cast<std::size_t>(c.exact) - 1], c.gos);
  }
  // A blocking below zero: more carried than offered.
  const PoissonWalk negative = UncheckedAnswer(0.01, 1e-15);
  EXPECT_LT(negative.blocking, 0);
  EXPECT_GT(negative.carriedLoad, 0.01);

  // The reverse search's pass test.
  struct Pass {
    double load, gos, circuits;
    bool walkPasses;
  } passes[] = {
      {443.312, 1.2694888648041492e-12, 599, true},   // exactly 0.2% above gos
      {503.788, 1.0172489541886299e-12, 670, false},  // exactly 0.2% below gos
      {2, 1e-16, 30, false},                          // exactly 6e-25
  };
  for (const Pass& c : passes) {
    SCOPED_TRACE(testing::Message()
                 << "load " << c.load << " gos " << c.gos << " circuits " << c.circuits);
    EXPECT_EQ(PoissonMeetsGos(c.load, c.gos, c.circuits), c.walkPasses);
    const Exact exact = ExactBlocking(c.load, c.circuits);
    if (c.walkPasses) {
      EXPECT_GT(exact, c.gos * (1 + kTie));
    } else {
      EXPECT_LT(exact, c.gos * (1 - kTie));
    }
  }
}

}  // namespace
}  // namespace zx
