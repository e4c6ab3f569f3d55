#pragma once

// The Poisson reverse calculation: how much load a given number of circuits
// can be offered at a grade of service.

namespace zx {

// The largest load on the 0.001 Erlang grid, at most 999.999, that meets gos
// on exactly `circuits` circuits (PoissonMeetsGos); a load whose blocking
// equals gos passes. Six stages of falling step (100, 10, 1, 0.1, 0.01, 0.001)
// scan the load upwards from 0 to at most 1000, each from two of its steps
// below where the stage before ended; candidates are formed by repeated
// addition in double arithmetic, and the answer is where the last stage ended
// less 0.002.
//
// Precondition: circuits is a whole number of at least 1; any other count
// throws std::invalid_argument (the reverse screen refuses such counts: no
// candidate could pass on it, and the stages would end at a meaningless
// negative load). Throws GradeOfServiceBelowResolution (an ArithmeticFault)
// for gos below kPoissonSmallestGos, 1e-11 (poisson_resolution.h), where the
// pass test is rounding noise. Throws ArithmeticFault when a candidate's exponential
// overflows, which happens at every count on which 700 Erlangs meet gos (from
// 763 circuits at 0.01, from 784 at 0.001).
double PoissonReverseSearch(double gos, double circuits);

}  // namespace zx
