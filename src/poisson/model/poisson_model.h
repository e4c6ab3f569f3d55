#pragma once

// The Poisson model of the screens: a group of circuits under lost calls
// held, walked up from 0 circuits. The walk, the smallest grade of service
// it resolves, the circuit table that pulls its rows, the forward answer, the
// pass test and the reverse search all drive the one walk, so the screens,
// their printouts and --classic give the same digits.

#include <cmath>
#include <limits>
#include <string>

#include "fault/run_time_fault.h"
#include "traffic/forward_result.h"

namespace zx {

// The Poisson walk: a group of circuits offered a load A under lost calls held,
// walked up from 0 circuits one circuit at a time. The blocking of N circuits
// is the probability of N or more calls present, 1 minus the Poisson
// probability of fewer than N, taken from the partial sum of the series
// divided by e^A. The forward answer, the circuit table and the reverse test
// all restart it from 0 circuits and drive it themselves:
//
//   PoissonWalk walk = PoissonWalkStart(load);
//   for (;;) { PoissonWalkEvaluate(walk); ...read walk.blocking...; PoissonWalkAdvance(walk); }
//
// A screen that shows the circuit table uses PoissonTableWalk instead, which
// also knows when the table ends.

struct PoissonWalk {
  double load = 0;             // the offered load A in Erlangs, fixed for the walk
  double expLoad = 1;          // e^A
  double circuits = 0;         // N, always a whole number
  double term = 1;             // A^N / N!
  double partialSum = 1;       // the sum of A^k / k! for k = 0 ... N
  double cumulativeBelow = 0;  // before an evaluation P(fewer than N calls), after it P(at most N)
  // Set by evaluation (NaN before the first):
  double blocking = std::numeric_limits<double>::quiet_NaN();  // P(N or more calls present)
  double lostLoad = 0;                                         // blocking x A
  double carriedLoad = 0;  // A - lostLoad: what the N circuits carry
  // The blocking of the evaluation before the last; none (NaN) until the
  // second evaluation. Only PoissonWalkStuck reads it.
  double previousBlocking = std::numeric_limits<double>::quiet_NaN();
};

// The walk of load at 0 circuits, not yet evaluated. Throws ArithmeticFault
// when e^load is beyond the double range (loads above about 709.78 Erlangs).
inline PoissonWalk PoissonWalkStart(double load) {
  PoissonWalk walk;
  walk.load = load;
  walk.expLoad = Finite(std::exp(load), "e^load");
  return walk;
}

// Sets blocking, cumulativeBelow, lostLoad and carriedLoad for the current
// count. The blocking comes from the cumulative value of the count before,
// which is then brought up to date.
inline void PoissonWalkEvaluate(PoissonWalk& walk) {
  walk.previousBlocking = walk.blocking;
  walk.blocking = Finite(1 - walk.cumulativeBelow, "blocking");
  walk.cumulativeBelow = Finite(walk.partialSum / walk.expLoad, "cumulative probability");
  walk.lostLoad = Finite(walk.blocking * walk.load, "lost load");
  walk.carriedLoad = Finite(walk.load - walk.lostLoad, "carried load");
}

// Moves to one circuit more, bringing term and partialSum up to date.
inline void PoissonWalkAdvance(PoissonWalk& walk) {
  walk.circuits = walk.circuits + 1;
  // The product is formed in the wider range so that only a quotient beyond the
  // double range overflows.
  walk.term = Finite(static_cast<long double>(walk.load) * walk.term / walk.circuits, "term");
  walk.partialSum = Finite(walk.term + walk.partialSum, "partial sum");
}

// True once the series has settled: past the load the terms only fall, and
// this one no longer changes the partial sum, so no later term will. From the
// next evaluation on every blocking is then 1 - cumulativeBelow, for good.
inline bool PoissonWalkSettled(const PoissonWalk& walk) {
  return walk.circuits > walk.load && walk.partialSum + walk.term == walk.partialSum;
}

// True when no later evaluation can meet gos: the one just made repeats the
// blocking of the one before, above gos, and the settled series gives that
// same blocking at every later count. Blocking is 1 minus a cumulative sum, so
// for a grade of service below the rounding residue it is left with (of the
// order of 1e-16) the walk would otherwise go on for ever.
inline bool PoissonWalkStuck(const PoissonWalk& walk, double gos) {
  return walk.blocking > gos && walk.blocking == walk.previousBlocking &&
         PoissonWalkSettled(walk) && 1 - walk.cumulativeBelow == walk.blocking;
}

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
// carry. The resolution tests of poisson_model_test.cpp hold the evidence, against a
// 50-digit reference.

inline constexpr double kPoissonSmallestGos = 1e-11;

// Throws GradeOfServiceBelowResolution for a grade of service below
// kPoissonSmallestGos.
inline void CheckPoissonGosResolved(double gos) {
  if (gos < kPoissonSmallestGos) {
    throw GradeOfServiceBelowResolution(
        "the grade of service is below 1e-11, the smallest the Poisson calculation resolves");
  }
}

// The Poisson circuit table: one row per circuit count from 0 up, ending with
// the first row whose blocking meets the grade of service. The screen and the
// printout write each row as soon as it is computed, so they pull the rows one
// at a time:
//
//   PoissonTableWalk table(load, gos);
//   while (table.Next()) {
//     const PoissonWalk& row = table.Row();  // circuits, carriedLoad, blocking
//     ...page break first, if row.circuits is beyond the page...
//     ...write the row...
//   }
//
// Next() applies the end test to the row before it, then advances and
// evaluates; the first call gives the row of 0 circuits.

// Throws the ArithmeticFault of a walk stuck above the grade of service.
[[noreturn]] void ThrowPoissonWalkStuck();

// Whether the walk ends at this evaluation: its blocking meets gos (equality
// meets it). Throws ArithmeticFault when the walk is stuck above gos
// (PoissonWalkStuck) and would otherwise never end.
inline bool PoissonTableComplete(const PoissonWalk& row, double gos) {
  if (row.blocking <= gos) return true;
  if (PoissonWalkStuck(row, gos)) ThrowPoissonWalkStuck();
  return false;
}

// PoissonWalkStart after checking load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise), the inputs of a walk that can end, and
// that gos is at least kPoissonSmallestGos (GradeOfServiceBelowResolution
// otherwise, an ArithmeticFault).
PoissonWalk PoissonCheckedStart(double load, double gos);

class PoissonTableWalk {
 public:
  // Requires load > 0 and 0 < gos < 1 (std::invalid_argument otherwise); throws
  // GradeOfServiceBelowResolution for gos below kPoissonSmallestGos and
  // ArithmeticFault when e^load overflows.
  PoissonTableWalk(double load, double gos);

