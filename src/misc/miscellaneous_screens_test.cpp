/*
 * Drives the Miscellaneous menu and its conversion screens by typed keys and checks what they
 * leave on the console: text by row, colours by cell, tones by name. Rows and columns count from
 * 1. The table tests give each case a run of its own through RunFresh and read that run's console,
 * while the others queue their keys on the fixture's console before Run. The keys start at the
 * menu, so the first one picks the conversion and the rest answer it.
 */
#include <gtest/gtest.h>

#include <string>

#include "misc/misc_screens.h"
#include "screen_test.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::Spaces;
using testing::TrimRight;
using testing::U8;

class MiscellaneousScreensTest : public testing::ScreenTest {
 protected:
  // Keys typed here can lead out to the main menu as well as to the conversions, so both sets of
  // screens are registered before a run starts.
  void SetUp() override {
    RegisterShellScreens(program);
    RegisterMiscScreens(program);
  }
};

const std::string kMenuTitle =
    U8("═════════════════════════════ MISCELLANEOUS MENU ══════════════════════════════");

TEST_F(MiscellaneousScreensTest, MenuTexts) {
  Run(ScreenId::kMiscellaneousMenu);
  EXPECT_EQ(Row(2), kMenuTitle);
  EXPECT_EQ(Row(6), Spaces(29) + "Available Conversions");
  EXPECT_EQ(Row(9), Spaces(30) + "Quibbex Calculator");
  EXPECT_EQ(Row(11), Spaces(23) + "Minutes to Erlangs, CCS & Seconds");
  EXPECT_EQ(Row(13), Spaces(23) + "Erlangs to CCS, Minutes & Seconds");
  EXPECT_EQ(Row(15), Spaces(23) + "CCS to Erlangs, Minutes & Seconds");
  EXPECT_EQ(Row(17), Spaces(23) + "Seconds to Erlangs, CCS & Minutes");
  EXPECT_EQ(Row(20), Spaces(34) + "MAIN MENU");
  EXPECT_EQ(Row(23), Spaces(27) + "Please Choose a Function");
  // The screen holds one byte a cell: 0xCD is the double rule of code page 437, which the titles
  // spell in UTF-8 and pass through U8.
  EXPECT_EQ(Row(25), std::string(79, '\xCD'));
  // The columns follow from the texts above. MAIN MENU stands after 34 spaces, so it starts in
  // column 35 and its N is in column 38, the one bright cell (15) between two green ones (2). The
  // title is in reverse from column 30 to 49, its two outer spaces included.
  struct Cell {
    int row, col, fg, bg;
  } cells[] = {{2, 29, 4, 0},  {2, 30, 0, 7},   {2, 49, 0, 7},   {2, 50, 4, 0},   {6, 30, 15, 0},
               {9, 31, 15, 0}, {9, 32, 2, 0},   {11, 24, 15, 0}, {11, 25, 2, 0},  {17, 24, 15, 0},
               {20, 37, 2, 0}, {20, 38, 15, 0}, {20, 39, 2, 0},  {23, 28, 15, 0}, {25, 1, 4, 0}};
  for (const Cell& c : cells) {
    EXPECT_EQ(Fg(c.row, c.col), c.fg) << c.row << "," << c.col;
    EXPECT_EQ(Bg(c.row, c.col), c.bg) << c.row << "," << c.col;
  }
}

