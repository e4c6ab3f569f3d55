#include "cli/number_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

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
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    int exponent = 0;
    const std::size_t first = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      // Beyond any double either way; the value itself is checked later.
      if (exponent < 100'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == first) return std::nullopt;
    d.exponent += negative_exponent ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;
  return d;
}

// The nearest double of a decimal, correctly rounded; none beyond the range.
// Underflow is not an error: a number too small for a double is 0 or the
// nearest tiny value. The text has no decimal point, so the locale does not
// matter.
std::optional<double> ToDouble(const Decimal& d) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent);
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return d.negative ? -value : value;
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
  if (!d || !ToDouble(*d))
    throw std::invalid_argument("'" + std::string(text) + "' is not a number");
  return *d;
}

void AppendRange(std::string_view text, std::vector<double>& values) {
  const std::size_t first = text.find(':');
  const std::size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a range start:stop:step");
  }
  const Decimal start = ReadItem(text.substr(0, first));
  const Decimal stop = ReadItem(text.substr(first + 1, second - first - 1));
  const Decimal step = ReadItem(text.substr(second + 1));
  const int exponent = std::min({start.exponent, stop.exponent, step.exponent});
  const auto a = Units(start, exponent);
  const auto b = Units(stop, exponent);
  const auto h = Units(step, exponent);
  std::int64_t span = 0;
  if (!a || !b || !h || __builtin_sub_overflow(*b, *a, &span)) {
    throw std::invalid_argument("the range '" + std::string(text) + "' has too many digits");
  }
  if (*h <= 0)
    throw std::invalid_argument("the step of '" + std::string(text) + "' is not above 0");
  if (span < 0) throw std::invalid_argument("the range '" + std::string(text) + "' runs backwards");
  const std::int64_t count = span / *h + 1;
  if (static_cast<std::uint64_t>(count) > kMostRangeValues) {
    throw std::invalid_argument("the range '" + std::string(text) + "' gives more than " +
                                std::to_string(kMostRangeValues) + " numbers");
  }
  for (std::int64_t k = 0; k < count; ++k) {
    const std::int64_t units = *a + k * *h;
    Decimal d;
    d.negative = units < 0;
    d.digits = std::to_string(units < 0 ? -units : units);
    d.exponent = exponent;
    values.push_back(*ToDouble(d));
  }
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<Decimal> d = ReadDecimal(text);
  if (!d) return std::nullopt;
  return ToDouble(*d);
}

std::vector<double> ParseNumberList(std::string_view text) {
  std::vector<double> values;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    std::string_view item = text.substr(from, comma - from);
    // Blanks around an item are dropped: "0.1, 0.2" is a list of two.
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.find(':') != std::string_view::npos) {
      AppendRange(item, values);
    } else {
      values.push_back(*ToDouble(ReadItem(item)));
    }
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return values;
}

}  // namespace zx
