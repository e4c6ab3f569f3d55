/*
 * Checks the parts of the display code that work on plain values, namely the screen comparison,
 * the size limit, the notice and its wrapping, so no terminal has to be opened. The table-driven
 * tests add a label to each check, which tells the failing case.
 */
#include "console/terminal/terminal_display.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx::terminal {
namespace {

TEST(ScreenDiffTest, RunsCoverExactlyTheChangedCells) {
  struct Case {
    const char* name;
    void (*change)(Screen&);
    std::vector<terminal::Run> expected;
  } cases[] = {
      {"nothing", [](Screen&) {}, {}},
      {"one character",
       [](Screen& s) {
         s.MoveTo(3, 10);
         s.Write("X");
       },
       {{3, 10, 1}}},
      {"colour alone",
       [](Screen& s) {
         s.MoveTo(1, 1);
         // The cell already holds a blank, so only its colours differ.
         s.SetColours(15, 0);
         s.Write(" ");
       },
       {{1, 1, 1}}},
      {"a word, then one gap",
       [](Screen& s) {
         s.MoveTo(5, 1);
         // The blank in column 3 was there before, which splits the word into two runs.
         s.Write("ab c");
       },
       {{5, 1, 2}, {5, 4, 1}}},
      {"the same text again is no change",
       [](Screen& s) {
         s.MoveTo(5, 1);
         s.Write("   ");
       },
       {}},
      {"a whole row",
       [](Screen& s) {
         s.MoveTo(25, 1);
         // The run reaches the right edge, so it must be closed without an unchanged cell after
         // it.
         s.Repeat(205, 80);
       },
       {{25, 1, 80}}},
      {"row ends do not join",
       [](Screen& s) {
         // These cells follow each other in reading order but lie in different rows.
         s.MoveTo(1, 80);
         s.Write("x");
         s.MoveTo(2, 1);
         s.Write("y");
       },
       {{1, 80, 1}, {2, 1, 1}}},
      {"the last cell",
       [](Screen& s) {
         s.MoveTo(25, 80);
         s.Write("z");
       },
       {{25, 80, 1}}},
  };
  for (const Case& c : cases) {
    // Both screens start equal, so the expected runs are the whole difference.
    const Screen shown;
    Screen now;
    c.change(now);
    EXPECT_EQ(ChangedRuns(shown, now), c.expected) << c.name;
  }
}

// Present tracks the cursor separately from the cells.
TEST(ScreenDiffTest, CursorAloneIsNoCellChange) {
  const Screen shown;
  Screen now;
  now.MoveTo(10, 10);
  now.SetCursorVisible(true);
  EXPECT_TRUE(ChangedRuns(shown, now).empty());
}

// 24 x 80 and 25 x 79 each miss one limit by one, so both limits are tested alone.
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

TEST(SizeNoticeTest, SaysWhatItNeedsAndWhatItHas) {
  // The arguments are rows first, while the text names columns first.
  EXPECT_EQ(SizeNotice(20, 70), "Zephrolantimax needs a terminal of 80 x 25; this one is 70 x 20.");
}

TEST(SizeNoticeTest, ANarrowTerminalGetsTheNoticeInSeveralLines) {
  using Lines = std::vector<std::string>;
  // Width 14 fits "needs 80 x 25;" exactly, and 13 pushes "25;" down. Width 6 cuts the 14-letter
  // word into 6, 6 and 2.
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