TEST_F(MiscellaneousScreensTest, MenuKeysInEitherCase) {
  // A refused key costs one ErrorTone and leaves the menu up. That makes four for "qx\r5", where
  // Enter is refused too, and one for "Qm", whose second key still opens its screen.
  struct Case {
    const char* keys;
    int row;
    const char* shows;  // found on that row of the screen reached
    int errorTones;
  } cases[] = {
      {"m", 2, "Convert Minutes to Erlangs", 0},
      {"M", 2, "Convert Minutes to Erlangs", 0},
      {"e", 2, "Convert Erlangs to CCS", 0},
      {"c", 2, "Convert CCS to Erlangs", 0},
      {"S", 2, "Convert Seconds to Erlangs", 0},
      {"p", 2, "Quibbex Calculator", 0},
      {"n", 2, "MAIN MENU", 0},
      {"N", 2, "MAIN MENU", 0},
      {"qx\r5", 2, "MISCELLANEOUS MENU", 4},
      {"Qm", 2, "Convert Minutes", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // With a console for each case the tones count from zero; on a shared one they would add up
    // from row to row of the table.
    auto run = RunFresh(ScreenId::kMiscellaneousMenu, c.keys);
    EXPECT_NE(run->console.Row(c.row).find(c.shows), std::string::npos) << run->console.Row(c.row);
    EXPECT_EQ(run->console.CountTones("ErrorTone"), c.errorTones);
  }
}

// A conversion screen from the menu: its title, question and three lines.
TEST_F(MiscellaneousScreensTest, ConversionExamples) {
  // The three lines are results in the order of toUnits. For "E0.5" they are 36 * 0.5 = 18, 60 *
  // 0.5 = 30 and 3600 * 0.5 = 1800, and the value itself is shown without its leading zero, as
  // ".5".
  struct Case {
    const char* keys;
    const char* title;
    const char* question;
    const char* lines[3];
  } cases[] = {
      {"M120\r",
       "────────────────── Convert Minutes to Erlangs, CCS & Seconds ──────────────────",
       " How many Minutes? 120",
       {"    120  Minutes =       2.000 Erlangs", "    120  Minutes =      72.000 CCS",
        "    120  Minutes =    7200.000 Seconds"}},
      {"E0.5\r",
       "────────────────── Convert Erlangs to CCS, Minutes & Seconds ──────────────────",
       " How many Erlangs? 0.5",
       {"    .5  Erlangs =      18.000 CCS", "    .5  Erlangs =      30.000 Minutes",
        "    .5  Erlangs =    1800.000 Seconds"}},
      {"C36\r",
       "────────────────── Convert CCS to Erlangs, Minutes & Seconds ──────────────────",
       " How many CCS? 36",
       {"    36  CCS =       1.000 Erlangs", "    36  CCS =      60.000 Minutes",
        "    36  CCS =    3600.000 Seconds"}},
      {"S3600\r",
       "────────────────── Convert Seconds to Erlangs, CCS & Minutes ──────────────────",
       " How many Seconds? 3600",
       {"    3600  Seconds =       1.000 Erlangs", "    3600  Seconds =      36.000 CCS",
        "    3600  Seconds =      60.000 Minutes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = RunFresh(ScreenId::kMiscellaneousMenu, c.keys);
    EXPECT_EQ(TrimRight(run->console.Row(2)), U8(c.title));
    EXPECT_EQ(TrimRight(run->console.Row(9)), c.question);
    for (int i = 0; i < 3; ++i) {
      // Results stand on every other row: 14, 16 and 18.
      EXPECT_EQ(TrimRight(run->console.Row(14 + 2 * i)), c.lines[i]) << i;
    }
    EXPECT_EQ(
        TrimRight(run->console.Row(25)),
        U8("──────────────────────────── Calculate Another  Exit ──────────────────────────"));
    EXPECT_EQ(run->console.CountTones("ErrorTone"), 0);
    // Two is also the count after a refused reply in ConversionLimits, so showing the results adds
    // no click.
    EXPECT_EQ(run->console.CountTones("ClickTone"), 2);
  }
}

TEST_F(MiscellaneousScreensTest, ConversionColours) {
  console.Type("M120\r");
  Run(ScreenId::kMiscellaneousMenu);
  // The cells lie on both sides of each change of colour. In row 14 the value starts in column 5
  // and the eleven places of the picture fill columns 20 to 30, so 31 is the first cell of the
  // unit's name. In row 25 columns 30 and 49 hold the C and the E that the bar takes as keys.
  struct Cell {
    int row, col, fg;
  } cells[] = {
      {2, 18, 4},   {2, 19, 15}, {2, 61, 15},  {2, 62, 4},  // the title over the rule
      {9, 2, 2},    {9, 20, 7},                             // question, reply
      {14, 5, 2},   {14, 9, 2},  {14, 20, 15}, {14, 30, 15}, {14, 31, 2}, {25, 28, 4},
      {25, 30, 15}, {25, 31, 2}, {25, 49, 15}, {25, 50, 2},  {25, 54, 4},
  };
  for (const Cell& c : cells) EXPECT_EQ(Fg(c.row, c.col), c.fg) << c.row << "," << c.col;
}

// Limits are inclusive and every refusal gives ErrorTone, blanks the reply
// and asks again; E and P are no commands here.
TEST_F(MiscellaneousScreensTest, ConversionLimits) {
  // A reply is read as far as it is a number: "5abc" converts as 5, and 5 / 60 shows as 0.083.
  // Replies that give no number are refused like zero, a negative value or one above the limit.
  struct Case {
    const char* keys;
    bool accepted;
    const char* row18End;  // the last result, when accepted
  } cases[] = {
      {"E999.99\r", true, " Erlangs = 3599964.000 Seconds"},
      {"E1000\r", false, ""},
      {"M99999.99\r", true, " Minutes = 5999999.400 Seconds"},
      {"M100000\r", false, ""},
      {"C99999.99\r", true, " CCS = 9999999.000 Seconds"},
      {"C100000\r", false, ""},
      {"S99999999.99\r", true, " Seconds = 1666666.667 Minutes"},
      {"S100000000\r", false, ""},
      {"E.001\r", true, "    .001  Erlangs =       3.600 Seconds"},
      {"E0\r", false, ""},
      {"E\r", false, ""},
      {"E-1\r", false, ""},
      {"Eabc\r", false, ""},
      {"EE\r", false, ""},
      {"Ee\r", false, ""},
      {"EP\r", false, ""},
      {"Mp\r", false, ""},
      {"S5abc\r", true, "    5  Seconds =       0.083 Minutes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = RunFresh(ScreenId::kMiscellaneousMenu, c.keys);
    EXPECT_EQ(run->console.CountTones("ErrorTone"), c.accepted ? 0 : 1);
    const std::string row18 = TrimRight(run->console.Row(18));
    const std::string end = c.row18End;
    // Keeps the subtraction below from wrapping round when the row is shorter than the expected
    // end. For a refused reply that end is empty and matches whatever the row holds.
    ASSERT_GE(row18.size(), end.size()) << row18;
    EXPECT_EQ(row18.substr(row18.size() - end.size()), end);
    if (!c.accepted) {
      // Asked again on the same row with nothing after the question.
      const std::string row9 = TrimRight(run->console.Row(9));
      EXPECT_EQ(row9.substr(0, 10), " How many ");
      EXPECT_EQ(row9.back(), '?');
      EXPECT_EQ(run->console.GetScreen().CursorRow(), 9);
      // The trimmed row ends at the question mark, so its size is that column; a space follows and
      // then the reply. " How many CCS?" has 14 characters, which puts the cursor in column 16,
      // the replyColumn of that conversion.
      EXPECT_EQ(run->console.GetScreen().CursorCol(), static_cast<int>(row9.size()) + 2);
      EXPECT_EQ(run->console.CountTones("ClickTone"), 2);  // no new screen
    }
  }
}

TEST_F(MiscellaneousScreensTest, ARefusedReplyIsBlankedAndTheNextOneConverts) {
  // Twelve digits are far above the limit and longer than the next reply, so digits left on the
  // screen would show after the 72.
  console.Type("C").Type("123456789012\r").Type("72\r");
  Run(ScreenId::kMiscellaneousMenu);
  EXPECT_EQ(Row(9), " How many CCS? 72");
  EXPECT_EQ(Row(14), "    72  CCS =       2.000 Erlangs");
  EXPECT_EQ(Tones("ErrorTone"), 1);
}

TEST_F(MiscellaneousScreensTest, ResultBarKeys) {
  // The first letter of each case is still the menu's: in "E2\re" the E picks Erlangs and the last
  // e leaves the results. Other keys on the bar give an ErrorTone and the bar goes on waiting.
  struct Case {
    const char* keys;
    const char* row2;
    int errorTones;
  } cases[] = {
      {"E2\rc", " Convert Erlangs to CCS", 0},
      {"E2\rxC", " Convert Erlangs to CCS", 1},
      {"E2\re", "MISCELLANEOUS MENU", 0},
      {"S60\rqE", "MISCELLANEOUS MENU", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = RunFresh(ScreenId::kMiscellaneousMenu, c.keys);
    EXPECT_NE(run->console.Row(2).find(c.row2), std::string::npos);
    EXPECT_EQ(run->console.CountTones("ErrorTone"), c.errorTones);
    // Afresh: no results are left from the conversion before.
    EXPECT_EQ(TrimRight(run->console.Row(14)).find("Erlangs ="), std::string::npos);
  }
}

}  // namespace
}  // namespace zx
