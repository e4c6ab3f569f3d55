/*
 * Runs the one calculator window in two settings: laid over the caller's screen and cleared away
 * afterwards, or on a screen of its own that hands back the id of the next. Both draw the window
 * first and then stay in RunCalculator until it returns.
 */
#include "misc/calculator_forms.h"

#include "misc/calculator_window.h"
#include "shell/screen_kit.h"

namespace zx {

void PopupCalculator(Program& program) {
  Screen& screen = program.GetScreen();
  ClickTone(program);
  DrawCalculatorWindow(screen, kPopupCorner);
  BottomSingleRule(screen);  // the hint line's replies mean nothing here
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  RunCalculator(program, kPopupCorner);

  program.quietReask = true;
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  for (int row = kPopupCorner.row; row < kPopupCorner.row + kWindowHeight; ++row) {
    // Both column limits are inclusive, hence the - 1: a corner at column 54 and a width of 23
    // blank columns 54 to 76.
    screen.BlankRow(row, kPopupCorner.col, kPopupCorner.col + kWindowWidth - 1);
  }
  ClickTone(program);
  HintLine(screen);
}

ScreenId FullScreenCalculator(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  AnalysisTitleBar(screen, 31, "Quibbex Calculator", 28);
  BottomSingleRule(screen);
  DrawCalculatorWindow(screen, kFullScreenCorner);
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  RunCalculator(program, kFullScreenCorner);
  program.quietReask = true;
  return ScreenId::kMiscellaneousMenu;
}

}  // namespace zx
