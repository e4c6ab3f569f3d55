/*
 * Checks the size limit, the wording of the notice and its folding, with plain numbers and no
 * terminal.
 */
#include "console/terminal/size_notice.h"

#include <gtest/gtest.h>

namespace zx::terminal {
namespace {

// Either dimension one short is enough to refuse.
TEST(SizeNoticeTest, NeedsEightyByTwentyFive) {
  struct Case {
    int rows, cols;
    bool largeEnough;
  } cases[] = {
      {25, 80, true}, {60, 200, true}, {24, 80, false}, {25, 79, false}, {20, 70, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LargeEnough(c.rows, c.cols), c.largeEnough) << c.cols << " x " << c.rows;
}

// Rows are passed first, but the text names columns first.
TEST(SizeNoticeTest, SaysWhatItNeedsAndWhatItHas) {
  EXPECT_EQ(SizeNotice(20, 70), "Zephrolantimax needs a terminal of 80 x 25; this one is 70 x 20.");
}

// At width 13 the last blank in reach is at index 10, giving "needs 80 x". At width 6 the 14
// letters of the long word are cut into 6, 6 and 2.
TEST(SizeNoticeTest, ANarrowTerminalGetsTheNoticeInSeveralLines) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string text;
    int width;
    Lines lines;
  } cases[] = {
      {"needs 80 x 25; has 60 x 10.", 80, {"needs 80 x 25; has 60 x 10."}},
      {"needs 80 x 25; has 60 x 10.", 14, {"needs 80 x 25;", "has 60 x 10."}},
      {"needs 80 x 25; has 60 x 10.", 13, {"needs 80 x", "25; has 60 x", "10."}},
      {"Zephrolantimax needs", 6, {"Zephro", "lantim", "ax", "needs"}},
      {"a b", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.width;
}

}  // namespace
}  // namespace zx::terminal
