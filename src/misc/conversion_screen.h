#pragma once

// A unit-conversion screen: asks for a quantity in one traffic unit, shows
// it in the three others, and offers Calculate Another and Exit.

#include "misc/unit_conversion.h"
#include "shell/program.h"

namespace zx {

// The conversion from one unit. C on the result bar leads to the same
// conversion afresh, E to the Miscellaneous menu.
ScreenId ConversionScreen(Program& program, TrafficUnit from);

// The screen each conversion runs as.
ScreenId ConversionScreenId(TrafficUnit from);

}  // namespace zx
