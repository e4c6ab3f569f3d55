#include "erlangb/model/erlangb_model.h"

#include <cmath>
#include <stdexcept>

#include "traffic/staged_reverse_search.h"

namespace zx {

ForwardResult ErlangBCircuitsNeeded(double load, double gos) {
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
  ErlangBWalk walk = ErlangBWalkStart(load);
  // The blocking falls to 0 once the term underflows, so the walk always ends.
  do {
    ErlangBWalkStep(walk);
  } while (!(walk.blocking <= gos));
  return {walk.circuits, walk.carriedLoad, walk.blocking};
}

bool ErlangBMeetsGos(double load, double gos, double circuits) {
  if (!std::isfinite(circuits)) throw std::invalid_argument("the circuit count must be finite");
  // Once the term has underflowed, every later step gives a blocking of 0 and
  // nothing can overflow any more, so a whole count still ahead passes without
  // walking the rest of the way (which for a huge count would take ages).
  const bool whole = std::floor(circuits) == circuits;
  ErlangBWalk walk = ErlangBWalkStart(load);
  for (;;) {
    ErlangBWalkStep(walk);
    if (circuits < walk.circuits) return false;
    if (gos >= walk.blocking && walk.circuits == circuits) return true;
    if (walk.term == 0 && whole && walk.circuits < circuits && gos >= 0) return true;
  }
}

double ErlangBReverseSearch(double gos, double circuits) {
  RequireWholeCircuitCount(circuits);
  return StagedReverseSearch(
      [&](double candidateLoad) { return ErlangBMeetsGos(candidateLoad, gos, circuits); });
}

ErlangBTableWalk::ErlangBTableWalk(double load, double gos)
    : walk(ErlangBWalkStart(load)), gosLimit(gos) {
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
}

bool ErlangBTableWalk::Next() {
  if (walk.circuits > 0 && ErlangBTableComplete(walk, gosLimit)) return false;
  ErlangBWalkStep(walk);
  return true;
}

}  // namespace zx
