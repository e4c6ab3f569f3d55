#include "poisson/model/poisson_meets_gos.h"

#include <cmath>
#include <stdexcept>

#include "poisson/model/poisson_walk.h"

namespace zx {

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

}  // namespace zx
