#include "tutorial/tutorial_screens.h"

#include <span>

#include "console/cp437.h"
#include "shell/colours.h"
#include "shell/screen_kit.h"
#include "tutorial/tutorial_pages.h"

namespace zx {

namespace {

void WriteTexts(Screen& screen, std::span<const PageText> texts) {
  for (const PageText& t : texts) {
    WriteAt(screen, t.row, t.col, t.text, Colours{t.colour, colour::kBlack});
  }
}

ScreenId TutorialMenu(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  MenuTitleBar(screen, kTutorialMenuLeftRun, kTutorialMenuTitle, kTutorialMenuRightRun);
  WriteTexts(screen, TutorialMenuTexts());
  for (const HotItem& item : TutorialMenuItems()) {
    WriteHot(screen, item.row, item.col, item.before, item.hot, item.after);
  }
  BottomDoubleRule(screen);
  switch (KeyChoice(program, kTutorialMenuLetters)) {
    case 'E':
      return ScreenId::kTutorialOverview;
    case 'V':
      return ScreenId::kTutorialVersion;
    default:  // M
      return ScreenId::kMainMenu;
  }
}

// Writes one page into the frame: the whole text area blanked first, so that
// nothing of the page before is left, then the page's lines and its bar. A
// page reached by N or P sounds ClickTone, page 1 before the blanking and the
// others after it; on entry the frame's tone serves page 1.
void ShowPage(Program& program, int page, bool paged) {
  Screen& screen = program.GetScreen();
  if (paged && page == 1) ClickTone(program);
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  for (int row = kOverviewFirstRow; row <= kOverviewLastRow; ++row) screen.BlankRow(row);
  if (paged && page != 1) ClickTone(program);
  WriteTexts(screen, OverviewPageLines(page));
  const PageBar& bar = OverviewPageBar(page);
  ActionBar(screen, bar.leftRun, bar.keys);
}

// The current page lives only while the overview is shown: every entry
// starts at page 1.
ScreenId TutorialOverview(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  WriteRule(screen, 2, 1, cp437::kSingleHorizontal, 79);
  WriteAt(screen, 2, kOverviewTitleColumn, kOverviewTitle, role::kTitle);
  BottomSingleRule(screen);
  int page = 1;
  ShowPage(program, page, false);
  for (;;) {
    switch (KeyChoice(program, OverviewPageBar(page).letters)) {
      case 'N':
        ++page;
        break;
      case 'P':
        --page;
        break;
      default:  // E
        return ScreenId::kTutorialMenu;
    }
    ShowPage(program, page, true);
  }
}

ScreenId TutorialVersion(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  AnalysisTitleBar(screen, kVersionTitleLeftRun, kVersionTitle, kVersionTitleRightRun);
  WriteAt(screen, kVersionLineRow, kVersionLineColumn, VersionLine(), role::kTitle);
  BottomSingleRule(screen);
  WriteTexts(screen, VersionCredits());
  const PageBar& bar = VersionPageBar();
  ActionBar(screen, bar.leftRun, bar.keys);
  KeyChoice(program, bar.letters);
  return ScreenId::kTutorialMenu;
}

}  // namespace

void RegisterTutorialScreens(Program& program) {
  program.screens.Add(ScreenId::kTutorialMenu, TutorialMenu);
  program.screens.Add(ScreenId::kTutorialOverview, TutorialOverview);
  program.screens.Add(ScreenId::kTutorialVersion, TutorialVersion);
}

}  // namespace zx
