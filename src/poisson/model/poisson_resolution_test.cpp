#include "poisson/model/poisson_resolution.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "poisson/model/poisson_circuits_needed.h"
#include "poisson/model/poisson_meets_gos.h"
#include "poisson/model/poisson_reverse_search.h"
#include "poisson/model/poisson_table_walk.h"
#include "poisson/model/poisson_walk.h"

// The smallest grade of service the Poisson calculations take, against a
// 50-digit reference. From it up, every row of the table is within
// kBlockingError of the exact blocking, and the forward answer and the
// reverse answer are those of exact arithmetic up to ties: where they differ
// the exact blocking lies within kTie of the grade of service. Below it the
// double arithmetic misses beyond ties, and every calculation refuses.

namespace zx {
namespace {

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
