#include "erlangc/model/erlangc_walk.h"

#include <cmath>
#include <stdexcept>

#include "fault/finite.h"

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

}  // namespace zx
