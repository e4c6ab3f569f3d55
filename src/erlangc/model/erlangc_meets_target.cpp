#include "erlangc/model/erlangc_meets_target.h"

#include <cmath>
#include <stdexcept>

#include "erlangc/model/erlangc_walk.h"

namespace zx {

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

}  // namespace zx
