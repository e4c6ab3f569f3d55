#include "shell/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "shell/decimal_digits.h"

namespace zx {
namespace {

// Whole numbers up to this many digits are written out in full.
constexpr int kLongestWholeNumber = 17;

// d.ddddE+XX: at least two exponent digits, three when needed (E+308).
std::string ExponentForm(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "E-" : "E+";
  const std::string magnitude = std::to_string(std::abs(exponent));
  if (magnitude.size() < 2) text += '0';
  return text + magnitude;
}

// The number without the blanks around it.
std::string PlainBody(double value) {
  // Not produced by the program (results are checked to be finite before
  // they are stored), but written legibly rather than as digits.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0.0 ? "-inf" : "inf";

  const DecimalDigits decimal = ToDecimalDigits(value);
  std::string digits = decimal.digits;
  const std::size_t last = digits.find_last_not_of('0');
  digits.erase(last == std::string::npos ? 1 : last + 1);

  const int count = static_cast<int>(digits.size());
  const int integerDigits = decimal.exponent + 1;  // may be zero or negative
  const std::string sign = decimal.negative ? "-" : "";
  if (integerDigits >= count) {  // a whole number
    if (integerDigits > kLongestWholeNumber) {
      return sign + ExponentForm(digits, decimal.exponent);
    }
    return sign + digits + std::string(integerDigits - count, '0');
  }
  if (count - integerDigits > kSignificantDigits) {
    return sign + ExponentForm(digits, decimal.exponent);
  }
  if (integerDigits > 0) {
    return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
  }
  return sign + "." + std::string(-integerDigits, '0') + digits;
}

struct Picture {
  int integerPositions = 0;
  int decimalPositions = 0;
  bool hasPoint = false;
};

Picture ReadPicture(std::string_view picture) {
  Picture result;
  for (const char c : picture) {
    if (c == '.') {
      result.hasPoint = true;
    } else if (result.hasPoint) {
      ++result.decimalPositions;
    } else {
      ++result.integerPositions;
    }
  }
  return result;
}

// Adds one to a string of decimal digits, growing it when every digit is 9.
void AddOne(std::string& digits) {
  for (std::size_t i = digits.size(); i > 0; --i) {
    char& digit = digits[i - 1];
    if (digit != '9') {
      ++digit;
      return;
    }
    digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The magnitude times ten to the power decimals, rounded to a whole number
// on its 16-digit form (a first dropped digit of 5 or more rounds up), as
// digits without leading zeros.
std::string ScaledDigits(const DecimalDigits& decimal, int decimals) {
  const int kept = decimal.exponent + 1 + decimals;  // digits that survive
  std::string scaled;
  if (kept >= kSignificantDigits) {
    scaled = decimal.digits + std::string(kept - kSignificantDigits, '0');
  } else if (kept >= 0) {
    scaled = decimal.digits.substr(0, kept);
    if (decimal.digits[kept] >= '5') AddOne(scaled);
  }
  const std::size_t first = scaled.find_first_not_of('0');
  return first == std::string::npos ? "0" : scaled.substr(first);
}

// "%" and the plain form without its blanks: a value too wide for its picture.
std::string OverflowForm(double value) { return "%" + PlainBody(value); }

}  // namespace

std::string PlainNumberText(double value) {
  const std::string body = PlainBody(value);
  return (body[0] == '-' ? "" : " ") + body + " ";
}

std::string PictureNumberText(std::string_view picture, double value) {
  if (!std::isfinite(value)) return OverflowForm(value);
  const Picture format = ReadPicture(picture);
  const DecimalDigits decimal = ToDecimalDigits(value);
  const auto decimals = static_cast<std::size_t>(format.decimalPositions);
  std::string scaled = ScaledDigits(decimal, format.decimalPositions);
  const bool roundsToZero = scaled == "0";
  if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');

  const std::string integerDigits = scaled.substr(0, scaled.size() - decimals);
  // A zero integer part shows as one "0" in the units position, or as nothing
  // when there is none. A value that rounds to zero is shown without a sign.
  std::string integerText = integerDigits;
  if (integerDigits == "0" && format.integerPositions == 0) integerText.clear();
  if (decimal.negative && !roundsToZero) integerText.insert(0, 1, '-');

  const auto positions = static_cast<std::size_t>(format.integerPositions);
  if (integerText.size() > positions) return OverflowForm(value);
  std::string text(positions - integerText.size(), ' ');
  text += integerText;
  if (format.hasPoint) text += '.';
  return text + scaled.substr(scaled.size() - decimals);
}

}  // namespace zx
