#pragma once

// How a cell's PC colours look on a terminal. The PC palette numbers its
// colours blue-first (1 blue, 4 red) where terminals number them red-first
// (1 red, 4 blue); the bright half (8-15) is a colour of its own on a
// terminal of 16 colours and the dark colour in bold on one of 8. Without
// colour, brightness becomes bold and a coloured background reverse video,
// so that hot letters, title bars and boxes stay apart from plain text.

namespace zx::terminal {

enum class ColourDepth {
  kNone,     // monochrome: no colours, or NO_COLOR asked for none
  kEight,    // eight colours, bright ones in bold
  kSixteen,  // sixteen colours
};

struct CellLook {
  int pair = 0;  // colour pair number; 0 is light grey on black
  int fg = 7;    // terminal colour numbers of the pair
  int bg = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;  // monochrome only: the text is in its background colour
  bool operator==(const CellLook&) const = default;
};

// fg is 0-31 (16-31 blinking), bg 0-15.
CellLook LookFor(int fg, int bg, ColourDepth depth);

// How many colour pairs the depth needs, pair 0 included.
int PairsNeeded(ColourDepth depth);

}  // namespace zx::terminal
