#include "analysis/analysis_menu.h"

#include "shell/screen_kit.h"

namespace zx {

ScreenId AnalysisMenu(Program& program, const AnalysisMenuSpec& spec) {
  NewScreen(program);
  Screen& screen = program.screen();
  MenuTitleBar(screen, spec.left_run, spec.title, spec.right_run);
  WriteAt(screen, 5, spec.model_col, spec.model, role::kTitle);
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
      return spec.from_calls;
    case 'E':
      return spec.from_erlangs;
    case 'S':
      return spec.from_ccs;
    case 'R':
      return spec.reverse;
    default:
      return ScreenId::kMainMenu;
  }
}

}  // namespace zx
