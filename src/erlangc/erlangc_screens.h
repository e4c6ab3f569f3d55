#pragma once

// The Erlang C (lost calls delayed) analysis: its menu, the three entry
// screens with the t-value entry, the delay table, the reverse calculation
// and the two printouts.

#include "shell/program.h"

namespace zx {

// Registers the Erlang C menu, entry screens, reverse calculation and printouts.
void RegisterErlangCScreens(Program& program);

}  // namespace zx
