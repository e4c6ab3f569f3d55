#pragma once

// One character of UTF-8 text read from its first byte: the decoder that the
// escaping of untrusted bytes, the SVG writer and the conversion to code page
// 437 share, each deciding on its own which well-formed characters it takes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zx {

struct Utf8Sequence {
  std::size_t length = 0;  // 0: no well-formed sequence starts there
  std::uint32_t code = 0;
};

// The well-formed sequence that starts text[i] (i < text.size()): an ASCII
// byte is one of length 1; otherwise no overlong form, no surrogate, nothing
// beyond U+10FFFF, and no sequence cut short by the end of the text.
inline Utf8Sequence DecodeUtf8(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  std::uint32_t least = 0;  // the smallest code point of that length
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    least = 0x80;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    least = 0x800;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    least = 0x10000;
    code = lead & 0x07u;
  } else {
    return {};
  }
  if (text.size() - i < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if ((byte & 0xC0u) != 0x80u) return {};
    code = (code << 6) | (byte & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {length, code};
}

}  // namespace zx
