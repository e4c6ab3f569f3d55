#pragma once

// Text from outside the program (a cell of an input file, an argument, a file
// name) as it may be shown: every byte that could drive a terminal or is not
// text is written as \xNN. That is each C0 control (0x00 to 0x1F, NUL
// included), DEL, the C1 controls U+0080 to U+009F (0xC2 0x80 to 0xC2 0x9F:
// 0xC2 0x9B is the 8-bit CSI), and every byte that is not part of valid UTF-8
// (a lone 0x9B included). Valid UTF-8 otherwise stays as it is; so does the
// backslash, so that escaping text twice changes nothing.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zx {

std::string EscapedText(std::string_view text);

// The text escaped and in single quotes, as messages quote what was given;
// of a longer text its first kLongestQuote bytes, and "..." after the quote.
inline constexpr std::size_t kLongestQuote = 64;
std::string Quoted(std::string_view text);

// A message put together from pieces, in one allocation.
inline std::string Joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace zx
