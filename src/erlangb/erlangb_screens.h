#pragma once

#include "erlangb/lost_calls_analysis.h"
#include "shell/program.h"

namespace zx {

// The Erlang B analysis as the shared lost-calls screens see it.
const LostCallsAnalysis& ErlangBAnalysis();

// Registers the Erlang B menu, entry screens, reverse calculation and printouts.
void RegisterErlangBScreens(Program& program);

}  // namespace zx
