/*
 * Draws an analysis menu and turns one key into the screen to open next. The function texts and
 * keys are fixed; the title, the model line and the screens behind the first four keys come from
 * the layout, so one function serves several analyses.
 */
#include "analysis/analysis_menu.h"

#include "shell/screen_kit.h"

namespace zx {

ScreenId AnalysisMenu(Program& program, const AnalysisMenuLayout& layout) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  MenuTitleBar(screen, layout.leftRun, layout.title, layout.rightRun);
  WriteAt(screen, 5, layout.modelCol, layout.model, role::kTitle);
  WriteAt(screen, 8, 31, "Available Functions", role::kTitle);
  WriteHot(screen, 11, 30, "Calculate From ", "C", "alls");
  WriteHot(screen, 13, 29, "Calculate From ", "E", "rlangs");
  WriteHot(screen, 15, 31, "Calculate From CC", "S");
  WriteHot(screen, 17, 30, "", "R", "everse Calculation");
  WriteHot(screen, 20, 35, "MAIN ", "M", "ENU");
  WriteAt(screen, 23, 28, "Please Choose a Function", role::kTitle);
  BottomDoubleRule(screen);
  switch (KeyChoice(program, "CESRM")) {
    case 'C':
      return layout.fromCalls;
    case 'E':
      return layout.fromErlangs;
    case 'S':
      return layout.fromCcs;
    case 'R':
      return layout.reverse;
    // M is the one letter of "CESRM" without a case, so it ends up here.
    default:
      return ScreenId::kMainMenu;
  }
}

}  // namespace zx
