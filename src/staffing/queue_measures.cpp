/*
 * Turns the percentages of a request into targets held as shares, and decides whether measures
 * meet them. Plain comparison of doubles settles each target except an Erlang C occupancy almost
 * equal to its cap, which is decided in rational arithmetic on the typed numbers that TargetsOf
 * keeps for this. OccupancyAgents uses the same tolerance and the same rationals, so its count and
 * the check in MeetsTargets agree at a tie.
 */
#include "staffing/queue_measures.h"

#include <cmath>
#include <stdexcept>

#include "engine/arguments.h"

namespace zx::staffing {
namespace {

// Where two doubles computed from the typed numbers lie further apart than
// this share, their rounding cannot have swapped them.
constexpr double kRoundingShare = 1e-12;

// Whether load / agents <= percent / 100, exactly on the numbers as typed.
bool ExactOccupancyMet(const Targets& targets, double agents) {
  // Multiplied out so that nothing is divided: 42 Erlangs on 60 agents against 70 % compares 4200
  // with 4200 and is met.
  return targets.load.Exact() * 100 <= TypedValue(*targets.occupancyPercent) * Rational(agents);
}

}  // namespace

Rational TypedLoad::Exact() const {
  if (erlangs) return TypedValue(*erlangs);
  // Each number becomes a rational before the arithmetic, so no rounding enters: 100 calls of 180
  // s in 30 minutes are 18000 / 1800, exactly 10 Erlangs.
  return TypedValue(calls) * TypedValue(ahtSeconds) / (TypedValue(intervalMinutes) * 60);
}

Targets TargetsOf(const StaffingRequest& request) {
  Targets targets;
  if (request.serviceLevel) {
    targets.serviceLevel = request.serviceLevel->percent / 100;
    targets.answerSeconds = request.serviceLevel->seconds;
  }
  for (const ServiceLevelTarget& more : request.moreServiceLevels) {
    targets.moreServiceLevels.emplace_back(more.percent / 100, more.seconds);
  }
  targets.asaSeconds = request.asaSeconds;
  if (request.maxOccupancyPercent) targets.occupancy = *request.maxOccupancyPercent / 100;
  // Kept beside the share because the division by 100 above may already have rounded.
  targets.occupancyPercent = request.maxOccupancyPercent;
  if (request.maxAbandonPercent) targets.abandon = *request.maxAbandonPercent / 100;
  if (request.maxWaitPercent) targets.pWait = *request.maxWaitPercent / 100;
  if (request.maxBlockingPercent) targets.blocking = *request.maxBlockingPercent / 100;
  targets.basis = request.basis;
  targets.shortAbandonSeconds = request.shortAbandonSeconds;
  // Without a short-abandon time of its own, the request falls back on the answer time of its
  // first service level.
  if (!targets.shortAbandonSeconds && request.serviceLevel) {
    targets.shortAbandonSeconds = request.serviceLevel->seconds;
  }
  // The 0 for missing calls is not read when Erlangs are given, as Exact takes those first.
  targets.load = {request.erlangs, request.calls.value_or(0), request.ahtSeconds,
                  request.intervalMinutes};
  return targets;
}

// Comparisons are negated so that NaN fails its target, and a target whose measure is absent fails
// as well.
bool MeetsTargets(const QueueMeasures& measures, const Targets& targets, double agents) {
  if (targets.serviceLevel &&
      !(measures.serviceLevel && *measures.serviceLevel >= *targets.serviceLevel)) {
    return false;
  }
  for (std::size_t i = 0; i < targets.moreServiceLevels.size(); ++i) {
    if (!(i < measures.moreServiceLevels.size() &&
          measures.moreServiceLevels[i] >= targets.moreServiceLevels[i].first)) {
      return false;
    }
  }
  if (targets.asaSeconds && !(measures.asa <= *targets.asaSeconds)) return false;
  if (targets.pWait && !(measures.pWait <= *targets.pWait)) return false;
  if (targets.occupancy) {
    const double cap = *targets.occupancy;
    // The band is relative to the cap: for 0.7 it is 7e-13 to either side.
    const bool near = std::fabs(measures.occupancy - cap) <= kRoundingShare * cap;
    // Erlang A's occupancy, and that of finite lines, counts the answered
    // callers only: no typed number gives it exactly, and rounding settles it.
    const bool met = near && !measures.abandonment && !measures.lines && targets.occupancyPercent
                         ? ExactOccupancyMet(targets, agents)
                         : measures.occupancy <= cap;
    if (!met) return false;
  }
  if (targets.abandon &&
      !(measures.abandonment && measures.abandonment->abandon <= *targets.abandon)) {
    return false;
  }
  if (targets.blocking && !(measures.lines && measures.lines->blocking <= *targets.blocking)) {
    return false;
  }
  return true;
}

double OccupancyAgents(const Targets& targets, double load) {
  const double quotient = load / *targets.occupancy;
  // The quotient is lowered slightly first, so that rounding just above the bound does not refuse
  // a count that is exactly the bound. Checking here also keeps huge quotients away from
  // CeilingOf, which takes at most 2^53.
  RequireAgentsWithinBound(std::ceil(quotient * (1 - kRoundingShare)));
  // 40 / 0.7 is about 57.14, far from a whole number, so rounding up gives 58. 42 / 0.7 may land
  // on either side of 60, where a plain ceiling could give 61; the exact 4200 / 70 gives 60.
  const double nearest = std::round(quotient);
  if (std::fabs(quotient - nearest) > kRoundingShare * quotient || !targets.occupancyPercent) {
    return std::ceil(quotient);
  }
  return CeilingOf(targets.load.Exact() * 100 / TypedValue(*targets.occupancyPercent));
}

void RequireAgentsWithinBound(double agents) {
  if (!(agents <= engine::kMaxLoad)) {
    throw std::invalid_argument("the targets need more than " + BoundText() +
                                " agents, the bound of agents and Erlangs");
  }
}

}  // namespace zx::staffing
