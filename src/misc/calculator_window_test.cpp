
/*
 * Runs the pop-up and full-screen calculators from typed keys and checks what is left on the
 * console: characters, colours, sounds and the reply the field finally takes. A test queues keys,
 * starts a screen and reads the result once the run has stopped; when the keys end while the
 * calculator is open, its window is still there to inspect. The pop-up opens from a miniature
 * entry screen, the full-screen form from the Miscellaneous menu. Rows and columns count from 1.
 */
#include "misc/calculator_window.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "misc/misc_screens.h"
#include "screen_test.h"
#include "shell/entry_field.h"
#include "shell/screen_kit.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::U8;

constexpr std::string_view kQuestion = "What is the traffic load in Erlangs? ";
// Carries the field's answer out of FakeEntryScreen, which can return only a ScreenId. The field
// refuses 0, so 0 here means that no reply has been accepted.
double acceptedValue = 0;

// An analysis entry screen in miniature: a screen full of text under a
// title, the hint line, one field that wants a value above 0. It ends the
// run once the field is answered.
ScreenId FakeEntryScreen(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  AnalysisTitleBar(screen, 30, "Erlang B Analysis", 30);
  // The '#' rows reach under and beyond the pop-up (rows 15 to 24, columns 54 to 76), so a test
  // can tell what it covers, blanks or leaves alone.
  for (int row = 10; row <= 24; ++row) WriteAt(screen, row, 1, std::string(80, '#'), role::kText);
  BottomSingleRule(screen);
  const EntryReply reply = EntryField(
      program, {.row = 8, .question = kQuestion, .check = Positive, .exit = ScreenId::kMainMenu});
  acceptedValue = reply.value;
  return ScreenId::kExit;
}

constexpr ScreenId kFakeEntry = ScreenId::kErlangBFromErlangs;

class CalculatorFormsTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    RegisterShellScreens(program);
    RegisterMiscScreens(program);
    program.screens.Add(kFakeEntry, FakeEntryScreen);
    acceptedValue = 0;
  }
  // The 23 columns of a window row.
  std::string WindowRow(WindowCorner corner, int offset) const {
    return Text(corner.row + offset, corner.col, kWindowWidth);
  }
};

struct Form {
  const char* name;
  ScreenId start;
  const char* keys;  // what opens the calculator from there
  WindowCorner corner;
};
// The entry field reads a whole reply, so its P needs Enter; the menu acts on the single key.
constexpr Form kForms[] = {{"pop-up", kFakeEntry, "P\r", kPopupCorner},
                           {"full screen", ScreenId::kMiscellaneousMenu, "P", kFullScreenCorner}};

TEST_F(CalculatorFormsTest, WindowFrameLegendAndColoursInBothForms) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    auto run = RunFresh(form.start, form.keys);
    const TestConsole& tc = run->console;
    const int r = form.corner.row;
    const int c = form.corner.col;
    const char* rows[] = {"╔══════ Quibbex ══════╗", "║>_                   ║",
                          "║               0.0000║", "╠═════════════════════╣",
                          "║   +  Addition       ║", "║   -  Subtraction    ║",
                          "║   *  Multiplication ║", "║   /  Division       ║",
                          "║   C  Clear          ║", "╚════════ Off ════════╝"};
    for (int i = 0; i < kWindowHeight; ++i) {
      EXPECT_EQ(tc.Text(r + i, c, kWindowWidth), U8(rows[i])) << i;
    }
    // Offset 4,2 is a blank inside the frame and must have foreground 7, not the rule's 4, which
    // shows that InnerRow recoloured it. At 1,2 the 23 is light grey, 7, plus 16 for blinking.
    struct Colour {
      int rowOffset, colOffset, fg, bg;
    } colours[] = {
        {0, 0, 4, 0},   {0, 6, 4, 0},   {0, 7, 0, 15}, {0, 15, 0, 15}, {0, 16, 4, 0},
        {1, 0, 4, 0},   {1, 1, 7, 0},   {1, 2, 23, 0}, {1, 22, 4, 0},  {2, 1, 0, 15},
        {2, 21, 0, 15}, {3, 11, 4, 0},  {4, 2, 7, 0},  {4, 3, 0, 15},  {4, 5, 0, 15},
        {4, 6, 14, 0},  {8, 4, 0, 15},  {8, 9, 14, 0}, {8, 22, 4, 0},  {9, 8, 4, 0},
        {9, 9, 15, 0},  {9, 10, 15, 0}, {9, 11, 2, 0}, {9, 13, 2, 0},  {9, 14, 4, 0},
    };
    for (const Colour& k : colours) {
      SCOPED_TRACE(std::to_string(k.rowOffset) + "," + std::to_string(k.colOffset));
      EXPECT_EQ(tc.Fg(r + k.rowOffset, c + k.colOffset), k.fg);
      EXPECT_EQ(tc.Bg(r + k.rowOffset, c + k.colOffset), k.bg);
    }
    EXPECT_EQ(tc.Row(25).substr(0, 79), std::string(79, '\xC4'));  // no hint line
    // Pop-up: one click for the entry screen and one for the opening. Full screen: one for the
    // menu and one for the calculator's own screen.
    EXPECT_EQ(tc.CountTones("ClickTone"), 2);
    EXPECT_EQ(tc.CountTones("ErrorTone"), 0);
  }
}

