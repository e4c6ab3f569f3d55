#pragma once

// The texts of the echo block: the entered load shown back above results and
// at the head of printed reports. After calls entry it has four rows (the
// calls answers at column 1, the grade of service and the load at column 42);
// after Erlangs or CCS entry three rows at column 1. The screens place the
// items (lost_calls_screens.h); the printout takes the lines.

#include <string>
#include <vector>

#include "shell/analysis_values.h"

namespace zx {

struct LoadEchoItem {
  std::string label;  // "Traffic load in Erlangs = "
  std::string value;  // in its picture
};

// One row of the block: the item at column 1, and the item at column 42
// (its label empty where there is none).
struct LoadEchoRow {
  LoadEchoItem left;
  LoadEchoItem right;
};

// The right column of the echo after calls entry.
inline constexpr int kLoadEchoRightCol = 42;

// The rows of the echo block, from its top.
std::vector<LoadEchoRow> LoadEchoItems(const AnalysisValues& values);

// The number of rows the echo block takes.
int LoadEchoRows(const AnalysisValues& values);

// The echo block as report lines.
std::vector<std::string> LoadEchoPrinted(const AnalysisValues& values);

}  // namespace zx
