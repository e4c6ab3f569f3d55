/*
 * Checks which ranges and curve counts are accepted, and the wording of the refusals, since users
 * read those messages. Each range case runs through one loop that handles acceptance and refusal
 * alike.
 */
#include "plot/chart_input.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace zx::plot {
namespace {

TEST(CheckChartRange, SaysWhatIsWrongWithTheRange) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    double from, to;
    bool whole;
    // Matched as a part of the message, so a case may give just a stretch of it, as the narrow
    // range does.
    const char* message;  // empty: accepted
  } cases[] = {
      {1, 5000, true, ""},
      {0.5, 2.5, true, ""},
      {0.001, 0.002, false, ""},
      {1, 2e6, true, ""},
      {30, 20, true, "--circuits 30:20 runs backwards: FROM must be below TO"},
      {7, 7, false, "--circuits 7:7 is a single value: a chart needs FROM below TO"},
      {3.2, 3.8, true, "--circuits 3.2:3.8 holds no whole number"},
      {2.5, 3.5, true, "--circuits 2.5:3.5 holds only one whole number (3): a chart needs two"},
      {1, 1e17, true, "--circuits 1:1e+17 reaches beyond 9007199254740992"},
      {0, kInfinity, false, "--circuits needs a range FROM:TO of finite numbers"},
      {-1e308, 1e308, false, "--circuits -1e+308:1e+308 is too wide to draw"},
      {10, 10.000000000000002, false, "is too narrow to draw"},
  };
  for (const Case& c : cases) {
    const std::string expected = c.message;
    try {
      CheckChartRange(c.from, c.to, c.whole, "--circuits");
      // Reached only when nothing was thrown, so a case that expects a message fails here.
      EXPECT_EQ(expected, "") << c.from << ":" << c.to << " accepted";
    } catch (const std::invalid_argument& error) {
      // Needed beside the search below: an empty text is found in every message, so a wrongly
      // refused range would otherwise pass.
      EXPECT_NE(expected, "") << error.what();
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST(CheckCurveCount, AllowsOneToEightCurves) {
  EXPECT_NO_THROW(CheckCurveCount(1, "--erlangs"));
  EXPECT_NO_THROW(CheckCurveCount(8, "--erlangs"));
  EXPECT_THROW(CheckCurveCount(0, "--erlangs"), std::invalid_argument);
  try {
    CheckCurveCount(9, "--gos");
    // Without this, a call that throws nothing would skip the handler and the test would pass.
    ADD_FAILURE() << "nine curves accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "--gos gives 9 values: a chart draws at most 8 curves");
  }
}

}  // namespace
}  // namespace zx::plot
