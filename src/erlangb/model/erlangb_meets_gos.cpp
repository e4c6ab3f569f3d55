#include "erlangb/model/erlangb_meets_gos.h"

#include <cmath>
#include <stdexcept>

#include "erlangb/model/erlangb_walk.h"

namespace zx {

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

}  // namespace zx
