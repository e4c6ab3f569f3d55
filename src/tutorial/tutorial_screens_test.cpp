#include "tutorial/tutorial_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/test_console.h"
#include "screen_test.h"
#include "shell/maker.h"
#include "shell/screen_kit.h"
#include "shell/screen_loop.h"
#include "shell/shell_screens.h"
#include "tutorial/tutorial_pages.h"
#include "version.h"

namespace zx {
namespace {

using testing::Spaces;

// Keeps the screen as it stood at every key read: what the user saw while
// each key was pressed, and at the end the screen waiting for the next one.
struct RecordingConsole : TestConsole {
  std::vector<Screen> shown;
  int ReadKey() override {
    shown.push_back(GetScreen());
    return TestConsole::ReadKey();
  }
};

// The main menu and the tutorial over a recording console, run from a screen
// until the scripted keys are used up.
struct Session : testing::BasicScreenSession<RecordingConsole> {
  explicit Session(ScreenId start, std::string_view keys = {},
                   const std::vector<int>& moreKeys = {})
      : BasicScreenSession({RegisterShellScreens, RegisterTutorialScreens}) {
    Type(keys);
    for (const int k : moreKeys) Press(k);
    Run(start);
  }
  const Screen& Now() const { return console.shown.back(); }
};

std::string Trimmed(const Screen& screen, int row) {
  std::string s = screen.RowText(row);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Double(int n) { return std::string(static_cast<std::size_t>(n), '\xCD'); }
std::string Single(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// "" when the two screens agree cell for cell on rows first to last, else the
// first difference.
std::string FirstDifference(const Screen& got, const Screen& want, int first = 1,
                            int last = Screen::kRows) {
  for (int row = first; row <= last; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      const Cell& g = got.At(row, col);
      const Cell& w = want.At(row, col);
      if (g == w) continue;
      return "row " + std::to_string(row) + " col " + std::to_string(col) + ": '" +
             std::string(1, static_cast<char>(g.ch)) + "' " + std::to_string(g.fg) + "/" +
             std::to_string(g.bg) + ", want '" + std::string(1, static_cast<char>(w.ch)) + "' " +
             std::to_string(w.fg) + "/" + std::to_string(w.bg);
    }
  }
  return "";
}

// Page `page` drawn fresh into the overview as it stands on entry: the frame
// kept, the text area holding nothing but that page's lines, its own bar.
Screen FreshPage(int page) {
  Screen screen = Session(ScreenId::kTutorialOverview).Now();
  screen.SetColours(7, 0);
  for (int row = kOverviewFirstRow; row <= kOverviewLastRow; ++row) screen.BlankRow(row);
  for (const PageText& t : OverviewPageLines(page)) {
    WriteAt(screen, t.row, t.col, t.text, Colours{t.colour, 0});
  }
  ActionBar(screen, OverviewPageBar(page).leftRun, OverviewPageBar(page).keys);
  return screen;
}

// The keys that lead from the overview's entry to a page.
std::string ToPage(int page) { return std::string(static_cast<std::size_t>(page - 1), 'N'); }

const std::string kMenuTitleRow = Double(32) + " TUTORIAL MENU " + Double(32);
const std::string kOverviewTitleRow = Single(25) + " Traffic Engineering Overview " + Single(24);
const std::string kVersionTitleRow = Single(32) + " Zephrolantimax " + Single(31);

TEST(TutorialMenu, TextsColumnsAndColours) {
  const Session s(ScreenId::kTutorialMenu);
  const Screen& screen = s.Now();
  EXPECT_EQ(Trimmed(screen, 2), kMenuTitleRow);
  EXPECT_EQ(Trimmed(screen, 7), Spaces(30) + "Available Functions");
  EXPECT_EQ(Trimmed(screen, 11), Spaces(25) + "Traffic Engineering Overview");
  EXPECT_EQ(Trimmed(screen, 13), Spaces(35) + "Version");
  EXPECT_EQ(Trimmed(screen, 20), Spaces(34) + "MAIN MENU");
  EXPECT_EQ(Trimmed(screen, 23), Spaces(27) + "Please Choose a Function");
  EXPECT_EQ(Trimmed(screen, 25), Double(79));
  for (const int row : {1, 3, 4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19, 21, 22, 24}) {
    EXPECT_EQ(Trimmed(screen, row), "") << "row " << row;
  }
  struct Case {
    int row, col, fg, bg;
  } cases[] = {
      {2, 1, 4, 0},    {2, 32, 4, 0},  {2, 33, 0, 7},   {2, 47, 0, 7},   {2, 48, 4, 0},
      {2, 79, 4, 0},   {7, 31, 15, 0}, {7, 49, 15, 0},  {11, 26, 2, 0},  {11, 33, 2, 0},
      {11, 34, 15, 0}, {11, 35, 2, 0}, {11, 53, 2, 0},  {13, 36, 15, 0}, {13, 37, 2, 0},
      {20, 35, 2, 0},  {20, 39, 2, 0}, {20, 40, 15, 0}, {20, 41, 2, 0},  {23, 28, 15, 0},
      {23, 51, 15, 0}, {25, 1, 4, 0},  {25, 79, 4, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(screen.At(c.row, c.col).fg, c.fg) << c.row << "," << c.col;
    EXPECT_EQ(screen.At(c.row, c.col).bg, c.bg) << c.row << "," << c.col;
  }
  EXPECT_EQ(s.console.CountTones("ClickTone"), 1);
  EXPECT_EQ(s.console.CountTones("ErrorTone"), 0);
}

// Every key in both cases, from the main menu's T to each way out.
TEST(TutorialKeys, LeadWhereTheyShowInEitherCase) {
  struct Case {
    ScreenId start;
    std::string_view keys;
    const std::string& titleRow;  // row 2 of the screen that follows
  } cases[] = {
      {ScreenId::kMainMenu, "T", kMenuTitleRow},
      {ScreenId::kMainMenu, "t", kMenuTitleRow},
      {ScreenId::kTutorialMenu, "E", kOverviewTitleRow},
      {ScreenId::kTutorialMenu, "e", kOverviewTitleRow},
      {ScreenId::kTutorialMenu, "V", kVersionTitleRow},
      {ScreenId::kTutorialMenu, "v", kVersionTitleRow},
      {ScreenId::kTutorialVersion, "E", kMenuTitleRow},
      {ScreenId::kTutorialVersion, "e", kMenuTitleRow},
  };
  for (const Case& c : cases) {
    const Session s(c.start, c.keys);
    EXPECT_EQ(Trimmed(s.Now(), 2), c.titleRow) << c.keys;
    EXPECT_EQ(s.console.CountTones("ErrorTone"), 0) << c.keys;
  }
  for (const std::string_view m : {"M", "m"}) {
    const Session s(ScreenId::kTutorialMenu, m);
    EXPECT_NE(Trimmed(s.Now(), 2).find(" MAIN MENU "), std::string::npos) << m;
  }
}

TEST(Overview, ExitFromEveryPageInEitherCaseLeadsToTheTutorialMenu) {
  for (int page = 1; page <= kOverviewPageCount; ++page) {
    for (const char exit : {'E', 'e'}) {
      const Session s(ScreenId::kTutorialOverview, ToPage(page) + exit);
      EXPECT_EQ(Trimmed(s.Now(), 2), kMenuTitleRow) << "page " << page << " " << exit;
      EXPECT_EQ(s.console.CountTones("ErrorTone"), 0);
    }
  }
}

// Each page, however it is reached, reads exactly as if drawn fresh: nothing
// of the page before is left over. Page 0 stands for a screen other than the
// overview.
TEST(Overview, PagingShowsEachPageWithNothingLeftOver) {
  struct Case {
    std::string_view keys;
    std::vector<int> pages;  // the page shown at each key read
  } cases[] = {
      {"NNNNPPPP", {1, 2, 3, 4, 5, 4, 3, 2, 1}},
      {"nnnnpppp", {1, 2, 3, 4, 5, 4, 3, 2, 1}},
      {"NpNnPnNnpP", {1, 2, 1, 2, 3, 2, 3, 4, 5, 4, 3}},
      {"NNNeE", {1, 2, 3, 4, 0, 1}},  // leaving and coming back starts at page 1
  };
  std::vector<Screen> fresh = {Screen()};
  for (int page = 1; page <= kOverviewPageCount; ++page) fresh.push_back(FreshPage(page));
  for (const Case& c : cases) {
    const Session s(ScreenId::kTutorialOverview, c.keys);
    const auto& shown = s.console.shown;
    ASSERT_EQ(shown.size(), c.pages.size()) << c.keys;
    int pageViews = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (c.pages[i] == 0) continue;
      ++pageViews;
      EXPECT_EQ(FirstDifference(shown[i], fresh[static_cast<std::size_t>(c.pages[i])]), "")
          << c.keys << " read " << i << ", page " << c.pages[i];
    }
    EXPECT_EQ(s.console.CountTones("ErrorTone"), 0) << c.keys;
    // One ClickTone for every page shown, and one for the tutorial menu.
    EXPECT_EQ(s.console.CountTones("ClickTone"), static_cast<int>(shown.size())) << c.keys;
    EXPECT_GT(pageViews, 0);
  }
}

TEST(Overview, FrameAndFirstPage) {
  const Session s(ScreenId::kTutorialOverview);
  const Screen& screen = s.Now();
  EXPECT_EQ(Trimmed(screen, 2), kOverviewTitleRow);
  EXPECT_EQ(screen.At(2, 25).fg, 4);
  EXPECT_EQ(screen.At(2, 26).fg, 15);
  EXPECT_EQ(screen.At(2, 55).fg, 15);
  EXPECT_EQ(screen.At(2, 56).fg, 4);
  for (int row = 3; row <= 10; ++row) EXPECT_EQ(Trimmed(screen, row), "") << row;
  EXPECT_EQ(Trimmed(screen, 11), Spaces(4) + "Introduction");
  EXPECT_EQ(screen.At(11, 5).fg, 15);
  EXPECT_EQ(screen.At(13, 5).fg, 2);
  EXPECT_EQ(screen.TextAt(18, 5, 14), "Zephrolantimax");
  EXPECT_EQ(screen.At(18, 5).fg, 15);
  EXPECT_EQ(screen.At(18, 20).fg, 2);
  EXPECT_EQ(Trimmed(screen, 24), "");
  EXPECT_EQ(s.console.CountTones("ClickTone"), 1);
}

TEST(Overview, PageBarsOfferOnlyThePagesThereAre) {
  struct Case {
    int page;
    std::string row25;
    std::vector<int> hot;  // the blank before the first choice, then each hot letter
  } cases[] = {
      {1, Single(32) + " Next Page  Exit " + Single(30), {33, 34, 45}},
      {2, Single(25) + " Next Page  Previous Page  Exit " + Single(22), {26, 27, 38, 53}},
      {3, Single(25) + " Next Page  Previous Page  Exit " + Single(22), {26, 27, 38, 53}},
      {4, Single(25) + " Next Page  Previous Page  Exit " + Single(22), {26, 27, 38, 53}},
      {5, Single(30) + " Previous Page  Exit " + Single(28), {31, 32, 47}},
  };
  for (const Case& c : cases) {
    const Session s(ScreenId::kTutorialOverview, ToPage(c.page));
    const Screen& screen = s.Now();
    EXPECT_EQ(Trimmed(screen, 25), c.row25) << "page " << c.page;
    for (int col = 1; col <= 79; ++col) {
      const bool rule =
          static_cast<unsigned char>(c.row25[static_cast<std::size_t>(col - 1)]) == 0xC4;
      bool hot = false;
      for (const int h : c.hot) hot = hot || h == col;
      const int want = rule ? 4 : hot ? 15 : 2;
      EXPECT_EQ(screen.At(25, col).fg, want) << "page " << c.page << " col " << col;
    }
  }
}

// A refused key sounds ErrorTone and leaves the screen exactly as it was.
TEST(TutorialKeys, RefusedKeysSoundErrorToneAndChangeNothing) {
  struct Case {
    std::string_view where;
    ScreenId start;
    std::string_view toGetThere;
    std::vector<int> refused;
  } cases[] = {
      {"menu",
       ScreenId::kTutorialMenu,
       "",
       {'T', 'x', 'N', 'P', 'Q', '1', ' ', key::kEnter, key::kEscape, key::kUp, key::kFunction1}},
      {"page 1", ScreenId::kTutorialOverview, "", {'P', 'p', 'M', 'm', 'V', 'x', key::kPageUp}},
      {"page 3", ScreenId::kTutorialOverview, "NN", {'M', 'v', 'Q', '5', key::kEnter}},
      {"page 5", ScreenId::kTutorialOverview, "NNNN", {'N', 'n', 'M', 'x', key::kPageDown}},
      {"version", ScreenId::kTutorialVersion, "", {'N', 'p', 'M', 'm', 'V', 'x', key::kEnter}},
  };
  for (const Case& c : cases) {
    const Session reached(c.start, c.toGetThere);
    const Session s(c.start, c.toGetThere, c.refused);
    const auto& shown = s.console.shown;
    ASSERT_EQ(shown.size(), c.toGetThere.size() + c.refused.size() + 1) << c.where;
    for (std::size_t i = c.toGetThere.size(); i < shown.size(); ++i) {
      EXPECT_EQ(FirstDifference(shown[i], reached.Now()), "") << c.where << " read " << i;
    }
    EXPECT_EQ(s.console.CountTones("ErrorTone"), static_cast<int>(c.refused.size())) << c.where;
    EXPECT_EQ(s.console.CountTones("ClickTone"), reached.console.CountTones("ClickTone"))
        << c.where;
  }
}

TEST(VersionPage, TitleVersionCreditsAndBar) {
  const Session s(ScreenId::kTutorialVersion);
  const Screen& screen = s.Now();
  EXPECT_EQ(Trimmed(screen, 2), kVersionTitleRow);
  // The version --version prints.
  EXPECT_EQ(Trimmed(screen, 3), Spaces(27) + "Version " + kVersion);
  EXPECT_EQ(Trimmed(screen, 25), Single(37) + " Exit " + Single(36));
  struct Cell {
    int row, col, fg;
  } cells[] = {
      {2, 1, 4},   {2, 32, 4},  {2, 33, 15}, {2, 34, 15}, {2, 47, 15},  {2, 48, 15},
      {2, 49, 4},  {2, 79, 4},  {3, 28, 15}, {25, 37, 4}, {25, 38, 15}, {25, 39, 15},
      {25, 40, 2}, {25, 43, 2}, {25, 44, 4}, {25, 79, 4},
  };
  for (const Cell& c : cells) EXPECT_EQ(screen.At(c.row, c.col).fg, c.fg) << c.row << "," << c.col;

  // The credits block: every entry where and as the credits say, the maker's
  // name and address among them, nothing else between rows 4 and 24.
  Screen credits;
  for (const PageText& t : VersionCredits()) {
    WriteAt(credits, t.row, t.col, t.text, Colours{t.colour, 0});
  }
  EXPECT_EQ(FirstDifference(screen, credits, 4, 24), "");
  std::string block;
  for (int row = kCreditsFirstRow; row <= kCreditsLastRow; ++row) block += screen.RowText(row);
  EXPECT_NE(block.find(kMakerName), std::string::npos);
  for (const std::string_view line : kMakerAddress) {
    EXPECT_NE(block.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(s.console.CountTones("ClickTone"), 1);
}

}  // namespace
}  // namespace zx
