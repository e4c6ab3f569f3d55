#pragma once

// How a code page 437 character is shown on a terminal: as its Unicode
// character where the terminal takes UTF-8, as a character of the terminal's
// alternate (line-drawing) set where it has one, or as plain ASCII. Line, box
// and block characters never turn into blanks, whatever the terminal.

#include <cstdint>

namespace zx::terminal {

enum class Charset {
  kUnicode,    // a UTF-8 locale: every character as itself
  kAlternate,  // no UTF-8: lines and blocks from the alternate character set
  kAscii,      // neither: ASCII look-alikes
};

struct Glyph {
  enum class Kind { kUnicode, kAlternate, kAscii };
  Kind kind;
  // A Unicode code point, the alternate-set letter (curses' ACS_ names: 'q'
  // is a horizontal line) or an ASCII character, by kind.
  char32_t code;
  bool operator==(const Glyph&) const = default;
};

Glyph GlyphFor(std::uint8_t ch, Charset charset);

// The ASCII character that stands in for a code page 437 character.
char AsciiFor(std::uint8_t ch);

}  // namespace zx::terminal
