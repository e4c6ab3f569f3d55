#pragma once

// What changed between the screen last shown on the terminal and the screen
// now: runs of changed cells, so that only those are written again.

#include <vector>

#include "console/screen.h"

namespace zx::terminal {

// Cells row, col .. col + count - 1 (rows and columns from 1) changed.
struct Run {
  int row;
  int col;
  int count;
  bool operator==(const Run&) const = default;
};

// The changed cells, row by row, left to right; adjacent changed cells form
// one run and a run never spans two rows. A change of colour alone counts.
std::vector<Run> ChangedRuns(const Screen& shown, const Screen& now);

}  // namespace zx::terminal
