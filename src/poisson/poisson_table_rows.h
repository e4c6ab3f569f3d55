#pragma once

// The texts of the Poisson circuit table, the same on the screen, on paper and
// from the command line: the two heading lines and the items of a row, each
// placed at its column.

#include <vector>

#include "analysis/placed_text.h"
#include "poisson/model/poisson_model.h"

namespace zx {

inline const PlacedText kPoissonTableHeading1[] = {{33, "Total Load"}, {52, "Trunk Group"}};
inline const PlacedText kPoissonTableHeading2[] = {
    {18, "Circuit"}, {36, "Carried"}, {47, "Grade of Service"}};

// The circuit count as "####." at column 20, the carried load and the
// blocking as "#####.#####" at columns 32 and 52.
std::vector<PlacedText> PoissonTableRowItems(const PoissonWalk& row);

}  // namespace zx
