#pragma once

// The Miscellaneous calculations as the rest of the program sees them: their
// menu (the full-screen calculator and the four unit conversions, and the way
// back to the main menu), and one registration for their screens and the
// pop-up calculator.

#include "shell/program.h"

namespace zx {

ScreenId MiscellaneousMenu(Program& program);

// Registers the Miscellaneous menu, the four unit conversions and the
// full-screen calculator, and installs the pop-up calculator that the reply
// P of every entry field opens.
void RegisterMiscScreens(Program& program);

}  // namespace zx
