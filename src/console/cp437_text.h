#pragma once

// Converting between code page 437 text and UTF-8, for messages and tests.

#include <string>
#include <string_view>

namespace zx::cp437 {

// UTF-8 text to code page 437 bytes; characters without a code page 437 form
// become '?'.
std::string FromUtf8(std::string_view utf8);
// Code page 437 bytes to UTF-8.
std::string ToUtf8(std::string_view text);

}  // namespace zx::cp437
