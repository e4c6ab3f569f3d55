#pragma once

// The pass test of the Poisson reverse search.

namespace zx {

// Whether load meets gos on exactly `circuits` circuits: P(circuits, load) <= gos,
// a blocking equal to the grade of service passing. The walk runs from 0
// circuits up to the count (one step past it for a load that fails), so a count
// with a fractional part is never reached and every load fails for it.
// Requires a finite count (std::invalid_argument otherwise); throws
// ArithmeticFault when e^load overflows (loads above about 709.78 Erlangs).
// It compares whatever gos it is given; its caller, the reverse search,
// refuses those below kPoissonSmallestGos (poisson_resolution.h).
bool PoissonMeetsGos(double load, double gos, double circuits);

}  // namespace zx
