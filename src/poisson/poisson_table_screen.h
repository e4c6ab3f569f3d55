#pragma once

// The Poisson circuit table for a grade of service treated as a limit: one row
// per circuit count from 0 up to the first count that meets it. Its texts
// (the two heading lines and the items of a row, each placed at its column,
// the same on the screen, on paper and from the command line), the table on
// screen in pages of eleven rows, and as a printed report without pages.

#include <string>
#include <vector>

#include "analysis/lost_calls_screens.h"
#include "poisson/model/poisson_model.h"

namespace zx {

inline const PlacedText kPoissonTableHeading1[] = {{33, "Total Load"}, {52, "Trunk Group"}};
inline const PlacedText kPoissonTableHeading2[] = {
    {18, "Circuit"}, {36, "Carried"}, {47, "Grade of Service"}};

// The circuit count as "####." at column 20, the carried load and the
// blocking as "#####.#####" at columns 32 and 52.
std::vector<PlacedText> PoissonTableRowItems(const PoissonWalk& row);

ScreenId PoissonTableScreen(Program& program, const LostCallsAnalysis& analysis);

// The lines of the table printout (between the frame's opening empty line and
// its form feed); the table is walked afresh from 0 circuits.
std::vector<std::string> PoissonTableReport(const AnalysisValues& values);

}  // namespace zx
