#pragma once

// The Erlang C walk: a group of circuits offered a load A under lost calls
// delayed, walked up from 1 circuit one circuit at a time. It carries the last
// term A^(N-1) / (N-1)! and the partial sum of the terms below N, so that the
// delay formulas for N need no series recomputed. They hold only while N > A
// (a steady state exists only then); every delay is in mean holding times.
//
// A caller drives it like this:
//   ErlangCWalk walk = ErlangCWalkStart(load);
//   for (;;) {
//     if (walk.circuits > walk.load) { ErlangCRow row = ErlangCWalkEvaluate(walk, tValues); ... }
//     ErlangCWalkAdvance(walk);
//   }
// A screen that shows the delay table uses ErlangCTableWalk instead, which
// skips the counts without a row and knows when the table ends.

#include <array>

#include "traffic/t_values.h"

namespace zx {

struct ErlangCWalk {
  double load = 0;       // the offered load A in Erlangs, fixed for the walk
  double circuits = 1;   // N, always a whole number
  double termBelow = 1;  // A^(N-1) / (N-1)!
  double sumBelow = 1;   // the sum of A^k / k! for k = 0 ... N-1
};

// The result of one evaluation at circuits = N.
struct ErlangCRow {
  double circuits = 0;           // N
  double delayProbability = 0;   // C(N, A) = P(delay > 0)
  double allCallsDelay = 0;      // the mean delay over all calls
  double delayedCallsDelay = 0;  // the mean delay of the delayed calls, 1 / (N - A)
  // P(delay > t_k) for each threshold t_k, in the order of the thresholds; 0
  // where t_k is 0 (not entered).
  std::array<double, TValues::kMax> delayBeyond{};
};

// The walk of load at 1 circuit.
ErlangCWalk ErlangCWalkStart(double load);

// The row for the current count, with delayBeyond for every threshold of
// thresholds. Requires circuits > load (std::invalid_argument otherwise);
// throws ArithmeticFault when a stored value leaves the double range (the
// first row of loads from about 707 Erlangs).
ErlangCRow ErlangCWalkEvaluate(const ErlangCWalk& walk, const TValues& thresholds);

// The row for the current count with the single threshold t in delayBeyond[0],
// as the reverse test uses it: for t = 0 it is the probability of delay itself.
// Same requirements and faults as the table form.
ErlangCRow ErlangCWalkEvaluate(const ErlangCWalk& walk, double t);

// Moves to one circuit more, bringing termBelow and sumBelow forward with the
// current count before raising it. Throws ArithmeticFault when one of them
// leaves the double range.
void ErlangCWalkAdvance(ErlangCWalk& walk);

}  // namespace zx
