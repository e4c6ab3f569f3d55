#pragma once

// The forward Erlang B answer for a specific grade of service: the smallest
// number of circuits whose blocking meets it.

namespace zx {

struct ErlangBForwardResult {
  double circuits = 0;     // a whole number, at least 1
  double carriedLoad = 0;  // the total load the circuits carry, Erlangs
  double blocking = 0;     // the grade of service they give
};

// Walks up from 1 circuit until the blocking is at most gos; a blocking equal
// to the grade of service meets it. Requires load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise); throws ArithmeticFault when the walk
// overflows first.
ErlangBForwardResult ErlangBCircuitsNeeded(double load, double gos);

}  // namespace zx
