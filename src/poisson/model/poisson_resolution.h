#pragma once

// The smallest grade of service the Poisson calculations answer.
//
// The blocking is 1 minus a cumulative sum formed in doubles, so it carries
// an absolute rounding error that does not shrink with the blocking: below
// 1e-14 for every load the walk takes (at most 6.0e-15 was found, over
// 100 000 random loads up to 709.78 Erlangs). From a grade of service of
// 1e-11 up, the blocking compared with it is therefore right to 0.1%, and the
// forward walk, the circuit table and the reverse search agree with exact
// arithmetic except where the exact blocking lies within 0.1% of the grade of
// service, a tie no double arithmetic can settle. One decade lower the
// reverse search already misses by several grid steps, and lower still the
// forward walk answers a circuit too many, the table ends on blockings below
// zero and the reverse search stops at a fraction of the load the circuits
// carry. poisson_resolution_test.cpp holds the evidence, against a
// 50-digit reference.

#include <string>

#include "fault/run_time_fault.h"

namespace zx {

inline constexpr double kPoissonSmallestGos = 1e-11;

// Throws GradeOfServiceBelowResolution for a grade of service below
// kPoissonSmallestGos.
inline void CheckPoissonGosResolved(double gos) {
  if (gos < kPoissonSmallestGos) {
    throw GradeOfServiceBelowResolution(
        "the grade of service is below 1e-11, the smallest the Poisson calculation resolves");
  }
}

}  // namespace zx
