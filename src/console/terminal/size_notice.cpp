/*
 * Tests a terminal's size against the program's screen and words and folds the notice for one that
 * is too small.
 */
#include "console/terminal/size_notice.h"

#include "console/screen.h"

namespace zx::terminal {

bool LargeEnough(int rows, int cols) { return rows >= Screen::kRows && cols >= Screen::kCols; }

std::string SizeNotice(int rows, int cols) {
  return "Zephrolantimax needs a terminal of " + std::to_string(Screen::kCols) + " x " +
         std::to_string(Screen::kRows) + "; this one is " + std::to_string(cols) + " x " +
         std::to_string(rows) + ".";
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> lines;
  // A limit of 0 would never move start forward.
  if (width < 1) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::size_t start = 0;
  while (start < text.size()) {
    if (text.size() - start <= limit) {
      lines.push_back(text.substr(start));
      break;
    }
    // Looks one past the limit, so a line may fill the width exactly: at width 14, "needs 80 x
    // 25;" ends at the blank at index 14.
    std::size_t end = text.rfind(' ', start + limit);
    if (end == std::string::npos || end <= start) end = start + limit;  // one long word
    lines.push_back(text.substr(start, end - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

}  // namespace zx::terminal
