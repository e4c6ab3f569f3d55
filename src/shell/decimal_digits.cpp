#include "shell/decimal_digits.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zx {
namespace {

// Takes one unit off the last of a string of decimal digits that is not all
// zeros.
void SubtractOne(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '0') {
      --digits[i];
      return;
    }
    digits[i] = '9';
  }
}

}  // namespace

DecimalDigits ToDecimalDigits(double value) {
  DecimalDigits result;
  if (value == 0.0) {
    result.digits.assign(kSignificantDigits, '0');
    return result;
  }
  result.negative = value < 0.0;
  // "%.15e" gives d.ddddddddddddddde+XXX: one digit before the point and 15
  // after, correctly rounded from the exact binary value.
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.15e", std::fabs(value));
  const char* cursor = text.data();
  for (; *cursor != 'e'; ++cursor) {
    if (*cursor != '.') result.digits.push_back(*cursor);
  }
  result.exponent = static_cast<int>(std::strtol(cursor + 1, nullptr, 10));
  // Rounded to nearest, the largest doubles would become a number beyond
  // every double (1.7976931348623157E+308 would be 1.797693134862316E+308,
  // which reads back as infinity). Those are rounded toward zero instead, so
  // a number's 16-digit form is always one a double can hold.
  if (result.exponent == std::numeric_limits<double>::max_exponent10 &&
      std::isinf(std::strtod(text.data(), nullptr))) {
    SubtractOne(result.digits);
  }
  return result;
}

}  // namespace zx
