#pragma once

// The Erlang C result: the load echoed at the top and the delay table below
// it, thirteen circuit counts to a page, until the probability of delay falls
// below 0.001; then Print Table, Calculate Another or Exit. The printed
// table: the echo, the headings with a plain rule, the thresholds and the
// whole table computed afresh, without pages.

#include <string>
#include <vector>

#include "shell/program.h"
#include "traffic/t_values.h"

namespace zx {

// Shown as soon as the thresholds are entered, under the entry screen's
// context. Leaving by C or E clears the thresholds; P keeps them for the
// printout.
ScreenId DelayTableScreen(Program& program);

// The report lines between the printing frame's opening empty line and its
// form feed.
std::vector<std::string> DelayTableReport(const AnalysisValues& values, const TValues& thresholds);

// Prints the table of the analysis values and thresholds (kErlangCPrintTableContext).
// C on the finished notice leads to the entry screen of the entry kind, E to
// the Erlang C menu; either clears the thresholds.
ScreenId PrintDelayTable(Program& program);

}  // namespace zx
