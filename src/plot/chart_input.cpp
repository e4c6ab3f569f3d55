/*
 * Refuses chart ranges and curve counts that cannot be drawn, quoting the values in the exception
 * text. The range checks go from finite ends to their order, and then to either the width of a
 * real range or the whole numbers inside it, so each test can rely on those before it.
 */
#include "plot/chart_input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "plot/figure.h"
#include "text/number_text.h"

namespace zx::plot {

void CheckChartRange(double from, double to, bool wholeNumbers, std::string_view what) {
  const std::string range = std::string(what) + " " + RoundTripText(from) + ":" + RoundTripText(to);
  // This has to come before the comparisons: NaN makes both of them false and would pass.
  if (!std::isfinite(from) || !std::isfinite(to)) {
    throw std::invalid_argument(std::string(what) + " needs a range FROM:TO of finite numbers");
  }
  if (from > to) {
    throw std::invalid_argument(range + " runs backwards: FROM must be below TO");
  }
  if (from == to) {
    throw std::invalid_argument(range + " is a single value: a chart needs FROM below TO");
  }
  if (!wholeNumbers) {
    // Finite ends such as -1e308 and 1e308 overflow the difference to infinity, which is reported
    // as too wide. kNarrowestAxisSpan is the floor near 0, where a share of the ends shrinks away.
    if (!std::isfinite(to - from) ||
        to - from < std::max(kNarrowestAxisShare * std::max(std::fabs(from), std::fabs(to)),
                             kNarrowestAxisSpan)) {
      throw std::invalid_argument(range + " is too " +
                                  (std::isfinite(to - from) ? "narrow" : "wide") + " to draw");
    }
    return;
  }
  if (std::fabs(from) > kLargestWholeNumber || std::fabs(to) > kLargestWholeNumber) {
    throw std::invalid_argument(range + " reaches beyond " + RoundTripText(kLargestWholeNumber));
  }
  // 3.2:3.8 gives first 4 and last 3, so it holds none; 3.2:4.8 gives 4 for both, a single one.
  const double first = std::ceil(from);
  const double last = std::floor(to);
  if (first > last) {
    throw std::invalid_argument(range + " holds no whole number");
  }
  if (first == last) {
    throw std::invalid_argument(range + " holds only one whole number (" + RoundTripText(first) +
                                "): a chart needs two or more");
  }
}

void CheckCurveCount(std::size_t count, std::string_view what) {
  if (count == 0) {
    throw std::invalid_argument(std::string(what) + " gives no value to draw a curve for");
  }
  if (count > kMaxCurves) {
    throw std::invalid_argument(std::string(what) + " gives " + std::to_string(count) +
                                " values: a chart draws at most " + std::to_string(kMaxCurves) +
                                " curves");
  }
}

}  // namespace zx::plot
