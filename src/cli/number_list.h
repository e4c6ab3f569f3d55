#pragma once

// The numbers of one option: a number ("0.01"), a list ("0.01,0.02,0.05") or a
// range "start:stop:step", and lists of both ("1,5:10:5"). A range steps by
// exact decimal steps: its three numbers are read as whole numbers scaled by
// one power of ten and stepped in whole numbers, so 0.1:0.5:0.1 gives exactly
// the doubles of 0.1, 0.2, 0.3, 0.4 and 0.5, the last included, and no step
// accumulates a rounding error.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace zx {

// A range may give at most this many numbers.
inline constexpr std::size_t kMostRangeValues = 1'000'000;

// A decimal number written in full: an optional sign, digits with at most one
// decimal point (".5" and "5." are numbers), an optional exponent ("1e-3").
// Nothing else may follow. The nearest double, or nothing if the text is no
// such number or the value is beyond the double range.
std::optional<double> ParseNumber(std::string_view text);

// The numbers of a list or range in order; blanks around the items of a list
// are dropped. Throws std::invalid_argument saying
// what is wrong (an item that is no number, a step that is not above 0, a
// range that runs backwards or gives more than kMostRangeValues numbers).
std::vector<double> ParseNumberList(std::string_view text);

}  // namespace zx
