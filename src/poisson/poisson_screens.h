#pragma once

// The Poisson (lost calls held) analysis: its menu, the three entry screens,
// the forward result, the paged circuit table, the reverse calculation and the
// three printouts. The screens are the shared lost-calls screens over the
// Poisson description; only the circuit table has a screen of its own.

#include <string>
#include <vector>

#include "analysis/lost_calls_screens.h"
#include "shell/program.h"

namespace zx {

// The Poisson analysis as the shared lost-calls screens see it.
const LostCallsAnalysis& PoissonAnalysis();

// The lines of the forward result printout (between the frame's opening empty
// line and its form feed) for the analysis values and their result.
std::vector<std::string> PoissonResultReport(const AnalysisValues& values,
                                             const ForwardResult& result);
// The lines of the reverse result printout.
std::vector<std::string> PoissonReverseReport(const ReverseValues& reverse);

// Registers the Poisson menu, entry screens, reverse calculation and printouts.
void RegisterPoissonScreens(Program& program);

}  // namespace zx
