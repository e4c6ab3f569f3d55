#pragma once

// The echo block: the entered load shown back above results and at the head
// of printed reports. After calls entry it has four rows (the calls answers at
// column 1, the grade of service and the load at column 42); after Erlangs or
// CCS entry three rows at column 1.

#include <string>
#include <vector>

#include "console/screen.h"
#include "shell/analysis_values.h"

namespace zx {

struct LoadEchoStyle {
  // Poisson writes the blank between "GOS limit =" and "p" in the value colour.
  bool blankBeforePAsValue = false;
};

// The number of rows the echo block takes.
int LoadEchoRows(const AnalysisValues& values);

// Writes the echo block from row top.
void LoadEcho(Screen& screen, const AnalysisValues& values, int top, LoadEchoStyle style = {});

// The echo block as report lines.
std::vector<std::string> LoadEchoPrinted(const AnalysisValues& values);

}  // namespace zx
