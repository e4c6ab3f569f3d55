#pragma once

// The Poisson circuit table for a grade of service treated as a limit: one row
// per circuit count from 0 up to the first count that meets it, on screen in
// pages of eleven rows and as a printed report without pages, both of the
// texts of poisson_table_text.h.

#include <string>
#include <vector>

#include "analysis/lost_calls_screens.h"
#include "poisson/poisson_table_text.h"

namespace zx {

ScreenId PoissonTableScreen(Program& program, const LostCallsAnalysis& analysis);

// The lines of the table printout (between the frame's opening empty line and
// its form feed); the table is walked afresh from 0 circuits.
std::vector<std::string> PoissonTableReport(const AnalysisValues& values);

}  // namespace zx
