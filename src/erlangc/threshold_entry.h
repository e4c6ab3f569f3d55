#pragma once

// The t-value entry that follows the load on the three Erlang C entry
// screens: an explanatory text, then up to seven delay thresholds, in mean
// holding times, one field to a row from row 16. The first threshold is
// required; Enter alone (or 0) on a later one ends the entry.

#include "shell/program.h"

namespace zx {

// Writes the explanatory text on the five rows from textTop and asks the
// thresholds, filling program.tValues (which the caller has reset). The reply
// E in any field throws LeaveTo{ScreenId::kErlangCMenu}.
void ThresholdEntry(Program& program, int textTop);

}  // namespace zx
