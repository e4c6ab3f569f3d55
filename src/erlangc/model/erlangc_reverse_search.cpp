/*
 * Checks the count first, since a fractional one fails every load, then hands the search a pass
 * test over load alone.
 */
#include "erlangc/model/erlangc_reverse_search.h"

#include "erlangc/model/erlangc_meets_target.h"
#include "traffic/staged_reverse_search.h"

namespace zx {

double ErlangCReverseSearch(double t, double target, double circuits) {
  RequireWholeCircuitCount(circuits);
  return StagedReverseSearch([&](double candidateLoad) {
    return ErlangCMeetsTarget(candidateLoad, t, target, circuits).passed;
  });
}

}  // namespace zx
