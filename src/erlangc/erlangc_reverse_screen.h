#pragma once

// The Erlang C reverse calculation: given the multiple t of the holding time,
// the highest acceptable probability of a delay longer than t and a circuit
// count, the load the circuits carry; and its printout.

#include <string>
#include <vector>

#include "shell/program.h"

namespace zx {

// Asks t, the target and the circuit count (kErlangCReverseContext), runs the
// search with the WAIT marks shown and offers Print, Calculate Another, Exit.
ScreenId ErlangCReverseScreen(Program& program);

// The report lines of a reverse result, between the printing frame's opening
// empty line and its form feed.
std::vector<std::string> ErlangCReverseReport(const ReverseValues& reverse);

// Prints the last reverse result (kErlangCPrintReverseContext); the search is not run
// again.
ScreenId PrintErlangCReverse(Program& program);

}  // namespace zx
