#pragma once

// The cases of one command line, or of one row of an input file: the numbers
// given for each param, every combination of them one case, the last param
// turning fastest. The combinations are made one at a time, in place, from
// lists that are never expanded, so a sweep of any size streams in constant
// memory. A list param (the delay table's t values, a table's window) is not
// swept: its list is part of every case.
//
// What was given is checked with the tests of the entry fields as the sweep
// is built: every value passes its param's rule, the load is given one way,
// and every other number the command takes is there. A list is checked
// without being expanded: a range rises, and every rule but the whole
// numbers' is an interval, so its first numbers and the place where it leaves
// the interval settle it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/framework/command_table.h"
#include "cli/io/csv_reader.h"
#include "cli/io/input_file.h"
#include "cli/io/number_list.h"

namespace zx {

using ParamList = std::pair<const Param*, std::shared_ptr<const NumberList>>;

struct CaseSweep {
  // The swept params in the order of the command's params. Shared: the
  // lists of the options are part of the sweep of every row of a file.
  std::vector<ParamList> lists;
  // The list params (ListForm): each list the same for every case.
  std::vector<ParamList> fixed;
  // --fractional: the answers may be real server counts.
  bool fractional = false;
  // --codec: what each call takes on the network; null without it.
  const bandwidth::CallSettings* call = nullptr;
  // Why a row of an input file cannot be answered; empty when it can. Its
  // lists then hold what could be read of it, to be shown with the message.
  std::string problem;
  // The cells of a row of an input file under the columns carried through.
  Fields carried;
};

// The combinations of a sweep, first to last.
class SweepCases {
 public:
  explicit SweepCases(const CaseSweep& cases);
  // Makes c the next case; false once every case has been made. Only the
  // values that change are written, so c must be the same case every time.
  bool Next(CaseValues& c);

 private:
  const CaseSweep& sweep;
  std::vector<NumberList::Position> at;
  bool started = false;
};

// The one number of an input file's cell. Throws std::invalid_argument
// ("'x' is not a number", "one number per row, not '1,2'").
double CellNumber(std::string_view text);

// Reads the numbers given for a param, an option's text or a cell of an
// input file (one number, or for a list param a list), into the sweep. Returns
// why they are refused ("'x' is not a number", "1 is refused: must be greater
// than 0 and less than 1", "the t values must rise"), or the empty text; a
// refused number is added all the same, to be shown with the message.
std::string AddGiven(CaseSweep& sweep, const Command& command, const Param& param,
                     std::string_view text, bool cell);

// Why a list is refused under a rule ("1 is refused: must be greater than 0
// and less than 1"): its first number the rule refuses, found without
// expanding the list; the empty text when it refuses none.
std::string ListProblem(const Rule& rule, const NumberList& list);

// The params of the command the sweep gives numbers for.
ParamSet GivenParams(const Command& command, const CaseSweep& sweep);

// Why the params given are not one case of the command (no load or two
// loads, a number missing), or the empty text. Names are written as options
// ("--busy-percent") when dashes is true, as columns ("busy_percent") when not.
std::string CaseProblem(const Command& command, const ParamSet& given, bool dashes);

// The columns of an input file as its header names them.
struct FileColumns {
  // The param of each column; null for a column named like a result (or
  // "error"), which is passed over so that an output file reads back, and
  // for a column carried through.
  std::vector<const Param*> params;
  // Each column's name as the header writes it, for messages.
  std::vector<std::string> names;
  ParamSet given;
  // The columns the command does not know, carried through to the output.
  CarriedColumns carried;
};

// Throws UsageError for a header that names a number of the command twice,
// names one the options give (fromOptions) too, names a number of another
// model of the verb only, or has a column one edit from a number of the
// verb's models (a misspelling). Names match without regard to case, with - and _
// alike. Any other column is carried through.
FileColumns ReadFileColumns(const Command& command, const InputFile& file,
                            const ParamSet& fromOptions);

// The sweep of one row of an input file: the sweep of the options with the
// row's cells added, and its cells under the carried columns. A row that cannot be read or is
// refused carries its problem, naming its line and column.
CaseSweep RowSweep(const Command& command, const FileColumns& columns, const CsvRow& row,
                   const CaseSweep& options);

// The output columns: the swept params given by the options or as columns
// of an input file (fileColumns), in the command's order, then the command's
// results; with their widths in the column text form.
std::vector<Column> OutputColumns(const Command& command, const CaseSweep& options,
                                  const ParamSet& fileColumns);

// Answers every case of the sweep in order, each failure on its own row; the
// carried cells lead the inputs of every case.
// Returns false when any case failed. A failed write throws OutputError.
bool AnswerSweep(const Command& command, const CaseSweep& sweep, ResultWriter& out);

}  // namespace zx
