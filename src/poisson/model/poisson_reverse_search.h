#pragma once

// The Poisson reverse calculation: how much load a given number of circuits
// can be offered at a grade of service.

namespace zx {

// The largest load on the 0.001 Erlang grid, at most 999.999, that meets gos
// on exactly `circuits` circuits (PoissonMeetsGos), found by the staged search
// of traffic/staged_reverse_search.h; a load whose blocking equals gos passes.
// Requires a whole circuit count (RequireWholeCircuitCount). Throws
// GradeOfServiceBelowResolution (an ArithmeticFault)
// for gos below kPoissonSmallestGos, 1e-11 (poisson_resolution.h), where the
// pass test is rounding noise. Throws ArithmeticFault when a candidate's exponential
// overflows, which happens at every count on which 700 Erlangs meet gos (from
// 763 circuits at 0.01, from 784 at 0.001).
double PoissonReverseSearch(double gos, double circuits);

}  // namespace zx
