/*
 * Formats one step of the circuit walk as five texts with their columns, so the screen and the
 * printed report show the same figures.
 */
#include "erlangb/circuit_table_rows.h"

#include "shell/number_text.h"

namespace zx {

std::vector<PlacedText> CircuitTableRowItems(const ErlangBWalk& row) {
  return {{7, PictureNumberText("####.", row.circuits)},
          {16, PictureNumberText("#####.#####", row.offeredToCircuit)},
          {31, PictureNumberText("#####.#####", row.carriedByCircuit)},
          {44, PictureNumberText("#####.#####", row.carriedLoad)},
          {59, PictureNumberText("#####.#####", row.blocking)}};
}

}  // namespace zx
