/*
 * Ends a fuzz run with a message on a broken property, and supplies the two text helpers the
 * checks use. Fail writes its detail as given, so callers holding arbitrary bytes pass them
 * through Printable first. IsShowable decodes the text itself and stops at the first bad sequence.
 */
#include "fuzz_failure.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zx::fuzz {

void Fail(std::string_view property, std::string_view detail) {
  // A string_view need not end in a NUL, hence the explicit length.
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  }
  std::abort();
}

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a literal \x41 in the input cannot be mistaken for an
    // escaped byte.
    if (code >= 0x20 && code < 0x7f && c != '\\') {
      text.push_back(c);
    } else {
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02x", code);
      text += escaped.data();
    }
  }
  return text;
}

bool IsShowable(std::string_view text, bool lineEnds) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead < 0x20 && !(lineEnds && lead == '\n')) || lead == 0x7F) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // C0 and C1 could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07U;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if ((byte & 0xC0U) != 0x80) return false;
      code = (code << 6) | (byte & 0x3FU);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // E0 80 AF decodes to 0x2F, below 0x800, and is refused as overlong; C2 85 gives 0x85, a C1
    // control.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace zx::fuzz
