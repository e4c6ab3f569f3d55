#include "console/terminal/glyph.h"

#include <string_view>

#include "console/cp437.h"

namespace zx::terminal {
namespace {

// ASCII look-alikes of the upper half, 128-255: accented letters lose their
// accents, lines become - | = and +, blocks and shades #.
constexpr std::string_view kAsciiUpper =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128-159
    "aiounNao?++24!<>###|++++++|+++++"   // 160-191
    "++++-++++++++=+++++++++++++#####"   // 192-223
    "aBGpSsutFTOd8fen=+><()/=o..Vn2# ";  // 224-255

static_assert(kAsciiUpper.size() == 128);

// The alternate-set letter of the line and block characters; 0 for the rest.
// Double lines share the single-line letters: the alternate set has only one
// weight of line.
char AlternateFor(std::uint8_t ch) {
  switch (ch) {
    case 196:
    case 205:  // ─ ═
      return 'q';
    case 179:
    case 186:  // │ ║
      return 'x';
    case 218:
    case 201:
    case 213:
    case 214:  // ┌ ╔ ╒ ╓
      return 'l';
    case 191:
    case 187:
    case 184:
    case 183:  // ┐ ╗ ╕ ╖
      return 'k';
    case 192:
    case 200:
    case 212:
    case 211:  // └ ╚ ╘ ╙
      return 'm';
    case 217:
    case 188:
    case 190:
    case 189:  // ┘ ╝ ╛ ╜
      return 'j';
    case 195:
    case 204:
    case 198:
    case 199:  // ├ ╠ ╞ ╟
      return 't';
    case 180:
    case 185:
    case 181:
    case 182:  // ┤ ╣ ╡ ╢
      return 'u';
    case 194:
    case 203:
    case 209:
    case 210:  // ┬ ╦ ╤ ╥
      return 'w';
    case 193:
    case 202:
    case 207:
    case 208:  // ┴ ╩ ╧ ╨
      return 'v';
    case 197:
    case 206:
    case 215:
    case 216:  // ┼ ╬ ╫ ╪
      return 'n';
    case 219:
    case 220:
    case 223:
    case 221:
    case 222:  // █ ▄ ▀ ▌ ▐
      return '0';
    case 176:
    case 177:
    case 178:  // ░ ▒ ▓
      return 'a';
    case 248:  // °
      return 'f';
    case 241:  // ±
      return 'g';
    case 243:  // ≤
      return 'y';
    case 242:  // ≥
      return 'z';
    case 227:  // π
      return '{';
    case 156:  // £
      return '}';
    case 249:
    case 250:
    case 254:  // ∙ · ■
      return '~';
    default:
      return 0;
  }
}

}  // namespace

char AsciiFor(std::uint8_t ch) {
  if (ch >= 128) return kAsciiUpper[ch - 128];
  if (ch < 32 || ch == 127) return ' ';  // control codes are never drawn
  return static_cast<char>(ch);
}

Glyph GlyphFor(std::uint8_t ch, Charset charset) {
  switch (charset) {
    case Charset::kUnicode:
      return {Glyph::Kind::kUnicode, cp437::ToUnicode(ch)};
    case Charset::kAlternate:
      if (const char letter = AlternateFor(ch); letter != 0)
        return {Glyph::Kind::kAlternate, static_cast<char32_t>(letter)};
      break;
    case Charset::kAscii:
      break;
  }
  return {Glyph::Kind::kAscii, static_cast<char32_t>(AsciiFor(ch))};
}

}  // namespace zx::terminal
