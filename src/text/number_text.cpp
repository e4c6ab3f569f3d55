/*
 * Turns doubles into text through std::to_chars, which ignores the locale, and rounds a double by
 * way of its text. The Append functions add to the caller's string, and their string-returning
 * twins wrap them. AppendRoundTripText is the base: the readable form hands it whole and
 * non-finite values, and FixedText falls back on it.
 */
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zx {

namespace {

// Long enough for any double in the shortest form and for 64 decimals.
using Buffer = std::array<char, 400>;

// 2^53: every whole number up to it is a double, so it is written out.
constexpr double kExactWhole = 9007199254740992.0;

}  // namespace

// The shortest text that reads back as the same double. Whole numbers up to 2^53 are forced to
// fixed, so 100000 isn't written 1e+05; infinity fails the size test and NaN the floor test, so
// both take the plain form.
void AppendRoundTripText(std::string& out, double value) {
  std::array<char, 32> buffer{};
  const bool whole = std::floor(value) == value && std::fabs(value) <= kExactWhole;
  const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

std::string RoundTripText(double value) {
  std::string text;
  AppendRoundTripText(text, value);
  return text;
}

void AppendReadableText(std::string& out, double value) {
  constexpr int kDigits = 6;
  constexpr double kLargestWhole = 1e15;
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || (std::floor(value) == value && magnitude < kLargestWhole)) {
    AppendRoundTripText(out, value);
    return;
  }
  std::array<char, 64> buffer{};
  std::chars_format form = std::chars_format::fixed;
  int precision = kDigits - 1;
  if (magnitude < 1e-4 || magnitude >= kLargestWhole) {
    form = std::chars_format::scientific;
  } else {
    // Six significant digits: 1234.5678 has log10 floor 3, so 2 decimals and 1234.57. From 1e6 up
    // the difference is negative and is held at 0.
    precision = std::max(0, kDigits - 1 - static_cast<int>(std::floor(std::log10(magnitude))));
  }
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, form, precision);
  const char* start = buffer.data();
  // In fixed form there is no 'e', so exponent is the end of the text and the last append adds
  // nothing.
  const char* exponent = std::find(start, static_cast<const char*>(result.ptr), 'e');
  const char* mantissaEnd = exponent;
  // Trailing zeros of the fraction say nothing.
  if (std::find(start, mantissaEnd, '.') != mantissaEnd) {
    while (mantissaEnd[-1] == '0') --mantissaEnd;
    // 2.00000e-05 is down to "2." here and ends as 2e-05.
    if (mantissaEnd[-1] == '.') --mantissaEnd;
  }
  out.append(start, mantissaEnd);
  out.append(exponent, static_cast<const char*>(result.ptr));
}

std::string ReadableText(double value) {
  std::string text;
  AppendReadableText(text, value);
  return text;
}

std::string FixedText(double value, int decimals) {
  Buffer buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  // Too many decimals for the buffer.
  if (result.ec != std::errc()) return RoundTripText(value);
  return {buffer.data(), result.ptr};
}

std::string ShortestIn(double value, Notation notation) {
  Buffer buffer{};
  const auto format =
      notation == Notation::kFixed ? std::chars_format::fixed : std::chars_format::scientific;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  return {buffer.data(), result.ptr};
}

double RoundedToDigits(double value, int digits) {
  if (!std::isfinite(value)) return value;
  std::array<char, 48> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, std::clamp(digits, 1, 17) - 1);
  // Stays value if rounding up passes the largest double, as from_chars then leaves it untouched.
  double rounded = value;
  std::from_chars(buffer.data(), result.ptr, rounded);
  return rounded;
}

}  // namespace zx
