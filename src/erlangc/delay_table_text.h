#pragma once

// The texts of the Erlang C delay table, the same on the screen, on paper and
// from the command line: the two heading lines with the rule over the
// thresholds, the threshold row and the rows of the table.

#include <string>
#include <vector>

#include "erlangc/model/erlangc_model.h"
#include "shell/placed_text.h"
#include "traffic/t_values.h"

namespace zx {

inline const PlacedText kDelayHeading1[] = {
    {1, "Cts"}, {6, "Pb Del"}, {14, "Av Del"}, {22, "Av Del"}, {46, "Prob of Delay > t"}};
inline const PlacedText kDelayHeading2[] = {{6, " > 0  "}, {14, "All Cl"}, {22, "Cl Del"}};

// The rule over the threshold columns on the second heading line, columns 29
// to 77: corners and ─ of code page 437 on the screen, "|" and "-" on paper.
inline constexpr int kThresholdRuleCol = 29;
std::string ThresholdRule(bool boxCharacters);

// The entered thresholds as "#.###", t1 at column 30 and each next one 7
// columns further; the first threshold that is 0 ends the row.
std::vector<PlacedText> ThresholdItems(const TValues& thresholds);

// One row of the table from column 1: the circuit count as "###", the
// probability of delay and the two mean delays as "###.####", then P(delay > t)
// as "###.###" for each threshold until the first value below 0.001. The items
// follow one another, so one that overflows its picture moves the rest.
std::string DelayRowText(const ErlangCRow& row);

// The printed heading lines of the table with its plain rule, and the
// threshold line; all seven thresholds are followed by an empty line.
std::vector<std::string> DelayTableHeadLines(const TValues& thresholds);

}  // namespace zx
