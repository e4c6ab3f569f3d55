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

}  // namespace
}  // namespace zx
