#include "staffing/exact_decimal.h"

#include <cstdlib>
#include <string_view>

#include "text/number_text.h"

namespace zx::staffing {

std::string ShortestText(double x) {
  // The shorter of the two notations, fixed on a tie.
  const std::string fixed = ShortestIn(x, Notation::kFixed);
  std::string text = ShortestIn(x, Notation::kScientific);
  if (fixed.size() <= text.size()) text = fixed;
  // The exponent as people write it: 1e9, 1e-5.
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::size_t digits = e + 1;
  if (text[digits] == '+') {
    text.erase(digits, 1);
  } else if (text[digits] == '-') {
    ++digits;
  }
  while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  return text;
}

Rational TypedValue(double x) {
  // Digits, an optional point and an optional exponent: the mantissa's digits
  // as one integer, scaled by the power of ten the point and exponent give.
  const std::string text = ShortestText(x);
  std::string_view rest = text;
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);
  boost::multiprecision::cpp_int digits = 0;
  long exponent = 0;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < rest.size() && rest[i] != 'e'; ++i) {
    if (rest[i] == '.') {
      afterPoint = true;
      continue;
    }
    digits = digits * 10 + (rest[i] - '0');
    if (afterPoint) --exponent;
  }
  if (i < rest.size()) exponent += std::strtol(rest.data() + i + 1, nullptr, 10);
  Rational value(digits);
  const boost::multiprecision::cpp_int scale =
      boost::multiprecision::pow(boost::multiprecision::cpp_int(10),
                                 static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
  if (exponent < 0) {
    value /= scale;
  } else {
    value *= scale;
  }
  return negative ? Rational(-value) : value;
}

double CeilingOf(const Rational& q) {
  using boost::multiprecision::cpp_int;
  const cpp_int& num = boost::multiprecision::numerator(q);
  const cpp_int& den = boost::multiprecision::denominator(q);
  cpp_int whole = num / den;
  if (whole * den < num) ++whole;
  return whole.convert_to<double>();
}

}  // namespace zx::staffing
