#pragma once

// The load of a case, given one of three ways as on the entry screens: in
// Erlangs (--erlangs), in CCS (--ccs), or as calls (--calls, --days,
// --busy-percent, and --holding-minutes or --holding-seconds).

#include <span>
#include <string>

#include "cli/framework/parameter.h"
#include "shell/analysis_values.h"

namespace zx {

// The load's params, in the order of the output columns.
std::span<const Param* const> LoadParams();
bool IsLoadParam(const Param& param);

// Why the params given cannot be one load (none, two ways at once, calls
// without the rest, both holding times), or the empty text. Option names are
// written with their dashes when dashes is true (the command line) and
// without (an input file's columns).
std::string LoadProblem(const ParamSet& given, bool dashes);

// The analysis values of the case's load as the entry screens leave them:
// the way of entry, the answers, and load in Erlangs (ccs / 36, or the calls
// formula). Throws ArithmeticFault when the calls formula overflows.
AnalysisValues LoadValues(const CaseValues& c);

}  // namespace zx
