#pragma once

#include <string>
#include <vector>

#include "analysis/lost_calls_screens.h"
#include "shell/program.h"

namespace zx {

// The Erlang B analysis as the shared lost-calls screens see it.
const LostCallsAnalysis& ErlangBAnalysis();

// The lines of the Erlang B printouts (between the frame's opening empty line
// and its form feed); the circuit table's is CircuitTableReport.
std::vector<std::string> ForwardResultReport(const AnalysisValues& values,
                                             const ForwardResult& result);
std::vector<std::string> ReverseResultReport(const ReverseValues& reverse);

// Registers the Erlang B menu, entry screens, reverse calculation and printouts.
void RegisterErlangBScreens(Program& program);

}  // namespace zx
