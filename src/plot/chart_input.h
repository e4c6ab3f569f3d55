#pragma once

// The checks a chart's request passes before anything is evaluated, with
// messages for the user that name the option (what) as given: a range that
// holds nothing to draw, more curves than the palette has styles. Each throws
// std::invalid_argument; a command reports it as a usage error.

#include <cstddef>
#include <string_view>

namespace zx::plot {

// The largest whole number a range of whole numbers may reach: beyond it
// doubles no longer hold every whole number.
inline constexpr double kLargestWholeNumber = 9007199254740992.0;  // 2^53

// from:to must be finite with from < to, a real range no narrower than a
// millionth of a millionth of its values, a whole-number range holding at
// least two whole numbers.
void CheckChartRange(double from, double to, bool wholeNumbers, std::string_view what);

// A chart draws 1..8 curves; count is how many the listed values would make.
void CheckCurveCount(std::size_t count, std::string_view what);

}  // namespace zx::plot
