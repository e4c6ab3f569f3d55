#pragma once

// The terminal side of the screen: curses set up on the user's terminal, the
// program's 80 x 25 screen mirrored onto it, the bell. Only cells that
// changed since the last time are written; a terminal too small for the
// screen shows a one-line notice instead until it is large enough.

#include <memory>
#include <string>
#include <vector>

#include "console/screen.h"
#include "console/terminal/cell_look.h"
#include "console/terminal/glyph.h"
#include "console/terminal/key_decoder.h"

struct screen;  // curses' SCREEN

namespace zx::terminal {

// The program draws on 80 x 25 cells; a smaller terminal shows instead one
// line saying what it needs and what it has, until it is large enough.
bool LargeEnough(int rows, int cols);

// "Zephrolantimax needs a terminal of 80 x 25; this one is 70 x 20."
std::string SizeNotice(int rows, int cols);

// The text in lines of at most `width` characters, broken at blanks where it
// can be (a terminal narrower than the notice still shows all of it).
std::vector<std::string> WrapText(const std::string& text, int width);

// What changed between the screen last shown on the terminal and the screen
// now, as runs of changed cells, so that only those are written again:
// cells row, col .. col + count - 1 (rows and columns from 1) changed.
struct Run {
  int row;
  int col;
  int count;
  bool operator==(const Run&) const = default;
};

// The changed cells, row by row, left to right; adjacent changed cells form
// one run and a run never spans two rows. A change of colour alone counts.
std::vector<Run> ChangedRuns(const Screen& shown, const Screen& now);

class TerminalDisplay {
 public:
  // Takes over the terminal on standard output (which must already have
  // passed TerminalProblem). Null with a reason if curses cannot start.
  static std::unique_ptr<TerminalDisplay> Open(std::string& whyNot);
  ~TerminalDisplay();
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  // Makes the terminal show the screen (or the size notice).
  void Present(const Screen& screen);
  // The terminal changed size, or may have been drawn over: take its size
  // again and repaint everything at the next Present.
  void Refresh();
  // Gives the terminal back to the shell for a while (Ctrl-Z); the next
  // Present takes it again and repaints everything.
  void Suspend();
  // The terminal's modes may have been changed while the program was
  // stopped: set them again and repaint everything at the next Present.
  void Continued();
  // Gives the terminal back for good; later calls do nothing. Safe to call
  // more than once.
  void Close();

  void Beep();

  bool TooSmall() const { return tooSmall; }
  bool Utf8() const { return terminalUtf8; }
  ColourDepth Depth() const { return depth; }
  Charset GetCharset() const { return charset; }
  // What to write to leave full-screen mode at once (for the signal guard).
  const std::string& RestoreBytes() const { return restoreBytes; }
  // The escape sequences the terminal's description gives for its keys.
  std::vector<KeyDecoder::Sequence> KeySequences() const;

 private:
  TerminalDisplay() = default;
  bool Start(std::string& whyNot);
  void SetUpColours();
  void SetUpGlyphs();
  void WriteCell(const Screen& screen, int row, int col);
  void ShowNotice();
  void ShowCursor(bool visible);

  struct Shown;   // how a character code is written
  struct Styled;  // how a pair of colours is written

  ::screen* curses = nullptr;
  bool open = false;
  bool terminalUtf8 = false;
  ColourDepth depth = ColourDepth::kNone;
  Charset charset = Charset::kAscii;
  std::vector<Shown> glyphs;   // by character code
  std::vector<Styled> styles;  // by fg * 16 + bg
  std::string restoreBytes;

  Screen shadow;             // what the terminal shows now
  bool shadowValid = false;  // false: repaint everything
  bool tooSmall = false;
  int windowRows = 0;
  int windowCols = 0;
  int cursorShown = -1;  // curses' cursor visibility; -1 unknown
  int cursorRow = 0;
  int cursorCol = 0;
};

}  // namespace zx::terminal
