/*
 * Runs the staged search over simple threshold tests whose answer is known beforehand, then checks
 * that an exception leaves it at once and which circuit counts it accepts.
 */
#include "traffic/staged_reverse_search.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace zx {
namespace {

TEST(StagedReverseSearch, FindsTheLastPassingLoadOnTheThousandthGrid) {
  // For 123.4567 the stages restart at 100, 120, 123, 123.4 and 123.45; the last fails at 123.457,
  // ends at 123.458, and less 0.002 gives 123.456. With 5000 nothing fails: the last stage stops
  // near 1000.001, so the answer is 999.999 although 1000 passes.
  struct Case {
    double largestPassing, answer;
  } cases[] = {
      {123.4567, 123.456}, {0.0004, 0},     {0.001, 0.001},
      {99.9999, 99.999},   {100, 100},  // a pass exactly on a coarse step
      {999.9, 999.9},      {5000, 999.999},
  };
  for (const Case& c : cases) {
    const double answer =
        StagedReverseSearch([&](double load) { return load <= c.largestPassing; });
    EXPECT_NEAR(answer, c.answer, 1e-9) << "largest passing " << c.largestPassing;
  }
}

TEST(StagedReverseSearch, WhatTheTestThrowsEndsTheSearch) {
  int tests = 0;
  EXPECT_THROW(StagedReverseSearch([&](double load) {
                 // Counted before the throw, so the call that throws is among the 9.
                 ++tests;
                 if (load >= 800) throw std::overflow_error("walk overflowed");
                 return true;
               }),
               std::overflow_error);
  EXPECT_EQ(tests, 9);  // 0, 100, ..., 800
}

TEST(IsWholeCircuitCount, WholeNumbersFromOne) {
  struct Case {
    double circuits;
    bool whole;
  } cases[] = {{1, true},
               {727, true},
               {1e15, true},
               {0, false},
               {0.5, false},
               {10.5, false},
               {-2, false},
               {std::numeric_limits<double>::infinity(), false},
               {std::numeric_limits<double>::quiet_NaN(), false}};
  // Infinity equals its own floor and is above 1, so only the finiteness check turns it down.
  for (const Case& c : cases) EXPECT_EQ(IsWholeCircuitCount(c.circuits), c.whole) << c.circuits;
}

}  // namespace
}  // namespace zx