  // Gives the next row and returns true, or returns false once the row before
  // ended the table. Throws ArithmeticFault when the row before left the walk
  // stuck above gos.
  bool Next();

  // The row of the last Next() that returned true.
  const PoissonWalk& Row() const { return walk; }

 private:
  PoissonWalk walk;
  double gosLimit;
  bool started = false;
};

// The forward Poisson answer: the smallest number of circuits whose blocking
// meets a grade of service.

// Walks up from 0 circuits until the blocking is at most gos; a blocking equal
// to the grade of service meets it. Requires load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise). Throws GradeOfServiceBelowResolution
// (an ArithmeticFault) for gos below kPoissonSmallestGos, 1e-11, and
// ArithmeticFault when e^load overflows (loads above about 709.78 Erlangs) or the blocking gets
// stuck at a rounding residue above gos, which it can never leave.
ForwardResult PoissonCircuitsNeeded(double load, double gos);

// The pass test of the Poisson reverse search.

// Whether load meets gos on exactly `circuits` circuits: P(circuits, load) <= gos,
// a blocking equal to the grade of service passing. The walk runs from 0
// circuits up to the count (one step past it for a load that fails), so a count
// with a fractional part is never reached and every load fails for it.
// Requires a finite count (std::invalid_argument otherwise); throws
// ArithmeticFault when e^load overflows (loads above about 709.78 Erlangs).
// It compares whatever gos it is given; its caller, the reverse search,
// refuses those below kPoissonSmallestGos.
bool PoissonMeetsGos(double load, double gos, double circuits);

// The Poisson reverse calculation: how much load a given number of circuits
// can be offered at a grade of service.

// The largest load on the 0.001 Erlang grid, at most 999.999, that meets gos
// on exactly `circuits` circuits (PoissonMeetsGos), found by the staged search
// of traffic/staged_reverse_search.h; a load whose blocking equals gos passes.
// Requires a whole circuit count (RequireWholeCircuitCount). Throws
// GradeOfServiceBelowResolution (an ArithmeticFault)
// for gos below kPoissonSmallestGos, 1e-11, where the
// pass test is rounding noise. Throws ArithmeticFault when a candidate's exponential
// overflows, which happens at every count on which 700 Erlangs meet gos (from
// 763 circuits at 0.01, from 784 at 0.001).
double PoissonReverseSearch(double gos, double circuits);

}  // namespace zx
