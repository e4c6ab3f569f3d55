#include "cli/io/number_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "text/escaped_text.h"

namespace zx {

namespace {

// A decimal number as written: (-1)^negative x digits x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // at least one
  int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      d.digits.push_back(c);
      if (point) --d.exponent;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (d.digits.empty()) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    int exponent = 0;
    const std::size_t first = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      // Beyond any double either way; the value itself is checked later.
      if (exponent < 100'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == first) return std::nullopt;
    d.exponent += negativeExponent ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;
  return d;
}

// The nearest double of digits x 10^exponent, correctly rounded; none beyond
// the range. Underflow is not an error: a number too small for a double is 0
// or the nearest tiny value. The text has no decimal point, so the locale does
// not matter.
std::optional<double> ToDouble(bool negative, const std::string& digits, int exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> ToDouble(const Decimal& d) {
  return ToDouble(d.negative, d.digits, d.exponent);
}

// d as a whole number of units of 10^exponent (exponent <= d.exponent), or
// none when that does not fit 64 bits.
std::optional<std::int64_t> Units(const Decimal& d, int exponent) {
  std::int64_t units = 0;
  for (const char c : d.digits) {
    if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
      return std::nullopt;
  }
  for (int e = d.exponent; e > exponent; --e) {
    if (__builtin_mul_overflow(units, 10, &units)) return std::nullopt;
  }
  return d.negative ? -units : units;
}

Decimal ReadItem(std::string_view text) {
  const std::optional<Decimal> d = ReadDecimal(text);
  if (!d) throw std::invalid_argument(Quoted(text) + " is not a number");
  if (!ToDouble(*d)) {
    throw std::invalid_argument(Quoted(text) +
                                " is too large: a number's size is at most about 1.8e308");
  }
  return *d;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<Decimal> d = ReadDecimal(text);
  if (!d) return std::nullopt;
  return ToDouble(*d);
}

NumberList NumberList::Parse(std::string_view text) {
  NumberList list;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    std::string_view item = text.substr(from, comma - from);
    // Blanks around an item are dropped: "0.1, 0.2" is a list of two.
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    const std::size_t first = item.find(':');
    if (first == std::string_view::npos) {
      list.items.emplace_back(*ToDouble(ReadItem(item)));
    } else {
      // start:stop steps by 1.
      const std::size_t second = item.find(':', first + 1);
      if (second != std::string_view::npos &&
          item.find(':', second + 1) != std::string_view::npos) {
        throw std::invalid_argument(Quoted(item) + " is not a range start:stop or start:stop:step");
      }
      const Decimal start = ReadItem(item.substr(0, first));
      const Decimal stop = ReadItem(item.substr(first + 1, second - first - 1));
      const Decimal step = second == std::string_view::npos ? Decimal{false, "1", 0}
                                                            : ReadItem(item.substr(second + 1));
      const int exponent = std::min({start.exponent, stop.exponent, step.exponent});
      const auto a = Units(start, exponent);
      const auto b = Units(stop, exponent);
      const auto h = Units(step, exponent);
      if (!a || !b || !h) {
        throw std::invalid_argument("the range " + Quoted(item) + " has too many digits");
      }
      if (*h <= 0) throw std::invalid_argument("the step of " + Quoted(item) + " is not above 0");
      if (*b < *a) throw std::invalid_argument("the range " + Quoted(item) + " runs backwards");
      // b - a is below 2^64 in unsigned arithmetic, and so is its quotient.
      const std::uint64_t span = static_cast<std::uint64_t>(*b) - static_cast<std::uint64_t>(*a);
      const auto unitStep = static_cast<std::uint64_t>(*h);
      list.items.emplace_back(Range{*a, unitStep, span / unitStep, exponent});
    }
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return list;
}

NumberList NumberList::Of(double value) {
  NumberList list;
  list.items.emplace_back(value);
  return list;
}

double NumberList::RangeValue(const Range& range, std::uint64_t k) {
  // start + k * step lies between start and stop, so the sum taken modulo
  // 2^64 is the value itself.
  const auto units =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(range.start) + k * range.step);
  const std::uint64_t magnitude =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // A count of units up to 2^53 and a power of ten up to 10^22 are both
  // doubles exactly, so one multiplication or division rounds their exact
  // product or quotient once, as reading its decimal text would.
  constexpr std::uint64_t kExactCount = std::uint64_t{1} << 53;
  constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const int largest = static_cast<int>(kPowers.size()) - 1;
  if (magnitude <= kExactCount && range.exponent >= -largest && range.exponent <= largest) {
    const double power = kPowers[static_cast<std::size_t>(std::abs(range.exponent))];
    const auto count = static_cast<double>(magnitude);
    const double value = range.exponent >= 0 ? count * power : count / power;
    return units < 0 ? -value : value;
  }
  return *ToDouble(units < 0, std::to_string(magnitude), range.exponent);
}

std::uint64_t NumberList::LastIndex(std::size_t item) const {
  const Range* range = std::get_if<Range>(&items[item]);
  return range == nullptr ? 0 : range->lastIndex;
}

double NumberList::At(Position at) const {
  const Item& item = items[at.item];
  if (const double* single = std::get_if<double>(&item)) return *single;
  return RangeValue(std::get<Range>(item), at.index);
}

bool NumberList::Next(Position& at) const {
  if (at.index < LastIndex(at.item)) {
    ++at.index;
    return true;
  }
  if (at.item + 1 >= items.size()) return false;
  at = {at.item + 1, 0};
  return true;
}

std::vector<double> NumberList::FirstValues(std::size_t most) const {
  std::vector<double> values;
  if (most == 0) return values;
  Position at;
  do {
    values.push_back(At(at));
  } while (values.size() < most && Next(at));
  return values;
}

std::vector<double> NumberList::WidestValues() const {
  std::vector<double> values;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::uint64_t last = LastIndex(i);
    for (const std::uint64_t k : {std::uint64_t{0}, std::uint64_t{1}, last - 1, last}) {
      // (last - 1 wraps for a single number; k is then beyond it)
      if (k <= last) values.push_back(At({i, k}));
    }
  }
  return values;
}

}  // namespace zx
