/*
 * Converts between code page 437 bytes and Unicode, one character at a time or over whole UTF-8
 * strings. One table of the upper 128 characters serves both directions: indexed by byte on the
 * way out, searched by code point on the way in. The string functions handle codes below 128
 * themselves, so line breaks and other control codes survive there, while the single-character
 * functions turn them into a blank or 0.
 */
#include "console/cp437.h"

#include <array>

#include "text/utf8_sequence.h"

namespace zx::cp437 {
namespace {

// Code points of the upper half, 128-255.
constexpr std::array<char32_t, 128> kUpper = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

char32_t ToUnicode(std::uint8_t ch) {
  if (ch >= 128) return kUpper[ch - 128];
  if (ch < 32 || ch == 127) return U' ';  // control codes are never drawn
  return ch;
}

std::uint8_t FromUnicode(char32_t cp) {
  if (cp >= 32 && cp < 127) return static_cast<std::uint8_t>(cp);
  // The position found gives the byte: 0x2550 is at index 77, so it returns 128 + 77 = 205.
  for (std::size_t i = 0; i < kUpper.size(); ++i)
    if (kUpper[i] == cp) return static_cast<std::uint8_t>(128 + i);
  return 0;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Sequence sequence = DecodeUtf8(utf8, i);
    if (sequence.length == 0) {  // a byte that is not UTF-8
      out.push_back('?');
      // Only one byte is skipped, so decoding resumes at the next one; a length of 0 would
      // otherwise never advance the loop.
      ++i;
      continue;
    }
    i += sequence.length;
    if (sequence.code < 128) {
      out.push_back(static_cast<char>(sequence.code));
    } else {
      const std::uint8_t ch = FromUnicode(sequence.code);
      out.push_back(ch == 0 ? '?' : static_cast<char>(ch));
    }
  }
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, bytes from 128 on are negative and would pass the test below as ASCII.
    const auto ch = static_cast<unsigned char>(c);
    const char32_t cp = ch < 128 ? ch : ToUnicode(ch);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      // Three bytes suffice, as the table's largest code point is 0x25A0. Byte 205 is 0x2550 and
      // becomes E2 95 90.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace zx::cp437
