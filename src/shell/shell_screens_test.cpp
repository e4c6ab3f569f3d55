#include "shell/shell_screens.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "screen_test.h"

namespace zx {
namespace {

using testing::TrimRight;
using testing::U8;

class ShellScreensTest : public testing::ScreenTest {
 protected:
  void SetUp() override { RegisterShellScreens(program); }
};

// A stand-in for a function's menu: it only records that it was reached.
ScreenId reachedScreen = ScreenId::kExit;
// One instance per id, since a screen function receives only the Program and could not otherwise
// tell which id it was reached by. Returning kExit ends the run at once.
template <ScreenId id>
ScreenId Reached(Program&) {
  reachedScreen = id;
  return ScreenId::kExit;
}

TEST_F(ShellScreensTest, MainMenuTextsColumnsAndColours) {
  Run(ScreenId::kMainMenu);
  // 14 letters and 57 blanks fill columns 1 to 71, which puts the second name at column 72.
  EXPECT_EQ(Row(1), "Zephrolantimax" + std::string(57, ' ') + "Orlavine");
  EXPECT_EQ(Row(2),
            U8("═════════════════════════════════ MAIN MENU ═══════════════════════════════════"));
  EXPECT_EQ(Row(6), std::string(29, ' ') + "Available Functions");
  EXPECT_EQ(Row(9), std::string(30, ' ') + "Calculate Erlang B");
  EXPECT_EQ(Row(11), std::string(30, ' ') + "Calculate Poisson");
  EXPECT_EQ(Row(13), std::string(30, ' ') + "Calculate Erlang C");
  EXPECT_EQ(Row(15), std::string(26, ' ') + "Miscellaneous Calculations");
  EXPECT_EQ(Row(17), std::string(32, ' ') + "Quick Tutorial");
  EXPECT_EQ(Row(20), std::string(37, ' ') + "QUIT");
  EXPECT_EQ(Row(23), std::string(27, ' ') + "Please Choose a Function");
  EXPECT_EQ(Row(25), std::string(79, '\xCD'));
  for (int row : {3, 4, 5, 7, 8, 10, 12, 14, 16, 18, 19, 21, 22, 24})
    EXPECT_EQ(Row(row), "") << row;

  // Many cells sit on either side of a colour change. "Calculate Erlang " fills columns 31 to 47
  // of row 9, so column 47 has the plain colour 2 and column 48, the hot B, has 15. In the title
  // bar 33 rule characters are followed by 11 cells of inverse text, columns 34 to 44.
  struct Cell {
    int row, col, fg, bg;
  } cells[] = {
      {1, 1, 15, 0},   {1, 72, 15, 0},  {2, 33, 4, 0},  {2, 34, 0, 7},   {2, 44, 0, 7},
      {2, 45, 4, 0},   {6, 30, 15, 0},  {9, 31, 2, 0},  {9, 47, 2, 0},   {9, 48, 15, 0},
      {11, 40, 2, 0},  {11, 41, 15, 0}, {11, 42, 2, 0}, {13, 48, 15, 0}, {15, 27, 15, 0},
      {15, 28, 2, 0},  {17, 39, 15, 0}, {17, 40, 2, 0}, {20, 38, 15, 0}, {20, 39, 2, 0},
      {23, 28, 15, 0}, {25, 1, 4, 0},   {25, 79, 4, 0},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(Fg(c.row, c.col), c.fg) << c.row << "," << c.col;
    EXPECT_EQ(Bg(c.row, c.col), c.bg) << c.row << "," << c.col;
  }
  // Drawing in several colours must leave the current colours at 7 on 0.
  EXPECT_EQ(console.GetScreen().Fg(), 7);
  EXPECT_EQ(console.GetScreen().Bg(), 0);
  EXPECT_EQ(Tones("ClickTone"), 1);
}

TEST_F(ShellScreensTest, EveryHotKeyInEitherCaseLeadsToItsFunction) {
  struct Case {
    char key;
    ScreenId target;
  } cases[] = {
      {'B', ScreenId::kErlangBMenu},       {'b', ScreenId::kErlangBMenu},
      {'P', ScreenId::kPoissonMenu},       {'p', ScreenId::kPoissonMenu},
      {'C', ScreenId::kErlangCMenu},       {'c', ScreenId::kErlangCMenu},
      {'M', ScreenId::kMiscellaneousMenu}, {'m', ScreenId::kMiscellaneousMenu},
      {'T', ScreenId::kTutorialMenu},      {'t', ScreenId::kTutorialMenu},
  };
  program.screens.Add(ScreenId::kErlangBMenu, Reached<ScreenId::kErlangBMenu>);
  program.screens.Add(ScreenId::kPoissonMenu, Reached<ScreenId::kPoissonMenu>);
  program.screens.Add(ScreenId::kErlangCMenu, Reached<ScreenId::kErlangCMenu>);
  program.screens.Add(ScreenId::kMiscellaneousMenu, Reached<ScreenId::kMiscellaneousMenu>);
  program.screens.Add(ScreenId::kTutorialMenu, Reached<ScreenId::kTutorialMenu>);
  for (const Case& c : cases) {
    // Reset for each case: b has the same target as B before it, and a leftover value would let it
    // pass unreached.
    reachedScreen = ScreenId::kExit;
    console.Press(c.key);
    EXPECT_TRUE(Run(ScreenId::kMainMenu)) << c.key;
    EXPECT_EQ(reachedScreen, c.target) << c.key;
  }
  EXPECT_EQ(Tones("ErrorTone"), 0);
}

TEST_F(ShellScreensTest, RefusedKeysSoundErrorToneAndLeaveTheMenuAsDrawn) {
  Run(ScreenId::kMainMenu);
  // A copy of the menu with no key pressed, to compare cell by cell, colours included, with the
  // session that gets the refused keys.
  const Screen drawn = console.GetScreen();

  testing::ScreenSession session({RegisterShellScreens});
  // Four typed characters (7, space, return, x) and two special keys make the six error tones
  // expected below.
  session.Type("7 \rx").Press(key::kUp).Press(key::kFunction1).Run(ScreenId::kMainMenu);
  const TestConsole& keyed = session.console;
  EXPECT_EQ(keyed.CountTones("ErrorTone"), 6);
  EXPECT_EQ(keyed.CountTones("ClickTone"), 1);
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col)
      ASSERT_EQ(keyed.GetScreen().At(row, col), drawn.At(row, col)) << row << "," << col;
}

TEST_F(ShellScreensTest, AFunctionNotBuiltRefusesItsKey) {
  console.Press('B');
  // With only the shell screens registered, B sounds the tone and the menu waits on. No other key
  // comes, so the run does not end through kExit and Run gives false.
  EXPECT_FALSE(Run(ScreenId::kMainMenu));
  EXPECT_EQ(Tones("ErrorTone"), 1);
}

TEST_F(ShellScreensTest, TitleScreenPausesFourSecondsThenShowsTheMenu) {
  // Queued before the title screen runs, the key has to survive its pause and reach the menu,
  // which then leads to the quit screen.
  console.Press('q');
  EXPECT_TRUE(Run(ScreenId::kTitle));
  ASSERT_EQ(console.Pauses().size(), 2u);
  EXPECT_EQ(console.Pauses()[0], 4);  // the title screen
  EXPECT_EQ(console.Pauses()[1], 4);  // the quit screen
}

TEST_F(ShellScreensTest, TitleScreenLayout) {
  testing::ScreenSession session({RegisterShellScreens});
  // Takes the place of the real menu, which would draw over the title screen before it could be
  // read.
  session.program.screens.Add(ScreenId::kMainMenu, [](Program&) { return ScreenId::kExit; });
  session.Run(ScreenId::kTitle);
  const TestConsole& c = session.console;
  EXPECT_EQ(TrimRight(c.Row(3)), std::string(33, ' ') + "Orlavine's");
  EXPECT_EQ(c.Text(8, 76, 2), "TM");
  EXPECT_EQ(c.Fg(8, 76), 7);
  for (int row = 8; row <= 12; ++row) {
    const std::string text = TrimRight(c.Row(row));
    const std::size_t first = text.find_first_not_of(' ');
    if (row == 8) {
      EXPECT_EQ(first, 3u);
    } else {
      EXPECT_GE(first, 7u) << row;
      // Looks at the colour because a banner row may begin with blanks: the text alone shows only
      // that nothing stands left of column 8.
      EXPECT_EQ(c.Fg(row, 8), 11) << row;  // written from column 8
    }
    if (row == 8) {
      EXPECT_EQ(text.find("TM"), 75u);
    }
    // Row 8 also holds TM from index 75, so it is cut to 74 characters before the banner is
    // measured. The limit of 74 leaves column 75 blank between the two.
    const std::string banner = row == 8 ? text.substr(0, 74) : text;
    EXPECT_LE(TrimRight(banner).size(), 74u) << row;
    for (std::size_t i = first; i < TrimRight(banner).size(); ++i) {
      const auto ch = static_cast<unsigned char>(banner[i]);
      // In code page 437 these are the full block, the lower half block and the upper half block.
      EXPECT_TRUE(ch == ' ' || ch == 219 || ch == 220 || ch == 223) << row << "," << i;
      if (ch != ' ') {
        EXPECT_EQ(c.Fg(row, static_cast<int>(i) + 1), 11);
      }
    }
  }
  EXPECT_EQ(c.Text(22, 20, 8), "Orlavine");
  EXPECT_NE(c.Text(23, 27, 1), " ");
}

TEST_F(ShellScreensTest, QuitScreenEndsTheProgramAfterFourSeconds) {
  console.Press('Q');
  EXPECT_TRUE(Run(ScreenId::kMainMenu));
  // Starting from the menu skips the title screen's pause, so a single one is left.
  EXPECT_EQ(console.Pauses(), std::vector<int>{4});
  EXPECT_EQ(Tones("ClickTone"), 2);
  for (int row = 1; row <= Screen::kRows; ++row) EXPECT_EQ(Row(row), "");
}

TEST_F(ShellScreensTest, QuitScreenLayout) {
  // The quit screen blanks itself at the end: read it as its pause begins.
  struct PausingConsole : TestConsole {
    Screen seen;
    void Pause(int seconds) override {
      // The copy is taken before the pause returns, as QuitScreen clears the screen right after
      // it.
      seen = GetScreen();
      TestConsole::Pause(seconds);
    }
  };
  testing::BasicScreenSession<PausingConsole> session({RegisterShellScreens});
  session.Run(ScreenId::kQuit);
  const PausingConsole& pc = session.console;
  EXPECT_EQ(TrimRight(pc.seen.RowText(3)),
            std::string(25, ' ') + "Zephrolantimax is a product of ...");
  for (int row = 9; row <= 15; ++row) {
    const std::string text = TrimRight(pc.seen.RowText(row));
    ASSERT_FALSE(text.empty()) << row;
    // Index 19 is column 20, where the banner rows are written; a row may start with blanks.
    EXPECT_GE(text.find_first_not_of(' '), 19u) << row;
    EXPECT_LE(text.size(), 79u);
  }
  EXPECT_EQ(pc.seen.At(9, 20).fg, 11);
  EXPECT_EQ(pc.seen.At(20, 21).fg, 15);
  for (int row = 21; row <= 23; ++row) EXPECT_FALSE(TrimRight(pc.seen.RowText(row)).empty());
}

}  // namespace
}  // namespace zx
