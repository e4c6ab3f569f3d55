#pragma once

// The Miscellaneous menu: the full-screen calculator and the four unit
// conversions, and the way back to the main menu.

#include "shell/program.h"

namespace zx {

ScreenId MiscellaneousMenu(Program& program);

}  // namespace zx
