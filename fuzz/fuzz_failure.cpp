#include "fuzz_failure.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace zx::fuzz {

void Fail(std::string_view property, std::string_view detail) {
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

}  // namespace zx::fuzz
