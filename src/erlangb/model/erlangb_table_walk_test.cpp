/*
 * Collects whole tables from the row-at-a-time walk and compares them with expected figures and
 * with the forward answer. The tests also cover the strict end test on a tie, calls made after the
 * end, and refused arguments.
 */
#include "erlangb/model/erlangb_table_walk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "erlangb/model/erlangb_circuits_needed.h"

namespace zx {
namespace {

// The five columns a table shows; the term, partial sum and lost load of the walk are not compared
// through it.
struct Row {
  double circuits, offeredToCircuit, carriedByCircuit, carriedLoad, blocking;
};

std::vector<ErlangBWalk> TableRows(double load, double gos) {
  std::vector<ErlangBWalk> rows;
  // Each row is copied, since Row() refers to the one walk that the next step overwrites.
  ErlangBTableWalk table(load, gos);
  while (table.Next()) rows.push_back(table.Row());
  return rows;
}

void ExpectRows(const std::vector<ErlangBWalk>& rows, const std::vector<Row>& expected,
                double tolerance) {
  // A fatal check: it leaves the function on a mismatch, so the loop never indexes past the
  // shorter list.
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

TEST(ErlangBTableWalk, TwoErlangsDownToOnePercent) {
  // Row 2 by hand: circuit 2 is offered the 1.33333 lost by circuit 1, the blocking is 2 / 5 =
  // 0.4, so 0.8 is lost and circuit 2 carries 1.33333 - 0.8 = 0.53333.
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
  struct Case {
    double load, gos;
  } cases[] = {{0.5, 0.1}, {2, 0.01}, {5, 0.01}, {10, 0.01}, {100, 0.01}, {700, 0.001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " gos " << c.gos);
    const std::vector<ErlangBWalk> rows = TableRows(c.load, c.gos);
    const ForwardResult answer = ErlangBCircuitsNeeded(c.load, c.gos);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().circuits, answer.circuits);
    // Exact equality holds because both sides take the same rounded steps from the same load. The
    // strict and non-strict end tests differ only on a tie, and none of these cases has one.
    EXPECT_EQ(rows.back().blocking, answer.blocking);
    EXPECT_EQ(rows.back().carriedLoad, answer.carriedLoad);
    double carried = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].circuits, static_cast<double>(i + 1));
      // Circuits are hunted in order, so each is offered just what the ones before it lost.
      EXPECT_EQ(rows[i].offeredToCircuit, i == 0 ? c.load : rows[i - 1].lostLoad);
      carried += rows[i].carriedByCircuit;
    }
    // The per-circuit loads telescope to load minus the final lost load. Rounding grows with the
    // size of the figures, hence a tolerance scaled by the load.
    EXPECT_NEAR(carried, rows.back().carriedLoad, 1e-9 * c.load);
  }
}

TEST(ErlangBTableWalk, StaysEndedOnceComplete) {
  ErlangBTableWalk table(1, 0.5);
  int rows = 0;
  while (table.Next()) ++rows;
  EXPECT_EQ(rows, 2);
  // A further call must not step the walk, or Row() would move on to 3 circuits.
  EXPECT_FALSE(table.Next());
  EXPECT_EQ(table.Row().circuits, 2);
}

TEST(ErlangBTableWalk, RefusesInputsItCouldNeverFinish) {
  struct Case {
    // With a limit of 0 or less the strict test could not hold even at a blocking of 0. A limit of
    // 1, or a load of 0, would end at the first row and is refused by the range check alone.
    double load, gos;
  } cases[] = {{1, 0},   {1, -0.1}, {1, 1}, {1, std::numeric_limits<double>::quiet_NaN()},
               {0, 0.1}, {-1, 0.1}};
  for (const Case& c : cases) {
    EXPECT_THROW(ErlangBTableWalk(c.load, c.gos), std::invalid_argument)
        << "load " << c.load << " gos " << c.gos;
  }
}

}  // namespace
}  // namespace zx
