/*
 * Turns the current step of a Poisson walk into three fixed-width texts, each placed at its table
 * column.
 */
#include "poisson/poisson_table_rows.h"

#include "shell/number_text.h"

namespace zx {

std::vector<PlacedText> PoissonTableRowItems(const PoissonWalk& row) {
  return {{20, PictureNumberText("####.", row.circuits)},
          {32, PictureNumberText("#####.#####", row.carriedLoad)},
          {52, PictureNumberText("#####.#####", row.blocking)}};
}

}  // namespace zx
