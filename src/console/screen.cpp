/*
 * Draws into a fixed grid of cells through one cursor and one pair of current colours. Text goes
 * through WriteChar, which stores a cell and steps right, or counts the character as cut once the
 * row is full. Coordinates arrive counted from 1 and are clamped or checked before they index the
 * arrays.
 */
#include "console/screen.h"

#include <algorithm>

namespace zx {

void Screen::Clear() {
  // The current colours and both counters keep their values.
  for (auto& row : cells) row.fill(Cell{' ', 7, 0});
  cursorRow = 1;
  cursorCol = 1;
}

void Screen::MoveTo(int row, int col) {
  // Column 81 is allowed: the cursor rests there once column 80 is written.
  if (row < 1 || row > kRows || col < 1 || col > kCols + 1) ++outOfBoundsWrites;
  cursorRow = std::clamp(row, 1, kRows);
  cursorCol = std::clamp(col, 1, kCols + 1);
}

void Screen::SetColours(int fg, int bg) {
  currentFg = std::clamp(fg, 0, 31);
  currentBg = std::clamp(bg, 0, 15);
}

void Screen::WriteChar(std::uint8_t ch) {
  if (cursorCol <= kCols) {
    cells[cursorRow - 1][cursorCol - 1] =
        Cell{ch, static_cast<std::uint8_t>(currentFg), static_cast<std::uint8_t>(currentBg)};
    ++cursorCol;
  } else {
    ++cutCharacters;
  }
}

void Screen::Write(std::string_view text) {
  for (const char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

void Screen::Repeat(std::uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) WriteChar(ch);
}

void Screen::NewLine() {
  // On row 25 this only returns to column 1; nothing scrolls.
  cursorRow = std::min(cursorRow + 1, kRows);
  cursorCol = 1;
}

void Screen::BlankRow(int row, int from, int to) {
  // Counted once per call, however many cells lie outside; columns 70 to 81 still blank 70 to 80.
  if (row < 1 || row > kRows || from < 1 || to > kCols) ++outOfBoundsWrites;
  if (row < 1 || row > kRows) return;
  from = std::max(from, 1);
  to = std::min(to, kCols);
  for (int col = from; col <= to; ++col)
    cells[row - 1][col - 1] =
        Cell{' ', static_cast<std::uint8_t>(currentFg), static_cast<std::uint8_t>(currentBg)};
}

const Cell& Screen::At(int row, int col) const {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kCols);
  return cells[row - 1][col - 1];
}

std::string Screen::RowText(int row) const { return TextAt(row, 1, kCols); }

std::string Screen::TextAt(int row, int col, int count) const {
  std::string text;
  if (row < 1 || row > kRows) return text;
  for (int c = col; c < col + count && c <= kCols; ++c)
    if (c >= 1) text.push_back(static_cast<char>(cells[row - 1][c - 1].ch));
  return text;
}

}  // namespace zx
