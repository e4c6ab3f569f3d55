/*
 * Drives a Screen through its public calls and reads back its two counters, its cursor and its
 * text. The table separates requests aimed off the grid from characters cut at the right edge, and
 * the last test checks which characters survive a cut.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zx {
namespace {

// The screen never changes outside its cells: a request aimed off them is
// counted as out of bounds, a text running past column 80 is cut there and
// its dropped characters counted apart.
TEST(Screen, CountsDrawingOffTheScreenAndKeepsItsCells) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> draw;
    int outside;
    int cut = 0;
  } cases[] = {
      {"a text ending in column 80",
       [](Screen& s) {
         // Ten characters from column 71 fill 71 to 80 exactly, so none is cut.
         s.MoveTo(25, 71);
         s.Write("0123456789");
       },
       0},
      {"the cursor just past column 80", [](Screen& s) { s.MoveTo(1, 81); }, 0},
      {"a text two past column 80",
       [](Screen& s) {
         // Columns 75 to 80 hold six of the eight characters.
         s.MoveTo(3, 75);
         s.Write("01234567");
       },
       0, 2},
      {"row 0", [](Screen& s) { s.MoveTo(0, 1); }, 1},
      {"row 26", [](Screen& s) { s.MoveTo(26, 1); }, 1},
      {"column 0", [](Screen& s) { s.MoveTo(1, 0); }, 1},
      {"a whole row blanked", [](Screen& s) { s.BlankRow(4); }, 0},
      {"blanking row 26", [](Screen& s) { s.BlankRow(26); }, 1},
      {"blanking to column 81", [](Screen& s) { s.BlankRow(4, 70, 81); }, 1},
      {"a repeat past column 80",
       [](Screen& s) {
         // The first 'x' lands in column 80 and the other two are cut.
         s.MoveTo(2, 80);
         s.Repeat('x', 3);
       },
       0, 2},
      {"a character written at column 81",
       [](Screen& s) {
         s.MoveTo(7, 81);
         s.WriteChar('x');
       },
       0, 1},
      {"a row of 86 columns from column 1",
       [](Screen& s) {
         s.MoveTo(25, 1);
         s.Write(std::string(86, '9'));
       },
       0, 6},
  };
  for (const Case& c : cases) {
    // The counters are never reset, so each case needs a new screen.
    Screen screen;
    c.draw(screen);
    EXPECT_EQ(screen.OutOfBoundsWrites(), c.outside) << c.what;
    EXPECT_EQ(screen.CutCharacters(), c.cut) << c.what;
    EXPECT_GE(screen.CursorRow(), 1) << c.what;
    EXPECT_LE(screen.CursorRow(), Screen::kRows) << c.what;
    // One past the last column is a legal resting place after a full row.
    EXPECT_LE(screen.CursorCol(), Screen::kCols + 1) << c.what;
  }
}

TEST(Screen, AClippedTextKeepsWhatFits) {
  Screen screen;
  // Columns 78 to 80 take "abc"; "d" and "e" are the two cut.
  screen.MoveTo(3, 78);
  screen.Write("abcde");
  EXPECT_EQ(screen.TextAt(3, 78, 3), "abc");
  EXPECT_EQ(screen.TextAt(4, 1, 2), "  ");  // nothing wraps onto the next row
  EXPECT_EQ(screen.CutCharacters(), 2);
  EXPECT_EQ(screen.OutOfBoundsWrites(), 0);
}

}  // namespace
}  // namespace zx
