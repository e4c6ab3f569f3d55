#pragma once

// The one error trap. A run-time fault anywhere ends the screen that raised it;
// the trap reads only the screen context to choose its box, waits for one of
// the box's two keys and names the screen to resume at.

#include "shell/program.h"

namespace zx {

enum class TrapBox { kPrinter, kCalculation, kUnknown };

struct TrapRoute {
  TrapBox box;
  ScreenId retry;  // the first key: the failed printout or input screen afresh
  ScreenId exit;   // E: the menu of the analysis
};

// What the trap does for a screen context; any value outside 1 to 20 is
// the unknown error, which restarts or quits.
TrapRoute TrapRouteFor(int screenContext);

// Plays AlarmTone, draws the box over the current screen, waits for its keys
// and returns the screen to resume at. The box's advice names the fault's
// cause (program.trappedCause) where it has words for it: a grade of service
// too small to resolve, a printer setting that names the program's terminal.
ScreenId ErrorTrap(Program& program);

}  // namespace zx
