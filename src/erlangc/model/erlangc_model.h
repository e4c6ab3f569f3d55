#pragma once

// The Erlang C model of the screens: a group of circuits under lost calls
// delayed, walked up one circuit at a time. The walk, the delay table that
// pulls its rows, the pass test and the reverse search all drive the one
// walk, so the screens, their printouts and --classic give the same digits.

#include <array>

#include "traffic/t_values.h"

namespace zx {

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

// The Erlang C delay table: one row per circuit count above the load, from the
// smallest whole count above it, ending with the first row whose probability of
// delay is below 0.001. The screen and the printout write each row as soon as
// it is computed, so they pull the rows one at a time:
//
//   ErlangCTableWalk table(load, tValues);
//   while (table.Next()) {
//     const ErlangCRow& row = table.Row();
//     ...page break first, if row.circuits is beyond the page...
//     ...write the row...
//   }
//
// Next() applies the end test to the row before it, then advances to the next
// count above the load and evaluates it.

// The probability of delay below which the table ends (its last row is below it).
inline constexpr double kErlangCTableEnd = 0.001;

// Whether the table ends with this row.
inline bool ErlangCTableComplete(const ErlangCRow& row) {
  return row.delayProbability < kErlangCTableEnd;
}

class ErlangCTableWalk {
 public:
  // The thresholds are copied; a threshold of 0 gives a delayBeyond of 0.
  ErlangCTableWalk(double load, const TValues& thresholds);

  // Gives the next row and returns true, or returns false once the row before
  // ended the table. Throws ArithmeticFault when a value overflows (loads from
  // about 707 Erlangs fail at their first row).
  bool Next();

  // The row of the last Next() that returned true.
  const ErlangCRow& Row() const { return row; }

 private:
  ErlangCWalk walk;
  TValues tValues;
  ErlangCRow row;
  bool started = false;
};

// The pass test of the Erlang C reverse search.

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

// The Erlang C reverse calculation: how much load a given number of circuits
// can be offered with the probability of a delay longer than t holding times
// not above a target.

// The largest load on the 0.001 Erlang grid, at most 999.999, for which
// P(delay > t) on exactly `circuits` circuits does not exceed target
// (ErlangCMeetsTarget), found by the staged search of
// traffic/staged_reverse_search.h; a value equal to the target passes.
// Requires a whole circuit count (RequireWholeCircuitCount). Throws
// ArithmeticFault when a candidate's walk overflows,
// which happens at every count on which 700 Erlangs meet the target, since
// 800 Erlangs are tried next (from 705 circuits for t = 0.5 and a target of
// 0.1).
double ErlangCReverseSearch(double t, double target, double circuits);

}  // namespace zx
