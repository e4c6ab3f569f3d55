#pragma once

// The texts of the Poisson circuit table, the same on the screen, on paper and
// from the command line: the two heading lines and the items of a row, each
// placed at its column.

#include <vector>

#include "poisson/model/poisson_model.h"
#include "shell/number_text.h"
#include "shell/placed_text.h"

namespace zx {

inline const PlacedText kPoissonTableHeading1[] = {{33, "Total Load"}, {52, "Trunk Group"}};
inline const PlacedText kPoissonTableHeading2[] = {
    {18, "Circuit"}, {36, "Carried"}, {47, "Grade of Service"}};

// The circuit count as "####." at column 20, the carried load and the
// blocking as "#####.#####" at columns 32 and 52.
inline std::vector<PlacedText> PoissonTableRowItems(const PoissonWalk& row) {
  return {{20, PictureNumberText("####.", row.circuits)},
          {32, PictureNumberText("#####.#####", row.carriedLoad)},
          {52, PictureNumberText("#####.#####", row.blocking)}};
}

}  // namespace zx