TEST_F(CalculatorFormsTest, PopUpCoversTheLowerRightOfTheScreen) {
  console.Type("P\r");
  Run(kFakeEntry);
  EXPECT_EQ(Text(15, 53, 1), "#");
  EXPECT_EQ(Text(15, 77, 4), "####");
  EXPECT_EQ(Row(8), std::string(kQuestion) + "P");
}

TEST_F(CalculatorFormsTest, FullScreenTitle) {
  console.Type("P");
  Run(ScreenId::kMiscellaneousMenu);
  EXPECT_EQ(Row(2),
            U8("─────────────────────────────── Quibbex Calculator ────────────────────────────"));
  // The title bar is 31 rule characters, a blank, the 18-character title, a blank and 28 more rule
  // characters, so column 32 is the blank and 33 the first letter.
  EXPECT_EQ(Fg(2, 32), 15);
  EXPECT_EQ(Fg(2, 33), 15);
  EXPECT_EQ(Fg(2, 31), 4);
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(7), "");
}

// The entry line and display as keys are typed, in the full-screen window
// (row 8, column 30): echo from column 32, pending operator at column 51.
TEST_F(CalculatorFormsTest, EntryLineAndDisplayFollowTheKeys) {
  // The less obvious rows: a lone minus is not echoed until a digit follows; -5*2 gives -10 with
  // Enter acting as =; 5/0= keeps 5 and the pending /, with one ErrorTone; a 17th digit rings the
  // bell and empties the entry, while 16 digits put the underscore at 32 + 16 = 48; x, y and z
  // change nothing.
  struct Case {
    const char* keys;
    const char* entry;  // columns 31 to 51
    int underscoreColumn;
    int underscoreFg;
    const char* display;  // columns 31 to 51
    int errorTones;
    int bells;
  } cases[] = {
      {"", ">_                   ", 32, 23, "               0.0000", 0, 0},
      {"12", ">12_                 ", 34, 7, "               0.0000", 0, 0},
      {"-", ">_                   ", 32, 23, "               0.0000", 0, 0},
      {"-5", ">-5_                 ", 34, 7, "               0.0000", 0, 0},
      {"12+3=", ">_                  =", 32, 23, "              15.0000", 0, 0},
      {"-5*2\r", ">_                  =", 32, 23, "             -10.0000", 0, 0},
      {"2/3*", ">_                  *", 32, 23, "               0.6667", 0, 0},
      {"5/0=", ">_                  /", 32, 23, "               5.0000", 1, 0},
      {"99999999999*10=", ">_                  =", 32, 23, "                ERROR", 1, 0},
      {"5+12345678901234567", ">_                  +", 32, 23, "               5.0000", 0, 1},
      {"5+1234567890123456", ">1234567890123456_  +", 48, 7, "               5.0000", 0, 0},
      {"12+3xyz", ">3_                 +", 33, 7, "              12.0000", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = RunFresh(ScreenId::kMiscellaneousMenu, std::string("P") + c.keys);
    const TestConsole& tc = run->console;
    EXPECT_EQ(tc.Text(9, 31, 21), c.entry);
    EXPECT_EQ(tc.Fg(9, c.underscoreColumn), c.underscoreFg);
    EXPECT_EQ(tc.Fg(9, 31), 7);
    EXPECT_EQ(tc.Text(10, 31, 21), c.display);
    EXPECT_EQ(tc.CountTones("ErrorTone"), c.errorTones);
    EXPECT_EQ(tc.Bells(), c.bells);
  }
}

TEST_F(CalculatorFormsTest, PendingOperatorIsYellow) {
  console.Type("P5c");
  Run(ScreenId::kMiscellaneousMenu);
  // The operator is drawn together with the blank before it, from column 30 + 20 = 50, so both are
  // yellow; column 49 still belongs to the echo. The c keeps its typed lower case.
  EXPECT_EQ(Text(9, 50, 2), " c");
  EXPECT_EQ(Fg(9, 51), 14);
  EXPECT_EQ(Fg(9, 50), 14);
  EXPECT_EQ(Fg(9, 49), 7);
}

TEST_F(CalculatorFormsTest, PopUpOffReturnsToTheFieldWhichAsksAgainQuietly) {
  // Lower-case o closes the window as O does; the 7 then goes to the field, and the calculator's
  // 15 is not carried over.
  console.Type("P\r").Type("12+3=").Type("o").Type("7\r");
  EXPECT_TRUE(Run(kFakeEntry));
  EXPECT_EQ(acceptedValue, 7);
  EXPECT_EQ(Tones("ErrorTone"), 0);
  EXPECT_EQ(Tones("ClickTone"), 3);  // the screen, the opening and the closing
  EXPECT_EQ(Row(8), std::string(kQuestion) + "7");
  // The window's area is blank; what it covered is not restored.
  for (int row = 15; row <= 24; ++row) {
    EXPECT_EQ(Text(row, 54, kWindowWidth), std::string(kWindowWidth, ' ')) << row;
    EXPECT_EQ(Text(row, 53, 1), "#") << row;
    EXPECT_EQ(Text(row, 77, 1), "#") << row;
  }
  EXPECT_EQ(Row(14), std::string(80, '#'));
  EXPECT_EQ(Text(25, 21, 11), " Quibbex = ");
  EXPECT_EQ(Text(25, 45, 8), " Exit = ");
}

TEST_F(CalculatorFormsTest, EachOpeningStartsAfresh) {
  console.Type("P\r").Type("12+3").Type("O").Type("P\r");
  Run(kFakeEntry);
  EXPECT_EQ(Text(16, 55, 21), ">_                   ");
  EXPECT_EQ(Text(17, 55, 21), "               0.0000");
  EXPECT_EQ(Tones("ErrorTone"), 0);
}

TEST_F(CalculatorFormsTest, QuietReaskCoversOnlyTheNextQuestion) {
  // Closing sets QuietReask only for the one question asked next.
  console.Type("P\r").Type("O").Type("0\r").Type("2\r");
  Run(kFakeEntry);
  EXPECT_EQ(acceptedValue, 2);
  // The question after Off is asked silently; the one after the refused 0 sounds. Two tones would
  // mean quietReask was not honoured, none that it was never cleared.
  EXPECT_EQ(Tones("ErrorTone"), 1);
}

TEST_F(CalculatorFormsTest, PopUpSetsQuietReaskAndRestoresTheHintLine) {
  // Draws over the bottom row first, so the hint line found afterwards can only come from the
  // pop-up's closing.
  BottomSingleRule(program.GetScreen());
  console.Type("5+O");
  // Called directly, with no field waiting, so nothing has used up quietReask when the next line
  // reads it.
  program.popupCalculator(program);
  EXPECT_TRUE(program.quietReask);
  EXPECT_EQ(Text(25, 21, 11), " Quibbex = ");
  EXPECT_EQ(Fg(25, 32), 15);
  EXPECT_EQ(console.KeysLeft(), 0U);
}

TEST_F(CalculatorFormsTest, FullScreenOffGoesToTheMiscellaneousMenu) {
  console.Type("P").Type("12+3=").Type("O");
  Run(ScreenId::kMiscellaneousMenu);
  EXPECT_EQ(Row(2),
            U8("═════════════════════════════ MISCELLANEOUS MENU ══════════════════════════════"));
  EXPECT_TRUE(program.quietReask);
  EXPECT_EQ(Tones("ErrorTone"), 0);
  console.Type("P");  // the next opening starts from 0.0000
  Run(ScreenId::kMiscellaneousMenu);
  EXPECT_EQ(Text(10, 31, 21), "               0.0000");
  EXPECT_EQ(Text(9, 31, 21), ">_                   ");
}

}  // namespace
}  // namespace zx
