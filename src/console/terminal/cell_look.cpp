#include "console/terminal/cell_look.h"

#include <array>

namespace zx::terminal {
namespace {

// Terminal colour number of the PC colours 0-7.
constexpr std::array<int, 8> kTerminalColour = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kBlinking = 16;
constexpr int kBright = 8;

int TerminalColour(int pc) { return kTerminalColour[pc & 7] + (pc & kBright); }

}  // namespace

int PairsNeeded(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::kSixteen:
      return 256;
    case ColourDepth::kEight:
      return 64;
    case ColourDepth::kNone:
      break;
  }
  return 1;
}

CellLook LookFor(int fg, int bg, ColourDepth depth) {
  CellLook look;
  look.blink = (fg & kBlinking) != 0;
  fg &= 15;
  bg &= 15;
  switch (depth) {
    case ColourDepth::kSixteen:
      // Pair numbers run so that light grey on black, the screen's own
      // colours, is pair 0, the terminal's default pair.
      look.pair = (fg ^ 7) * 16 + bg;
      look.fg = TerminalColour(fg);
      look.bg = TerminalColour(bg);
      break;
    case ColourDepth::kEight:
      look.pair = ((fg & 7) ^ 7) * 8 + (bg & 7);
      look.fg = TerminalColour(fg & 7);
      look.bg = TerminalColour(bg & 7);
      look.bold = (fg & kBright) != 0;
      break;
    case ColourDepth::kNone:
      look.fg = 7;
      look.bg = 0;
      look.bold = (fg & kBright) != 0;
      look.reverse = bg != 0;
      look.hidden = fg == bg;
      break;
  }
  return look;
}

}  // namespace zx::terminal
