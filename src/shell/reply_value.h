#pragma once

// The numeric value of a typed reply.

#include <string_view>

namespace zx {

// Skips leading blanks, then reads an optional sign, digits and at most one
// decimal point up to the first character that cannot continue the number.
// A reply with no digits is 0: "12abc" is 12, "abc" and "" are 0, ".5" is 0.5.
// The result is always finite.
double ReplyValue(std::string_view reply);

}  // namespace zx
