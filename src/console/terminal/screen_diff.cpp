/*
 * Compares two screens cell by cell and gathers neighbouring differences of a row into runs.
 */
#include "console/terminal/screen_diff.h"

namespace zx::terminal {

std::vector<Run> ChangedRuns(const Screen& shown, const Screen& now) {
  std::vector<Run> runs;
  for (int row = 1; row <= Screen::kRows; ++row) {
    int start = 0;  // column where the current run began, 0 if none
    // The extra column counts as unchanged, so a run reaching column 80 is closed within its row.
    for (int col = 1; col <= Screen::kCols + 1; ++col) {
      const bool changed = col <= Screen::kCols && !(shown.At(row, col) == now.At(row, col));
      if (changed && start == 0) start = col;
      if (!changed && start != 0) {
        runs.push_back({row, start, col - start});
        start = 0;
      }
    }
  }
  return runs;
}

}  // namespace zx::terminal
