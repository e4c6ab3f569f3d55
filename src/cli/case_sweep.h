#pragma once

// The cases of one command line, or of one row of an input file: the numbers
// given for each param, every combination of them one case, the last param
// turning fastest. The combinations are made one at a time, in place, from
// lists that are never expanded, so a sweep of any size streams in constant
// memory. The delay table's t values are not swept: their list is the
// thresholds of every case.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/number_list.h"

namespace zx {

struct CaseSweep {
  // The swept params in the order of the command's params. Shared: the
  // lists of the options are part of the sweep of every row of a file.
  std::vector<std::pair<Param, std::shared_ptr<const NumberList>>> lists;
  // The delay table's t values; empty when not given.
  std::vector<double> thresholds;
  // Why a row of an input file cannot be answered; empty when it can. Its
  // lists then hold what could be read of it, to be shown with the message.
  std::string problem;
};

// Adds the numbers of a param to the sweep, keeping the command's order.
void AddToSweep(CaseSweep& sweep, const Command& command, Param param,
                std::shared_ptr<const NumberList> values);

// The combinations of a sweep, first to last.
class SweepCases {
 public:
  explicit SweepCases(const CaseSweep& cases);
  // Makes c the next case; false once every case has been made. Only the
  // values that change are written, so c must be the same case every time.
  bool Next(Case& c);

 private:
  const CaseSweep& sweep;
  std::vector<NumberList::Position> at;
  bool started = false;
};

// The output columns: the params given by the options or as columns of an
// input file (fileColumns), in the command's order, then the command's
// results; with their widths in the column text form.
std::vector<Column> OutputColumns(const Command& command, const CaseSweep& options,
                                  const ParamSet& fileColumns);

// Answers every case of the sweep in order, each failure on its own row.
// Returns false when any case failed. A failed write throws OutputError.
bool AnswerSweep(const Command& command, const CaseSweep& sweep, ResultWriter& out);

}  // namespace zx
