/*
 * Checks LoadFromCalls against hand-worked loads and expects a fault, not an infinite result, on
 * overflow.
 */
#include "traffic/load_from_calls.h"

#include <gtest/gtest.h>

#include "fault/run_time_fault.h"

namespace zx {
namespace {

TEST(LoadFromCalls, CallMinutesOfTheBusyHourOverSixty) {
  // First row: 1000 / 5 is 200 calls a day, 10 percent of them is 20, times 3 minutes is 60, over
  // 60 is 1.
  struct Case {
    double calls, days, busyPercent, holdingMinutes, load;
  } cases[] = {
      {1000, 5, 10, 3, 1},
      {1000, 5, 10, 180.0 / 60, 1},  // the holding time given as 180 seconds
      {600, 30, 12, 150.0 / 60, 0.1},
      {3600, 1, 100, 1, 60},  // every call in the busy hour
      {1000, 7.5, 50, 2, 1000.0 / 7.5 * 0.5 * 2 / 60},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LoadFromCalls(c.calls, c.days, c.busyPercent, c.holdingMinutes), c.load)
        << c.calls << " calls in " << c.days << " days";
  }
}

TEST(LoadFromCalls, OverflowIsAnArithmeticFault) {
  EXPECT_THROW(LoadFromCalls(1e300, 1e-10, 50, 3), ArithmeticFault);
  // The load itself, about 1.67e308, would fit a double; 1e300 * 1e10, before the division by 60,
  // does not.
  EXPECT_THROW(LoadFromCalls(1e300, 1, 100, 1e10), ArithmeticFault);
}

}  // namespace
}  // namespace zx
