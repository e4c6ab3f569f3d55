#pragma once

// Turns what was given, on the command line or in a row of an input file,
// into the sweep of its cases, with the tests of the entry fields: every
// value passes its param's rule, the load is given one way, and every other
// number the command takes is there. A list is checked without being
// expanded: a range rises, and every rule but the whole numbers' is an
// interval, so its first numbers and the place where it leaves the interval
// settle it.

#include <string>
#include <string_view>
#include <vector>

#include "cli/case_sweep.h"
#include "cli/csv_reader.h"

namespace zx {

// Reads the numbers given for a param, an option's text or a cell of an
// input file (one number, or for the t values a list), into the sweep. Returns
// why they are refused ("'x' is not a number", "1 is refused: must be greater
// than 0 and less than 1", "the t values must rise"), or the empty text; a
// refused number is added all the same, to be shown with the message.
std::string AddGiven(CaseSweep& sweep, const Command& command, const ParamRule& rule,
                     std::string_view text, bool cell);

// The params of the command the sweep gives numbers for.
ParamSet GivenParams(const Command& command, const CaseSweep& sweep);

// Why the params given are not one case of the command (no load or two
// loads, a number missing), or the empty text. Names carry their dashes when
// dashes is true.
std::string CaseProblem(const Command& command, const ParamSet& given, bool dashes);

// The columns of an input file as its header names them.
struct FileColumns {
  // The rule of each column; null for a column named like a result (or
  // "error"), which is passed over so that an output file reads back.
  std::vector<const ParamRule*> rules;
  ParamSet params{};
};

// Throws UsageError for a header that names no number of the command, names
// one twice, or names one the options give (fromOptions) too.
FileColumns ReadFileColumns(const Command& command, const std::vector<std::string>& header,
                            const ParamSet& fromOptions, std::string_view file);

// The sweep of one row of an input file: the sweep of the options with the
// row's cells added. A row that cannot be read or is refused carries its
// problem, naming its line and column.
CaseSweep RowSweep(const Command& command, const FileColumns& columns, const CsvRow& row,
                   const CaseSweep& options);

}  // namespace zx
