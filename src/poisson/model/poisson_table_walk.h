#pragma once

// The Poisson circuit table: one row per circuit count from 0 up, ending with
// the first row whose blocking meets the grade of service. The screen and the
// printout write each row as soon as it is computed, so they pull the rows one
// at a time:
//
//   PoissonTableWalk table(load, gos);
//   while (table.Next()) {
//     const PoissonWalk& row = table.Row();  // circuits, carriedLoad, blocking
//     ...page break first, if row.circuits is beyond the page...
//     ...write the row...
//   }
//
// Next() applies the end test to the row before it, then advances and
// evaluates; the first call gives the row of 0 circuits.

#include "poisson/model/poisson_walk.h"

namespace zx {

// Throws the ArithmeticFault of a walk stuck above the grade of service.
[[noreturn]] void ThrowPoissonWalkStuck();

// Whether the walk ends at this evaluation: its blocking meets gos (equality
// meets it). Throws ArithmeticFault when the walk is stuck above gos
// (PoissonWalkStuck) and would otherwise never end.
inline bool PoissonTableComplete(const PoissonWalk& row, double gos) {
  if (row.blocking <= gos) return true;
  if (PoissonWalkStuck(row, gos)) ThrowPoissonWalkStuck();
  return false;
}

// PoissonWalkStart after checking load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise), the inputs of a walk that can end, and
// that gos is at least kPoissonSmallestGos (GradeOfServiceBelowResolution
// otherwise, an ArithmeticFault).
PoissonWalk PoissonCheckedStart(double load, double gos);

class PoissonTableWalk {
 public:
  // Requires load > 0 and 0 < gos < 1 (std::invalid_argument otherwise); throws
  // GradeOfServiceBelowResolution for gos below kPoissonSmallestGos and
  // ArithmeticFault when e^load overflows.
  PoissonTableWalk(double load, double gos);

  // Gives the next row and returns true, or returns false once the row before
  // ended the table. Throws ArithmeticFault when the row before left the walk
  // stuck above gos.
  bool Next();

  // The row of the last Next() that returned true.
  const PoissonWalk& Row() const { return walk; }

 private:
  PoissonWalk walk;
  double gosLimit;
  bool started = false;
};

}  // namespace zx
