/*
 * Turns a request's percentages into shares, 80 becoming 0.8, and holds a queue's measures against
 * them. A target not asked for stays empty and is skipped.
 */
#include "staffing/queue_measures.h"

namespace zx::staffing {

Targets TargetsOf(const StaffingRequest& request) {
  Targets targets;
  if (request.serviceLevel) {
    targets.serviceLevel = request.serviceLevel->percent / 100;
    targets.answerSeconds = request.serviceLevel->seconds;
  }
  targets.asaSeconds = request.asaSeconds;
  if (request.maxOccupancyPercent) targets.occupancy = *request.maxOccupancyPercent / 100;
  if (request.maxAbandonPercent) targets.abandon = *request.maxAbandonPercent / 100;
  return targets;
}

bool MeetsTargets(const QueueMeasures& measures, const Targets& targets) {
  // A missing measure counts as a missed target. The comparisons are negated so that a NaN fails
  // as well; a plain asa > target would let it pass.
  if (targets.serviceLevel &&
      !(measures.serviceLevel && *measures.serviceLevel >= *targets.serviceLevel)) {
    return false;
  }
  if (targets.asaSeconds && !(measures.asa <= *targets.asaSeconds)) return false;
  if (targets.occupancy && !(measures.occupancy <= *targets.occupancy)) return false;
  if (targets.abandon &&
      !(measures.abandonment && measures.abandonment->abandon <= *targets.abandon)) {
    return false;
  }
  return true;
}

}  // namespace zx::staffing
