#pragma once

// The forward Poisson answer: the smallest number of circuits whose blocking
// meets a grade of service.

#include "traffic/forward_result.h"

namespace zx {

// Walks up from 0 circuits until the blocking is at most gos; a blocking equal
// to the grade of service meets it. Requires load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise). Throws GradeOfServiceBelowResolution
// (an ArithmeticFault) for gos below kPoissonSmallestGos, 1e-11
// (poisson_resolution.h), and ArithmeticFault when e^load overflows (loads
// above about 709.78 Erlangs) or the blocking gets stuck at a rounding residue
// above gos, which it can never leave.
ForwardResult PoissonCircuitsNeeded(double load, double gos);

}  // namespace zx
