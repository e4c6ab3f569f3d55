#pragma once

// The pass test of the Erlang B reverse search.

namespace zx {

// Whether load meets gos on exactly `circuits` circuits: B(circuits, load) <= gos,
// a blocking equal to the grade of service passing. The walk runs from 1
// circuit up to the count (one step past it for a load that fails), so a count
// with a fractional part is never reached and every load fails for it.
// Requires a finite count (std::invalid_argument otherwise); throws
// ArithmeticFault when the walk overflows before it gets there.
bool ErlangBMeetsGos(double load, double gos, double circuits);

}  // namespace zx
