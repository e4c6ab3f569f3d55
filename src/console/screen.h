#pragma once

// The one 80 x 25 text screen every part of the program draws on. It is plain
// memory: the terminal backend mirrors it to the real terminal and tests read
// its cells. Rows and columns count from 1, as the screens are laid out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

// One character cell: a code page 437 character, a foreground 0-31 (16-31 is
// colour - 16, blinking) and a background 0-15.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen() { Clear(); }

  // Blanks every cell in light grey on black and homes the cursor.
  void Clear();
  // Places the cursor; positions outside the screen are clamped onto it.
  void MoveTo(int row, int col);
  void SetColours(int fg, int bg);
  // Writes code page 437 text at the cursor in the current colours and moves
  // the cursor right. Every write is cut at column 80: what would go past it
  // is dropped (counted by CutCharacters) and nothing wraps onto the next
  // row. This is the one place text enters the cells, so no screen can
  // write off the edge, whatever width its texts take.
  void Write(std::string_view text);
  // Writes one character code at the cursor (cut like Write).
  void WriteChar(std::uint8_t ch);
  // Writes the same character count times at the cursor (cut like Write).
  void Repeat(std::uint8_t ch, int count);
  // Moves the cursor to column 1 of the next row (it stays on row 25).
  void NewLine();
  // Blanks columns from..to of a row in the current colours.
  void BlankRow(int row, int from = 1, int to = kCols);

  const Cell& At(int row, int col) const;
  int CursorRow() const { return cursorRow; }
  int CursorCol() const { return cursorCol; }
  int Fg() const { return currentFg; }
  int Bg() const { return currentBg; }
  // The terminal shows the cursor only while a reply is being typed.
  bool CursorVisible() const { return cursorVisible; }
  void SetCursorVisible(bool visible) { cursorVisible = visible; }

  // The characters of a row, or of count cells from a column, as text
  // (code page 437 codes as bytes).
  std::string RowText(int row) const;
  std::string TextAt(int row, int col, int count) const;

  // How many drawing requests fell outside the 80 x 25 cells since the
  // screen was made: a cursor move or a blanked row clamped onto the screen.
  // The screen stays intact either way; the count lets tests see that no
  // screen aims off its edge.
  int OutOfBoundsWrites() const { return outOfBoundsWrites; }
  // How many characters were cut at column 80 since the screen was made:
  // tests read it to see whether a row was shown whole.
  int CutCharacters() const { return cutCharacters; }

 private:
  std::array<std::array<Cell, kCols>, kRows> cells{};
  int cursorRow = 1;
  int cursorCol = 1;
  int currentFg = 7;
  int currentBg = 0;
  bool cursorVisible = false;
  int outOfBoundsWrites = 0;
  int cutCharacters = 0;
};

}  // namespace zx
