#pragma once

// The texts of the load echoed above the Erlang C delay table and at the head
// of its printout. After calls entry three rows: the calls answers at column
// 1, the holding time and the load at column 42; after Erlangs or CCS entry
// the load in Erlangs and in CCS. There is no grade of service in this
// analysis. The delay table screen places the items; the printout takes the
// lines.

#include <string>
#include <vector>

#include "shell/analysis_values.h"

namespace zx {

// A label and its value as they are shown, and where on the screen.
struct DelayEchoItem {
  int row;
  int col;
  std::string label;
  std::string value;
  std::string Text() const { return label + value; }
};

// The items in the order the screen writes them: where a long item reaches
// the next one, the later covers it. Rows 3 to 5 after calls entry, rows 4
// and 5 otherwise.
std::vector<DelayEchoItem> DelayEchoItems(const AnalysisValues& values);

// As report lines, row by row and each row from the left (no empty line
// after them).
std::vector<std::string> DelayEchoPrinted(const AnalysisValues& values);

}  // namespace zx
