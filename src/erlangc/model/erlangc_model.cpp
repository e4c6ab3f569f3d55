#include "erlangc/model/erlangc_model.h"

#include <cmath>
#include <stdexcept>

#include "fault/run_time_fault.h"
#include "traffic/staged_reverse_search.h"

namespace zx {

namespace {

// The threshold-free part of a row. Each formula is worked out in the wider
// range and only its stored result is rounded to a double: X may fit while
// X + sumBelow would not.
ErlangCRow DelayRow(const ErlangCWalk& walk) {
  if (!(walk.circuits > walk.load)) {
    throw std::invalid_argument("the delay formulas need more circuits than Erlangs");
  }
  const long double load = walk.load;
  const long double circuits = walk.circuits;
  // ((A / N) x termBelow) is A^N / N!.
  const double x = Finite(load / circuits * walk.termBelow * (circuits / (circuits - load)), "X");
  ErlangCRow row;
  row.circuits = walk.circuits;
  row.delayProbability =
      Finite(x / (static_cast<long double>(x) + walk.sumBelow), "delay probability");
  row.delayedCallsDelay = Finite(1 / (circuits - load), "delay of delayed calls");
  row.allCallsDelay = Finite(row.delayedCallsDelay * row.delayProbability, "delay of all calls");
  return row;
}

// P(delay > t): t / delayedCallsDelay is t x (N - A); its exponential, taken in
// the wider range where it cannot overflow, is divided into the probability.
double DelayBeyond(const ErlangCRow& row, double t) {
  return Finite(
      row.delayProbability / std::exp(t / static_cast<long double>(row.delayedCallsDelay)),
      "delay beyond t");
}

}  // namespace

ErlangCWalk ErlangCWalkStart(double load) {
  ErlangCWalk walk;
  walk.load = load;
  return walk;
}

ErlangCRow ErlangCWalkEvaluate(const ErlangCWalk& walk, const TValues& thresholds) {
  ErlangCRow row = DelayRow(walk);
  for (int k = 0; k < TValues::kMax; ++k) {
    const double t = thresholds.t[k];
    row.delayBeyond[k] = t == 0 ? 0 : DelayBeyond(row, t);
  }
  return row;
}

ErlangCRow ErlangCWalkEvaluate(const ErlangCWalk& walk, double t) {
  ErlangCRow row = DelayRow(walk);
  row.delayBeyond[0] = DelayBeyond(row, t);
  return row;
}

void ErlangCWalkAdvance(ErlangCWalk& walk) {
  // The product first, in the wider range, then the division by the current count.
  walk.termBelow =
      Finite(static_cast<long double>(walk.load) * walk.termBelow / walk.circuits, "term");
  walk.sumBelow = Finite(walk.termBelow + walk.sumBelow, "partial sum");
  walk.circuits = walk.circuits + 1;
}

ErlangCTableWalk::ErlangCTableWalk(double load, const TValues& thresholds)
    : walk(ErlangCWalkStart(load)), tValues(thresholds) {}

bool ErlangCTableWalk::Next() {
  if (started) {
    if (ErlangCTableComplete(row)) return false;
    ErlangCWalkAdvance(walk);
  }
  started = true;
  // Counts up to the load give no row.
  while (!(walk.circuits > walk.load)) ErlangCWalkAdvance(walk);
  row = ErlangCWalkEvaluate(walk, tValues);
  return true;
}

ErlangCVerdict ErlangCMeetsTarget(double load, double t, double target, double circuits) {
  if (!std::isfinite(circuits)) throw std::invalid_argument("the circuit count must be finite");
  const bool whole = std::floor(circuits) == circuits;
  ErlangCWalk walk = ErlangCWalkStart(load);
  for (;;) {
    while (!(walk.circuits > walk.load)) ErlangCWalkAdvance(walk);
    const ErlangCRow row = ErlangCWalkEvaluate(walk, t);
    if (circuits < walk.circuits) return {false, walk.circuits};
    if (row.delayBeyond[0] <= target && walk.circuits == circuits) return {true, walk.circuits};
    // Once the term has underflowed, every later row has a probability of delay
    // of 0 and nothing can overflow any more, so a whole count still ahead
    // passes without walking the rest of the way.
    if (walk.termBelow == 0 && whole && walk.circuits < circuits && target >= 0) {
      return {true, circuits};
    }
    ErlangCWalkAdvance(walk);
  }
}

double ErlangCReverseSearch(double t, double target, double circuits) {
  RequireWholeCircuitCount(circuits);
  return StagedReverseSearch([&](double candidateLoad) {
    return ErlangCMeetsTarget(candidateLoad, t, target, circuits).passed;
  });
}

}  // namespace zx
