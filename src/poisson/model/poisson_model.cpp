#include "poisson/model/poisson_model.h"

#include <cmath>
#include <stdexcept>

#include "fault/run_time_fault.h"
#include "traffic/staged_reverse_search.h"

namespace zx {

PoissonWalk PoissonCheckedStart(double load, double gos) {
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
  CheckPoissonGosResolved(gos);
  return PoissonWalkStart(load);
}

void ThrowPoissonWalkStuck() {
  throw ArithmeticFault("the blocking is stuck above the grade of service");
}

PoissonTableWalk::PoissonTableWalk(double load, double gos)
    : walk(PoissonCheckedStart(load, gos)), gosLimit(gos) {}

bool PoissonTableWalk::Next() {
  if (started) {
    if (PoissonTableComplete(walk, gosLimit)) return false;
    PoissonWalkAdvance(walk);
  }
  started = true;
  PoissonWalkEvaluate(walk);
  return true;
}

ForwardResult PoissonCircuitsNeeded(double load, double gos) {
  // The same walk and end test as the table, whose last row is the answer.
  PoissonWalk walk = PoissonCheckedStart(load, gos);
  for (PoissonWalkEvaluate(walk); !PoissonTableComplete(walk, gos); PoissonWalkEvaluate(walk)) {
    PoissonWalkAdvance(walk);
  }
  return {walk.circuits, walk.carriedLoad, walk.blocking};
}

bool PoissonMeetsGos(double load, double gos, double circuits) {
  if (!std::isfinite(circuits)) throw std::invalid_argument("the circuit count must be finite");
  const bool whole = std::floor(circuits) == circuits;
  PoissonWalk walk = PoissonWalkStart(load);
  for (;;) {
    PoissonWalkEvaluate(walk);
    if (circuits < walk.circuits) return false;
    if (walk.blocking <= gos && walk.circuits == circuits) return true;
    // Once the series has settled, every later evaluation gives the blocking
    // 1 - cumulativeBelow, so a whole count still ahead is decided without
    // walking the rest of the way (which for a huge count would take ages).
    if (whole && walk.circuits < circuits && PoissonWalkSettled(walk))
      return 1 - walk.cumulativeBelow <= gos;
    PoissonWalkAdvance(walk);
  }
}

double PoissonReverseSearch(double gos, double circuits) {
  RequireWholeCircuitCount(circuits);
  CheckPoissonGosResolved(gos);
  return StagedReverseSearch(
      [&](double candidateLoad) { return PoissonMeetsGos(candidateLoad, gos, circuits); });
}

}  // namespace zx
