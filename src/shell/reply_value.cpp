#include "shell/reply_value.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace zx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Only the characters the reply grammar accepts are handed to the
// conversion, so hexadecimal, exponent, "inf" and "nan" forms never reach it:
// "1E3" is 1, "0x10" is 0, "inf" and "nan" are 0. A comma is not a decimal
// point ("1,5" is 1). The conversion is locale-independent.
double ReplyValue(std::string_view reply) {
  std::size_t at = reply.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0.0;

  bool negative = false;
  if (reply[at] == '+' || reply[at] == '-') {
    negative = reply[at] == '-';
    ++at;
  }
  std::string whole;
  std::string fraction;
  bool seenPoint = false;
  for (; at < reply.size(); ++at) {
    const char c = reply[at];
    if (IsDigit(c)) {
      (seenPoint ? fraction : whole).push_back(c);
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (whole.empty() && fraction.empty()) return 0.0;

  std::string number = whole.empty() ? "0" : whole;
  if (!fraction.empty()) number += "." + fraction;
  double magnitude = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    // Without exponents, a reply too large for a double has a non-zero whole
    // part and one too small has none: the first becomes the largest finite
    // double, the second 0.
    const bool large = whole.find_first_not_of('0') != std::string::npos;
    magnitude = large ? std::numeric_limits<double>::max() : 0.0;
  }
  if (magnitude == 0.0) return 0.0;  // "-0" is plain 0
  return negative ? -magnitude : magnitude;
}

}  // namespace zx
