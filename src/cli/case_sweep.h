#pragma once

// The cases of one command line, or of one row of an input file: the numbers
// given for each param, every combination of them one case. The delay table's
// t values are not swept: their list is the thresholds of every case.

#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"

namespace zx {

struct CaseSweep {
  // In the order of the command's params.
  std::vector<std::pair<Param, std::vector<double>>> lists;
  // Why a row of an input file cannot be answered; empty when it can. Its
  // lists then hold what could be read of it, to be shown with the message.
  std::string problem;
};

// Adds the numbers of a param to the sweep, keeping the command's order.
void AddToSweep(CaseSweep& sweep, const Command& command, Param param, std::vector<double> values);

// The output columns: the params given in any sweep, in the command's order,
// then the command's results.
std::vector<std::string> OutputColumns(const Command& command,
                                       const std::vector<CaseSweep>& sweeps);

// Answers every case of the sweeps in order, each failure on its own row, and
// finishes the writer. Returns false when any case failed.
bool AnswerAll(const Command& command, const std::vector<CaseSweep>& sweeps, ResultWriter& out);

}  // namespace zx
