// ReplyValue over any bytes. The value is always finite and never a negative
// zero; the grammar's own consequences hold (a blank before the reply or a
// letter after it changes nothing, a "-" before a digit negates), and a reply
// of plain digits and one point is converted exactly as strtod converts it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_failure.h"
#include "shell/reply_value.h"

namespace {

using zx::fuzz::Fail;
using zx::fuzz::Printable;

// Digits with at most one point and at least one digit: "12", "1.5", ".5", "5."
bool IsPlainDecimal(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

void CheckSame(double expected, double actual, std::string_view what, std::string_view reply) {
  if (expected != actual) Fail(what, Printable(reply));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string reply(reinterpret_cast<const char*>(data), size);
  const double value = zx::ReplyValue(reply);
  if (!std::isfinite(value)) Fail("ReplyValue is finite", Printable(reply));
  if (value == 0 && std::signbit(value))
    Fail("ReplyValue gives no negative zero", Printable(reply));

  CheckSame(value, zx::ReplyValue(" " + reply), "a leading blank changes nothing", reply);
  CheckSame(value, zx::ReplyValue(reply + "x"), "a letter after the number changes nothing", reply);
  if (!reply.empty() && (reply[0] == '.' || (reply[0] >= '0' && reply[0] <= '9'))) {
    CheckSame(-value, zx::ReplyValue("-" + reply), "a minus sign negates", reply);
  }
  // Short enough that strtod cannot overflow (the largest double has 309
  // digits), so the two conversions must agree to the last bit.
  if (reply.size() < 300 && IsPlainDecimal(reply)) {
    CheckSame(std::strtod(reply.c_str(), nullptr), value, "plain digits convert exactly", reply);
  }
  return 0;
}
