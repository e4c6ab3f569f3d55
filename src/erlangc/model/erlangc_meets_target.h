#pragma once

// The pass test of the Erlang C reverse search.

namespace zx {

struct ErlangCVerdict {
  bool passed = false;
  // The count at which the walk decided: the count tested when the load
  // passes; one past it, or the first whole count above a load of at least
  // that many Erlangs, when it fails.
  double circuits = 0;
};

// Whether load, on exactly `circuits` circuits, gives P(delay > t) <= target
// (for t = 0 the probability of delay itself); a value equal to the target
// passes. A count with a fractional part is never reached and every load fails
// for it. Requires a finite count (std::invalid_argument otherwise); throws
// ArithmeticFault when the walk overflows on its way (loads from about 707
// Erlangs).
ErlangCVerdict ErlangCMeetsTarget(double load, double t, double target, double circuits);

}  // namespace zx
