#pragma once

// The one loop that runs screens: each screen names the next; run-time
// faults are caught here and only here, and handed to the error trap.

#include "shell/program.h"

namespace zx {

// Runs screens from start until one names ScreenId::kExit.
void RunScreens(Program& program, ScreenId start = ScreenId::kTitle);

}  // namespace zx
