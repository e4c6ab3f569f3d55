#include "shell/decimal_digits.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zx {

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
  return result;
}

}  // namespace zx
