#pragma once

// For tests that show a screen changes only where it should: the rows on
// which two screens differ in any cell (character or colours).

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "console/screen.h"

namespace zx::testing {

// The rows, apart from those in `ignored`, on which before and after differ.
inline std::vector<int> ChangedRows(const Screen& before, const Screen& after,
                                    std::initializer_list<int> ignored = {}) {
  std::vector<int> changed;
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (std::find(ignored.begin(), ignored.end(), row) != ignored.end()) continue;
    for (int col = 1; col <= Screen::kCols; ++col) {
      if (!(before.At(row, col) == after.At(row, col))) {
        changed.push_back(row);
        break;
      }
    }
  }
  return changed;
}

}  // namespace zx::testing
