#pragma once

// Numbers read from an option or a cell (written as text by text/number_text.h).
//
// The numbers of one option: a number ("0.01"), a list ("0.01,0.02,0.05") or a
// range "start:stop:step" or "start:stop" (a step of 1), and lists of both
// ("1,5:10:5"). A range steps by
// exact decimal steps: its three numbers are read as whole numbers scaled by
// one power of ten and stepped in whole numbers, so 0.1:0.5:0.1 gives exactly
// the doubles of 0.1, 0.2, 0.3, 0.4 and 0.5, the last included, and no step
// accumulates a rounding error.
//
// A list is kept as it was written, never expanded: a range gives its numbers
// one at a time, however many there are, so a sweep of any size streams.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zx {

// A decimal number written in full: an optional sign, digits with at most one
// decimal point (".5" and "5." are numbers), an optional exponent ("1e-3").
// Nothing else may follow. The nearest double, or nothing if the text is no
// such number or the value is beyond the double range.
std::optional<double> ParseNumber(std::string_view text);

class NumberList {
 public:
  // The numbers of a list or range; blanks around the items of a list are
  // dropped. Throws std::invalid_argument saying what is wrong (an item that
  // is no number, a step that is not above 0, a range that runs backwards or
  // whose numbers have too many digits for 64 bits).
  static NumberList Parse(std::string_view text);
  // A list of one number.
  static NumberList Of(double value);

  // Where a number is: the item of the list, and its place in the item
  // (0 for a single number, 0 to LastIndex for a range).
  struct Position {
    std::size_t item = 0;
    std::uint64_t index = 0;
  };

  std::size_t ItemCount() const { return items.size(); }
  // The place of an item's last number; its count less one, which cannot
  // overflow.
  std::uint64_t LastIndex(std::size_t item) const;
  double At(Position at) const;
  // Moves to the next number; false, and at stays, at the end of the list.
  bool Next(Position& at) const;

  // The first numbers, at most `most` of them.
  std::vector<double> FirstValues(std::size_t most) const;
  // For each item the numbers whose texts are the widest it gives: a single
  // number, a range's first two and last two.
  std::vector<double> WidestValues() const;

 private:
  // start + k * step units of 10^exponent, for k from 0 to lastIndex.
  struct Range {
    std::int64_t start = 0;
    std::uint64_t step = 1;
    std::uint64_t lastIndex = 0;
    int exponent = 0;
  };
  using Item = std::variant<double, Range>;

  static double RangeValue(const Range& range, std::uint64_t k);

  std::vector<Item> items;
};

}  // namespace zx
