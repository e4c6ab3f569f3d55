#pragma once

// The Quibbex window: the framed box both calculator forms draw, and the key
// loop that runs a fresh Calculator in it until it is switched off. The
// window is 23 columns by 10 rows from its top-left corner; the pop-up form
// puts it at the lower right of the screen it opens over, the full-screen
// form in the middle of its own screen.
//
// The two forms: the pop-up form opens over the screen of an entry field and
// returns to it; the full-screen form is an item of the Miscellaneous menu
// and goes back to that menu. Closing either one sets QuietReask, so the
// entry field that asks next does so without ErrorTone.

#include "console/screen.h"
#include "misc/calculator.h"
#include "shell/program.h"

namespace zx {

struct WindowCorner {
  int row;
  int col;
};

inline constexpr WindowCorner kPopupCorner{15, 54};
inline constexpr WindowCorner kFullScreenCorner{8, 30};
inline constexpr int kWindowWidth = 23;
inline constexpr int kWindowHeight = 10;

// Draws the frame with its title, a fresh entry line, the display showing
// 0.0000, the legend of the operator keys and the Off key, over whatever the
// screen shows there.
void DrawCalculatorWindow(Screen& screen, WindowCorner corner);

// Redraws the entry line (echo, underscore, pending operator) and the display
// from the calculator's state.
void DrawCalculatorState(Screen& screen, WindowCorner corner, const Calculator& calculator);

// Runs keys through a fresh calculator drawn at corner until Off, playing
// ErrorTone and ringing the bell as it asks. Keys are polled. The window is
// left as it stands.
void RunCalculator(Program& program, WindowCorner corner);

// Opens the window at the lower right of the current screen, with the hint
// line hidden, and runs it until Off. Then blanks the window's area (what it
// covered is not restored), draws the hint line again and returns.
void PopupCalculator(Program& program);

// Its own screen with the window in the middle; Off leads to the
// Miscellaneous menu.
ScreenId FullScreenCalculator(Program& program);

}  // namespace zx
