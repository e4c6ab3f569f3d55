/*
 * Refuses a fractional circuit count first, then an unresolved gos, so the search begins with
 * inputs its pass test can judge.
 */
#include "poisson/model/poisson_reverse_search.h"

#include "poisson/model/poisson_meets_gos.h"
#include "poisson/model/poisson_resolution.h"
#include "traffic/staged_reverse_search.h"

namespace zx {

double PoissonReverseSearch(double gos, double circuits) {
  RequireWholeCircuitCount(circuits);
  CheckPoissonGosResolved(gos);
  return StagedReverseSearch(
      [&](double candidateLoad) { return PoissonMeetsGos(candidateLoad, gos, circuits); });
}

}  // namespace zx
