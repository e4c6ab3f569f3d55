#pragma once

// The texts of the Erlang B circuit table, the same on the screen, on paper
// and from the command line: the two heading lines and the items of a row,
// each placed at its column.

#include <vector>

#include "erlangb/model/erlangb_model.h"
#include "shell/number_text.h"
#include "shell/placed_text.h"

namespace zx {

inline const PlacedText kCircuitTableHeading1[] = {
    {15, "Load Offered"}, {30, "Load Carried"}, {45, "Total Load"}, {65, "Grade"}};
inline const PlacedText kCircuitTableHeading2[] = {
    {5, "Circuit"}, {17, "to Circuit"}, {32, "by Circuit"}, {48, "Carried"}, {60, "of Service"}};

// The circuit count as "####." at column 7, then the load offered to the
// circuit, the load it carries, the total load carried and the blocking as
// "#####.#####" at columns 16, 31, 44 and 59.
inline std::vector<PlacedText> CircuitTableRowItems(const ErlangBWalk& row) {
  return {{7, PictureNumberText("####.", row.circuits)},
          {16, PictureNumberText("#####.#####", row.offeredToCircuit)},
          {31, PictureNumberText("#####.#####", row.carriedByCircuit)},
          {44, PictureNumberText("#####.#####", row.carriedLoad)},
          {59, PictureNumberText("#####.#####", row.blocking)}};
}

}  // namespace zx
