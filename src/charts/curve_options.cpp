/*
 * Finds the option that varies from curve to curve, and throws when the lists cannot make one set
 * of curves. A single pass refuses empty lists and a second long one; the limit is tested
 * afterwards, on the option found.
 */
#include "charts/curve_options.h"

#include <stdexcept>

#include "plot/chart_input.h"

namespace zx::charts {

std::size_t CurveMaker(std::span<const CurveOption> options, std::size_t usual, std::size_t most) {
  // With counts 1, 3, 1 and usual 0 the result is 1; usual must be an index into options.
  std::size_t maker = usual;
  bool listed = false;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].count == 0) {
      throw std::invalid_argument(options[i].option + " gives no value");
    }
    if (options[i].count == 1) {
      continue;
    }
    if (listed) {
      throw std::invalid_argument(
          options[maker].option + " and " + options[i].option +
          " both list several values: only one option may, and it makes the curves");
    }
    maker = i;
    listed = true;
  }
  if (options[maker].count > most) {
    if (most == plot::kMaxCurves) {
      plot::CheckCurveCount(options[maker].count, options[maker].option);
    }
    throw std::invalid_argument(options[maker].option + " gives " +
                                std::to_string(options[maker].count) +
                                " values: this chart draws at most " + std::to_string(most));
  }
  return maker;
}

}  // namespace zx::charts
