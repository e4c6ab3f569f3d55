#pragma once

// The forward Erlang B answer for a specific grade of service: the smallest
// number of circuits whose blocking meets it.

#include "traffic/forward_result.h"

namespace zx {

// Walks up from 1 circuit until the blocking is at most gos; a blocking equal
// to the grade of service meets it. Requires load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise); throws ArithmeticFault when the walk
// overflows first.
ForwardResult ErlangBCircuitsNeeded(double load, double gos);

}  // namespace zx
