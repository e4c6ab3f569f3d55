#pragma once

// A finite double as its 16 significant decimal digits, the form in which
// every number is rounded and written. Both number texts start from it, so
// a value such as 2.675 (2.67499999999999982 in binary) is treated as the
// 2.675 it was typed as.

#include <string>

namespace zx {

struct DecimalDigits {
  bool negative = false;  // never set for zero, negative zero included
  std::string digits;     // 16 digits, the first non-zero; "0000000000000000" for zero
  int exponent = 0;       // the value is digits[0].digits[1..] times ten to this power
};

inline constexpr int kSignificantDigits = 16;

// The value rounded to 16 significant digits, to nearest unless that would
// leave the range of doubles (then toward zero). The value must be finite.
DecimalDigits ToDecimalDigits(double value);

}  // namespace zx
