#pragma once

// The Erlang B circuit table: one row per circuit count from 1 up, ending with
// the first row whose blocking is below the grade of service used as a limit.
// The screen and the printout write each row as soon as it is computed, so
// they pull the rows one at a time:
//
//   ErlangBTableWalk table(load, gos);
//   while (table.Next()) {
//     const ErlangBWalk& row = table.Row();  // circuits, offeredToCircuit,
//     ...write the row...                    // carriedByCircuit, carriedLoad,
//     ...page break, if the page is full...  // blocking
//   }
//
// Next() applies the end test to the row before it and only then steps, so a
// page break taken in the loop body comes between writing a row and the end
// test, and a table whose last row fills a page still breaks the page.

#include "erlangb/model/erlangb_walk.h"

namespace zx {

// Whether the table ends with this row. The test is strict: a row whose
// blocking equals the limit is followed by one more.
inline bool ErlangBTableComplete(const ErlangBWalk& row, double gos) { return gos > row.blocking; }

class ErlangBTableWalk {
 public:
  // Requires load > 0 and 0 < gos < 1 (std::invalid_argument otherwise).
  ErlangBTableWalk(double load, double gos);

  // Steps to the next row and returns true, or returns false once the row
  // before ended the table. Throws ArithmeticFault when the walk overflows.
  bool Next();

  // The row of the last Next() that returned true.
  const ErlangBWalk& Row() const { return walk; }

 private:
  ErlangBWalk walk;
  double gosLimit;
};

}  // namespace zx
