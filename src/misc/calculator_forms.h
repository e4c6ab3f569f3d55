#pragma once

// The two forms of the Quibbex calculator. The pop-up form opens over the
// screen of an entry field and returns to it; the full-screen form is an item
// of the Miscellaneous menu and goes back to that menu. Closing either one
// sets QuietReask, so the entry field that asks next does so without
// ErrorTone.

#include "shell/program.h"

namespace zx {

// Opens the window at the lower right of the current screen, with the hint
// line hidden, and runs it until Off. Then blanks the window's area (what it
// covered is not restored), draws the hint line again and returns.
void PopupCalculator(Program& program);

// Its own screen with the window in the middle; Off leads to the
// Miscellaneous menu.
ScreenId FullScreenCalculator(Program& program);

}  // namespace zx
