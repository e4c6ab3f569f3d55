#pragma once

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

#include <cmath>
#include <limits>

#include "fault/finite.h"

namespace zx {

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

}  // namespace zx
