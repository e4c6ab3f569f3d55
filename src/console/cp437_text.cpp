/*
 * Converts text one character at a time in both directions; ASCII passes through unchanged, and
 * other characters go through FromUnicode or ToUnicode.
 */
#include "console/cp437_text.h"

#include "console/cp437.h"

namespace zx::cp437 {

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. The
    // bytes E2 95 90 give 2, then 0x95, then 0x2550, which is ═.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    ++i;
    for (; extra > 0 && i < utf8.size(); --extra, ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    if (cp < 128) {
      out.push_back(static_cast<char>(cp));
    } else {
      const std::uint8_t ch = FromUnicode(cp);
      out.push_back(ch == 0 ? '?' : static_cast<char>(ch));
    }
  }
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    // Codes below 128 skip the lookup, so control codes such as a form feed stay single bytes.
    const char32_t cp = ch < 128 ? ch : ToUnicode(ch);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace zx::cp437
