#pragma once

// The Erlang C result: the load echoed at the top and the delay table below
// it, thirteen circuit counts to a page, until the probability of delay falls
// below 0.001; then Print Table, Calculate Another or Exit.

#include "shell/program.h"

namespace zx {

// Shown as soon as the thresholds are entered, under the entry screen's
// context. Leaving by C or E clears the thresholds; P keeps them for the
// printout.
ScreenId DelayTableScreen(Program& program);

}  // namespace zx
