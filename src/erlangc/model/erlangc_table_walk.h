#pragma once

// The Erlang C delay table: one row per circuit count above the load, from the
// smallest whole count above it, ending with the first row whose probability of
// delay is below 0.001. The screen and the printout write each row as soon as
// it is computed, so they pull the rows one at a time:
//
//   ErlangCTableWalk table(load, tValues);
//   while (table.Next()) {
//     const ErlangCRow& row = table.Row();
//     ...page break first, if row.circuits is beyond the page...
//     ...write the row...
//   }
//
// Next() applies the end test to the row before it, then advances to the next
// count above the load and evaluates it.

#include "erlangc/model/erlangc_walk.h"
#include "traffic/t_values.h"

namespace zx {

// The probability of delay below which the table ends (its last row is below it).
inline constexpr double kErlangCTableEnd = 0.001;

// Whether the table ends with this row.
inline bool ErlangCTableComplete(const ErlangCRow& row) {
  return row.delayProbability < kErlangCTableEnd;
}

class ErlangCTableWalk {
 public:
  // The thresholds are copied; a threshold of 0 gives a delayBeyond of 0.
  ErlangCTableWalk(double load, const TValues& thresholds);

  // Gives the next row and returns true, or returns false once the row before
  // ended the table. Throws ArithmeticFault when a value overflows (loads from
  // about 707 Erlangs fail at their first row).
  bool Next();

  // The row of the last Next() that returned true.
  const ErlangCRow& Row() const { return row; }

 private:
  ErlangCWalk walk;
  TValues tValues;
  ErlangCRow row;
  bool started = false;
};

}  // namespace zx
