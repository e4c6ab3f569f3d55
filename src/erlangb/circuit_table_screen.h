#pragma once

// The Erlang B circuit table for a grade of service treated as a limit: on
// screen in pages of eleven rows, and as a printed report without pages, both
// of the texts of circuit_table_text.h.

#include <string>
#include <vector>

#include "analysis/lost_calls_screens.h"
#include "erlangb/circuit_table_text.h"

namespace zx {

ScreenId CircuitTableScreen(Program& program, const LostCallsAnalysis& analysis);

// The lines of the table printout for the analysis values.
std::vector<std::string> CircuitTableReport(const AnalysisValues& values);

}  // namespace zx
