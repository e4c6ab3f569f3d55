#pragma once

// The printed Erlang C delay table: the echo, the headings with a plain rule,
// the thresholds and the whole table computed afresh, without pages.

#include <string>
#include <vector>

#include "shell/program.h"
#include "traffic/t_values.h"

namespace zx {

// The report lines between the printing frame's opening empty line and its
// form feed.
std::vector<std::string> DelayTableReport(const AnalysisValues& values, const TValues& thresholds);

// Prints the table of the analysis values and thresholds (kErlangCPrintTableContext).
// C on the finished notice leads to the entry screen of the entry kind, E to
// the Erlang C menu; either clears the thresholds.
ScreenId PrintDelayTable(Program& program);

}  // namespace zx
