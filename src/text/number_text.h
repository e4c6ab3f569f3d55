#pragma once

// Numbers as text, independent of the locale: the one place that turns a
// double into digits.
//
// RoundTripText is the form for machines (csv, JSON, the values a message
// quotes): the shortest decimal text that reads back as the same double.
// ReadableText is the form for people (the text output): six significant
// digits. The other forms serve pictures: a fixed count of decimals, the
// shortest digits in one notation (axis labels), a value rounded to so many
// significant digits (legends).

#include <string>

namespace zx {

// The shortest decimal text that reads back as the same double ("0.1",
// "4.958563232466286", "1e-05", "1e+22"), a whole number up to 2^53 written
// out ("1000000"); "inf", "-inf" or "nan" for a value that is not finite.
std::string RoundTripText(double value);
// The same, appended to out without allocating beyond out's growth.
void AppendRoundTripText(std::string& out, double value);

// Six significant digits without trailing zeros ("4.95856", "0.00828737",
// "1.23457e-12"), a whole number below 10^15 in full ("2028").
std::string ReadableText(double value);
void AppendReadableText(std::string& out, double value);

// value with `decimals` decimals ("3.50" for 3.5 and 2); a value too large
// for the buffer (beyond about 10^300 with many decimals) in RoundTripText.
std::string FixedText(double value, int decimals);

enum class Notation { kFixed, kScientific };
// The shortest digits that read back as value, in one notation: "0.0001"
// rather than "1e-04" (kFixed), "1.5e+06" (kScientific).
std::string ShortestIn(double value, Notation notation);

// value rounded to `digits` significant decimal digits (1 to 17), as its
// decimal text in that many digits would read back; a value that is not
// finite as it is.
double RoundedToDigits(double value, int digits);

}  // namespace zx
