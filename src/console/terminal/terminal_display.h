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

class TerminalDisplay {
 public:
  // Takes over the terminal on standard output (which must already have
  // passed TerminalProblem). Null with a reason if curses cannot start.
  static std::unique_ptr<TerminalDisplay> Open(std::string& why_not);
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

  bool too_small() const { return too_small_; }
  bool utf8() const { return utf8_; }
  ColourDepth depth() const { return depth_; }
  Charset charset() const { return charset_; }
  // What to write to leave full-screen mode at once (for the signal guard).
  const std::string& restore_bytes() const { return restore_bytes_; }
  // The escape sequences the terminal's description gives for its keys.
  std::vector<KeyDecoder::Sequence> KeySequences() const;

 private:
  TerminalDisplay() = default;
  bool Start(std::string& why_not);
  void SetUpColours();
  void SetUpGlyphs();
  void WriteCell(const Screen& screen, int row, int col);
  void ShowNotice();
  void ShowCursor(bool visible);

  struct Shown;   // how a character code is written
  struct Styled;  // how a pair of colours is written

  ::screen* curses_ = nullptr;
  bool open_ = false;
  bool utf8_ = false;
  ColourDepth depth_ = ColourDepth::kNone;
  Charset charset_ = Charset::kAscii;
  std::vector<Shown> shown_;    // by character code
  std::vector<Styled> styled_;  // by fg * 16 + bg
  std::string restore_bytes_;

  Screen shadow_;              // what the terminal shows now
  bool shadow_valid_ = false;  // false: repaint everything
  bool too_small_ = false;
  int rows_ = 0;
  int cols_ = 0;
  int cursor_shown_ = -1;  // curses' cursor visibility; -1 unknown
  int cursor_row_ = 0;
  int cursor_col_ = 0;
};

}  // namespace zx::terminal
