/*
 * Turns the pass test, at a fixed grade of service and circuit count, into a search over candidate
 * loads.
 */
#include "erlangb/model/erlangb_reverse_search.h"

#include "erlangb/model/erlangb_meets_gos.h"
#include "traffic/staged_reverse_search.h"

namespace zx {

double ErlangBReverseSearch(double gos, double circuits) {
  // Checked before the search starts, because a fractional count would fail every candidate.
  RequireWholeCircuitCount(circuits);
  return StagedReverseSearch(
      [&](double candidateLoad) { return ErlangBMeetsGos(candidateLoad, gos, circuits); });
}

}  // namespace zx
