#pragma once

// The Erlang B circuit table for a grade of service treated as a limit: its
// texts (the two heading lines and the items of a row, each placed at its
// column, the same on the screen, on paper and from the command line), the
// table on screen in pages of eleven rows, and as a printed report without
// pages.

#include <string>
#include <vector>

#include "analysis/lost_calls_screens.h"
#include "erlangb/model/erlangb_model.h"

namespace zx {

inline const PlacedText kCircuitTableHeading1[] = {
    {15, "Load Offered"}, {30, "Load Carried"}, {45, "Total Load"}, {65, "Grade"}};
inline const PlacedText kCircuitTableHeading2[] = {
    {5, "Circuit"}, {17, "to Circuit"}, {32, "by Circuit"}, {48, "Carried"}, {60, "of Service"}};

// The circuit count as "####." at column 7, then the load offered to the
// circuit, the load it carries, the total load carried and the blocking as
// "#####.#####" at columns 16, 31, 44 and 59.
std::vector<PlacedText> CircuitTableRowItems(const ErlangBWalk& row);

ScreenId CircuitTableScreen(Program& program, const LostCallsAnalysis& analysis);

// The lines of the table printout for the analysis values.
std::vector<std::string> CircuitTableReport(const AnalysisValues& values);

}  // namespace zx
