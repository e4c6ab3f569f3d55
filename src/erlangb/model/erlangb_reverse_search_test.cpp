#include "erlangb/model/erlangb_reverse_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "erlangb/model/erlangb_meets_gos.h"
#include "fault/run_time_fault.h"

namespace zx {
namespace {

TEST(ErlangBReverseSearch, LargestLoadOnTheGrid) {
  struct Case {
    double gos, circuits, load;
  } cases[] = {
      {0.01, 10, 4.461},  {0.01, 5, 1.360},     {0.001, 20, 9.411},
      {0.02, 30, 21.931}, {0.01, 100, 84.064},  {0.05, 1, 0.052},
      {0.01, 1, 0.010},   {0.995, 10, 999.999},  // every candidate up to the ceiling passes
  };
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
    EXPECT_EQ(c.load / (1 + c.load) <= c.gos, c.passes) << "load " << c.load;
  }
}

TEST(ErlangBMeetsGos, ComparesOnlyAtTheCountAsked) {
  // 5 Erlangs need 11 circuits at 0.01: fewer fail, more pass.
  struct Case {
    double circuits;
    bool passes;
  } cases[] = {{10, false}, {11, true}, {12, true}, {400, true}, {1e15, true}, {11.5, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ErlangBMeetsGos(5, 0.01, c.circuits), c.passes) << "circuits " << c.circuits;
  }
}

TEST(ErlangBReverseSearch, OverflowsWhereSevenHundredErlangsPass) {
  struct Case {
    double gos, lastAnswered;
  } cases[] = {{0.01, 727}, {0.001, 762}, {0.05, 679}, {0.1, 638}};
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
  for (double circuits : {10.5, 0.5, 0.0, -3.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(ErlangBReverseSearch(0.01, circuits), std::invalid_argument) << circuits;
  }
  // The count is never reached by the walk, so no load at all passes for it.
  EXPECT_FALSE(ErlangBMeetsGos(0, 0.01, 10.5));
}

}  // namespace
}  // namespace zx
