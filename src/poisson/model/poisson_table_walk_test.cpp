#include "poisson/model/poisson_table_walk.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <stdexcept>
#include <vector>

#include "fault/run_time_fault.h"
#include "poisson/model/poisson_circuits_needed.h"

namespace zx {
namespace {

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
    const PoissonForwardResult answer = PoissonCircuitsNeeded(c.load, c.gos);
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.back().circuits, answer.circuits);
    EXPECT_EQ(rows.back().blocking, answer.blocking);
    EXPECT_EQ(rows.back().carriedLoad, answer.carriedLoad);
  }
}

// 0.5 Erlangs leave the blocking stuck at a residue of 2^-52 from 15
// circuits on: a grade of service below it can never be met.
class PoissonStuckBlocking : public testing::Test {
 protected:
  static constexpr double kLoad = 0.5;
  static constexpr double kResidue = DBL_EPSILON;
};

TEST_F(PoissonStuckBlocking, TableEndsInAnArithmeticFaultAtTheRepeatedBlocking) {
  PoissonTableWalk table(kLoad, kResidue / 2);
  std::vector<PoissonWalk> rows;
  // A walk that never ends would run past the cap instead of faulting.
  EXPECT_THROW(
      {
        while (rows.size() < 1000 && table.Next()) rows.push_back(table.Row());
      },
      ArithmeticFault);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows.back().blocking, kResidue);
  EXPECT_EQ(rows[rows.size() - 2].blocking, kResidue);
  EXPECT_EQ(rows.back().circuits, 16);
}

TEST_F(PoissonStuckBlocking, ForwardAnswerFaultsBelowTheResidueAndMeetsIt) {
  EXPECT_THROW(PoissonCircuitsNeeded(kLoad, kResidue / 2), ArithmeticFault);
  const PoissonForwardResult answer = PoissonCircuitsNeeded(kLoad, kResidue);
  EXPECT_EQ(answer.blocking, kResidue);
  EXPECT_EQ(answer.circuits, 15);
}

TEST(PoissonTableWalk, ResiduesThatReachZeroOrBelowStillEnd) {
  // For these loads the rounding residue repeats above zero and then falls to
  // zero or below it: the walk ends without a fault at any grade of service.
  struct Case {
    double load, circuits;
  } cases[] = {{1, 18}, {50, 117}, {300, 450}};
  for (const Case& c : cases) {
    const PoissonForwardResult answer = PoissonCircuitsNeeded(c.load, 1e-300);
    EXPECT_EQ(answer.circuits, c.circuits) << "load " << c.load;
    EXPECT_LE(answer.blocking, 0) << "load " << c.load;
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

}  // namespace
}  // namespace zx
