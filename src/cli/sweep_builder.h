#pragma once

// Turns what was given, on the command line or in a row of an input file,
// into the sweep of its cases, with the tests of the entry fields: every
// value passes its param's rule, the load is given one way, and every other
// number the command takes is there.

#include <string>
#include <string_view>
#include <vector>

#include "cli/case_sweep.h"
#include "cli/csv_table.h"

namespace zx {

// Why the values of a param are refused ("1 is refused: must be greater than
// 0 and less than 1", "the t values must rise"), or the empty text.
std::string ValuesProblem(const ParamRule& rule, const std::vector<double>& values);

// Why the params given are not one case of the command (no load or two
// loads, a number missing), or the empty text. Names carry their dashes when
// dashes is true.
std::string CaseProblem(const Command& command, const ParamSet& given, bool dashes);

// The sweeps of an input file, one per row, each with the sweep of the
// command line (options) added. A row that cannot be read or is refused
// carries its problem, naming its line and column. Throws UsageError for a
// header that names no number of the command, names one twice, or names one
// the command line gives too.
std::vector<CaseSweep> InputFileSweeps(const Command& command, const CsvTable& table,
                                       const CaseSweep& options, std::string_view file);

}  // namespace zx
