#include "text/escaped_text.h"

#include <cstddef>

#include "text/utf8_sequence.h"

namespace zx {

namespace {

// The length of the valid UTF-8 sequence that starts text[i] and is no C1
// control (those are escaped like the C0 ones), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const Utf8Sequence sequence = DecodeUtf8(text, i);
  return sequence.code <= 0x9F ? 0 : sequence.length;
}

void AppendEscape(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i++];
      continue;
    }
    const std::size_t length = byte < 0x80 ? 0 : SequenceLength(text, i);
    if (length == 0) {
      AppendEscape(out, byte);
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string Quoted(std::string_view text) {
  if (text.size() <= kLongestQuote) return "'" + EscapedText(text) + "'";
  return "'" + EscapedText(text.substr(0, kLongestQuote)) + "'...";
}

}  // namespace zx
