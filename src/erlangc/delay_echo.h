#pragma once

// The load echoed above the Erlang C delay table and at the head of its
// printout. After calls entry three rows: the calls answers at column 1, the
// holding time and the load at column 42; after Erlangs or CCS entry the load
// in Erlangs and in CCS. There is no grade of service in this analysis.

#include <string>
#include <vector>

#include "console/screen.h"
#include "shell/analysis_values.h"

namespace zx {

// On the screen: rows 3 to 5 after calls entry, rows 4 and 5 otherwise.
void DelayEcho(Screen& screen, const AnalysisValues& values);

// As report lines (no empty line after them).
std::vector<std::string> DelayEchoPrinted(const AnalysisValues& values);

}  // namespace zx
