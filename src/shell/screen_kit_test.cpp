#include "shell/screen_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "screen_test.h"

namespace zx {
namespace {

using testing::TrimRight;

// A number in its overflow form placed near the right edge (an echo item at
// column 42) must show all its digits: cut at column 80 it would read as a
// different number.
TEST(WriteAt, ATextThatWouldRunPastColumn80EndsThereWhole) {
  const std::string left(40, 'x');
  struct Case {
    int col;
    std::string text;
    std::string row;  // after `left` was written at column 1
  } cases[] = {
      {42, "fits", left + " fits"},
      {77, "four", left + std::string(36, ' ') + "four"},  // ends in column 80 exactly
      {78, "four", left + std::string(36, ' ') + "four"},
      {68, "%3429355250342.917", left + std::string(22, ' ') + "%3429355250342.917"},
      {42, std::string(50, '9'), std::string(30, 'x') + std::string(50, '9')},  // covers the left
      {1, std::string(85, '7'), std::string(80, '7')},  // wider than the row: cut
  };
  for (const Case& c : cases) {
    Screen screen;
    WriteAt(screen, 4, 1, left, role::kText);
    WriteAt(screen, 4, c.col, c.text, role::kValue);
    EXPECT_EQ(TrimRight(screen.RowText(4)), c.row) << c.col << " " << c.text;
    EXPECT_EQ(screen.CutCharacters(), c.text.size() > 80 ? 5 : 0) << c.text;
    EXPECT_EQ(screen.OutOfBoundsWrites(), 0) << c.text;
  }
}

TEST(WriteSegments, MovesTheSegmentsLeftAsOneTextKeepingTheirColours) {
  Screen screen;
  WriteSegments(
      screen, 4, 42,
      {{"Traffic load in Erlangs = ", role::kText}, {"%3429355250342.917", role::kValue}});
  EXPECT_EQ(screen.TextAt(4, 37, 44), "Traffic load in Erlangs = %3429355250342.917");
  EXPECT_EQ(screen.At(4, 37).fg, role::kText.fg);
  EXPECT_EQ(screen.At(4, 62).fg, role::kText.fg);
  EXPECT_EQ(screen.At(4, 63).fg, role::kValue.fg);
  EXPECT_EQ(screen.At(4, 80).fg, role::kValue.fg);
  EXPECT_EQ(screen.OutOfBoundsWrites(), 0);
}

}  // namespace
}  // namespace zx
