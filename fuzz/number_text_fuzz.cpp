// Both number texts over any double. The input's first byte chooses one of
// the program's pictures; the second byte chooses how the value is read: the
// next eight bytes as the double's bits, or the rest as text for strtod (so
// decimal values such as 999.995 are near at hand).
//
// The plain text of a finite value is a blank or "-", the number, a blank,
// and the number parses back to the value within its 16 significant digits.
// A picture text is exactly as wide as its picture, laid out as the picture
// says and within half a unit of its last place of the value; or it is "%"
// and the plain number, and then only when the rounded value needs more
// integer positions than the picture has.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz_failure.h"
#include "shell/number_text.h"

namespace {

using zx::fuzz::Fail;

// Every picture the screens and reports use.
constexpr std::array<std::string_view, 14> kPictures = {
    "#####",     "####",        "###",         "####.", "###.##", "###.###",  "###.####",
    "#####.###", "#####.#####", "#######.###", "#.###", ".####",  ".#######", "############.####",
};

// The 16-digit form of a value is within this share of it.
constexpr long double kDigitsSlack = 1e-15L;

std::string Describe(std::string_view picture, double value, const std::string& text) {
  std::array<char, 64> number{};
  std::snprintf(number.data(), number.size(), "%.17g", value);
  return std::string("picture \"") + std::string(picture) + "\" value " + number.data() +
         " text \"" + text + "\"";
}

double ValueOf(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && (data[0] & 1U) != 0) {
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    return std::strtod(text.c_str(), nullptr);
  }
  std::array<std::uint8_t, sizeof(double)> bits{};
  if (size > 1) std::memcpy(bits.data(), data + 1, std::min(size - 1, bits.size()));
  double value = 0;
  std::memcpy(&value, bits.data(), sizeof value);
  return value;
}

std::string WithoutBlanks(const std::string& text) {
  std::string body;
  for (const char c : text) {
    if (c != ' ') body.push_back(c);
  }
  return body;
}

// The number in text as strtod reads it; fails unless strtod takes all of it.
double ParseWhole(const std::string& text, const std::string& context) {
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) Fail("the text is one number", context);
  return parsed;
}

void CheckPlain(double value) {
  const std::string text = zx::PlainNumberText(value);
  const std::string context = Describe("(plain)", value, text);
  if (text.size() < 3 || (text.front() != ' ' && text.front() != '-') || text.back() != ' ') {
    Fail("a plain text is a blank or minus, the number and a blank", context);
  }
  const std::string body =
      text.substr(text.front() == ' ' ? 1 : 0, text.size() - 1 - (text.front() == ' ' ? 1 : 0));
  if (body.find(' ') != std::string::npos) Fail("a plain number holds no blank", context);
  const long double parsed = ParseWhole(body, context);
  const long double exact = value;
  const long double allowed =
      std::fabs(exact) * kDigitsSlack + std::numeric_limits<double>::denorm_min();
  if (std::fabs(parsed - exact) > allowed) Fail("the plain text parses back to the value", context);
}

// How many characters the integer part of the value takes once rounded to
// the picture's decimals, sign included, judged on the magnitude given.
int IntegerWidth(long double magnitude, bool negative, int integerPositions, int decimals) {
  const long double half = 0.5L * std::pow(10.0L, -decimals);
  const bool roundsToZero = magnitude < half;
  int digits = integerPositions > 0 ? 1 : 0;  // the lone "0", or nothing
  for (int m = 1; m < 400 && magnitude >= std::pow(10.0L, m - 1) - half; ++m) digits = m;
  return digits + (negative && !roundsToZero ? 1 : 0);
}

void CheckPicture(std::string_view picture, double value) {
  const std::string text = zx::PictureNumberText(picture, value);
  const std::string context = Describe(picture, value, text);
  const std::size_t point = picture.find('.');
  const int integerPositions =
      static_cast<int>(point == std::string_view::npos ? picture.size() : point);
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);

  if (!std::isfinite(value)) {
    if (text.empty() || text[0] != '%')
      Fail("a value that is not finite shows the % form", context);
    return;
  }
  // Near a rounding or width boundary the 16-digit form may fall either
  // way; the verdict is only required when both ends of the band agree.
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const bool negative = value < 0;
  const int narrowest =
      IntegerWidth(magnitude * (1 - kDigitsSlack), negative, integerPositions, decimals);
  const int widest =
      IntegerWidth(magnitude * (1 + kDigitsSlack), negative, integerPositions, decimals);

  if (!text.empty() && text[0] == '%') {
    std::string plain = zx::PlainNumberText(value);
    if (text != "%" + WithoutBlanks(plain)) Fail("the % form holds the plain number", context);
    if (widest <= integerPositions)
      Fail("the % form only when the integer digits do not fit", context);
    return;
  }
  if (text.size() != picture.size()) Fail("a picture text is as wide as its picture", context);
  if (narrowest > integerPositions) Fail("integer digits that do not fit give the % form", context);

  // Blanks, then an optional "-", then digits; the point where the picture
  // has it and digits after it.
  bool leading = true;
  bool signSeen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    if (i == point) {
      if (c != '.') Fail("the point stands where the picture has it", context);
      leading = false;
    } else if (point != std::string_view::npos && i > point) {
      if (!digit) Fail("every decimal position holds a digit", context);
    } else if (c == ' ' && leading) {
    } else if (c == '-' && leading && !signSeen) {
      signSeen = true;
      leading = false;
    } else if (digit) {
      leading = false;
    } else {
      Fail("the integer positions hold blanks, a sign and digits", context);
    }
  }
  if (signSeen && text.find_first_not_of("-0. ") == std::string::npos) {
    Fail("a value rounded to zero has no sign", context);
  }
  const long double shown = ParseWhole(WithoutBlanks(text), context);
  const long double exact = value;
  const long double allowed =
      0.5L * std::pow(10.0L, -decimals) * (1 + kDigitsSlack) + std::fabs(exact) * kDigitsSlack;
  if (std::fabs(shown - exact) > allowed) Fail("the picture text is the value rounded", context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view picture = kPictures[data[0] % kPictures.size()];
  const double value = ValueOf(data + 1, size - 1);
  if (std::isfinite(value)) CheckPlain(value);
  CheckPicture(picture, value);
  return 0;
}
