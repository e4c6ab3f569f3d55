/*
 * Checks the glyph chosen for a character under each of the three charsets. One test sweeps the
 * drawing characters for blanks, a table fixes exact kinds and codes including the fallback from
 * the alternate set to ASCII, and the last walks the upper half of the code page through AsciiFor.
 */
#include "console/terminal/glyph.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace zx::terminal {
namespace {

using Kind = Glyph::Kind;

// The line, corner, tee and block characters the screens draw with.
constexpr std::uint8_t kDrawing[] = {
    cp437::kDoubleHorizontal, cp437::kDoubleVertical,    cp437::kDoubleTopLeft,
    cp437::kDoubleTopRight,   cp437::kDoubleBottomLeft,  cp437::kDoubleBottomRight,
    cp437::kDoubleTeeLeft,    cp437::kDoubleTeeRight,    cp437::kSingleHorizontal,
    cp437::kSingleVertical,   cp437::kSingleTopLeft,     cp437::kSingleTopRight,
    cp437::kSingleBottomLeft, cp437::kSingleBottomRight, cp437::kFullBlock,
    cp437::kLowerHalfBlock,   cp437::kUpperHalfBlock,
};

TEST(GlyphTest, DrawingCharactersAreNeverBlankOnAnyTerminal) {
  for (const Charset charset : {Charset::kUnicode, Charset::kAlternate, Charset::kAscii}) {
    for (const std::uint8_t ch : kDrawing) {
      const Glyph glyph = GlyphFor(ch, charset);
      // The int conversions make the message show numbers; a std::uint8_t would be streamed as a
      // raw character.
      EXPECT_NE(glyph.code, U' ') << "code " << int{ch} << " charset " << int(charset);
      EXPECT_NE(glyph.code, U'\0') << "code " << int{ch} << " charset " << int(charset);
      // Tests the kind that came back, not the charset asked for, because the alternate set also
      // answers in ASCII where it has no letter. The bounds leave out space and control codes
      // below, and 127 above.
      if (glyph.kind == Kind::kAscii) {
        EXPECT_GT(glyph.code, U' ');
        EXPECT_LT(glyph.code, 127U);
      }
    }
  }
}

// Code 130 shows the fallback: it has no alternate-set letter, so AsciiFor takes entry 130 - 128 =
// 2 of its table, the 'e'. Double and single horizontals share 'q' in the alternate set but stay
// apart in ASCII as '=' and '-'.
TEST(GlyphTest, EachCharsetShowsTheCharacterItsOwnWay) {
  struct Case {
    std::uint8_t ch;
    Charset charset;
    Glyph expected;
  } cases[] = {
      {cp437::kDoubleTopLeft, Charset::kUnicode, {Kind::kUnicode, U'\u2554'}},
      {cp437::kSingleBottomRight, Charset::kUnicode, {Kind::kUnicode, U'\u2518'}},
      {cp437::kUpperHalfBlock, Charset::kUnicode, {Kind::kUnicode, U'\u2580'}},
      {130, Charset::kUnicode, {Kind::kUnicode, U'\u00e9'}},  // é
      // The alternate set has one weight of line: double lines use it too.
      {cp437::kDoubleHorizontal, Charset::kAlternate, {Kind::kAlternate, U'q'}},
      {cp437::kSingleHorizontal, Charset::kAlternate, {Kind::kAlternate, U'q'}},
      {cp437::kDoubleVertical, Charset::kAlternate, {Kind::kAlternate, U'x'}},
      {cp437::kDoubleTopRight, Charset::kAlternate, {Kind::kAlternate, U'k'}},
      {cp437::kDoubleBottomLeft, Charset::kAlternate, {Kind::kAlternate, U'm'}},
      {cp437::kDoubleTeeLeft, Charset::kAlternate, {Kind::kAlternate, U't'}},
      {cp437::kDoubleTeeRight, Charset::kAlternate, {Kind::kAlternate, U'u'}},
      {cp437::kFullBlock, Charset::kAlternate, {Kind::kAlternate, U'0'}},
      {130, Charset::kAlternate, {Kind::kAscii, U'e'}},  // no line: ASCII
      {cp437::kDoubleHorizontal, Charset::kAscii, {Kind::kAscii, U'='}},
      {cp437::kSingleHorizontal, Charset::kAscii, {Kind::kAscii, U'-'}},
      {cp437::kSingleVertical, Charset::kAscii, {Kind::kAscii, U'|'}},
      {cp437::kDoubleTopLeft, Charset::kAscii, {Kind::kAscii, U'+'}},
      {cp437::kFullBlock, Charset::kAscii, {Kind::kAscii, U'#'}},
      {'A', Charset::kAscii, {Kind::kAscii, U'A'}},
      {'A', Charset::kUnicode, {Kind::kUnicode, U'A'}},
      {7, Charset::kUnicode, {Kind::kUnicode, U' '}},  // control codes are never drawn
      {7, Charset::kAscii, {Kind::kAscii, U' '}},
  };
  // Equality covers kind as well as code, so a 'q' meant for the alternate set does not match a
  // plain ASCII 'q'.
  for (const Case& c : cases)
    EXPECT_EQ(GlyphFor(c.ch, c.charset), c.expected) << "code " << int{c.ch};
}

// Guards the contents of the look-alike table, whose length alone is checked at compile time.
// Codes 128 to 254 read entries 0 to 126; the last entry, for 255, is a space and would fail the
// first check.
TEST(GlyphTest, AsciiStandInsArePrintableForTheWholeUpperHalf) {
  for (int ch = 128; ch < 255; ++ch) {  // 255 is the no-break space
    const char ascii = AsciiFor(static_cast<std::uint8_t>(ch));
    EXPECT_GT(ascii, ' ') << ch;
    EXPECT_LT(ascii, 127) << ch;
  }
}

}  // namespace
}  // namespace zx::terminal
