/*
 * Sizes a contact centre by trying agent counts upwards and returning the first whose results meet
 * every target given. The targets are checked first, then turned into a lower bound on the agents,
 * from which the scan starts. Each step takes the given lines or asks FewestLines for them,
 * evaluates the centre with FiniteLines and passes the result to MeetsTargets. No state is kept
 * between steps, and failure is always an exception, not an empty result.
 */
#include "engine/finite_lines_sizing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/arguments.h"

namespace zx::engine {
namespace {

void CheckTargets(const FiniteLinesCentre& centre, const FiniteLinesTargets& targets) {
  RequirePositiveLoad(centre.load);
  if (!targets.serviceLevel && !targets.maxAsa && !targets.maxOccupancy && !targets.maxAbandon &&
      !targets.maxBlocking) {
    throw std::invalid_argument(
        "give a target to size for: a service level, an ASA, an occupancy, an abandonment or a "
        "blocking");
  }
  if (targets.serviceLevel) {
    RequireProbability(*targets.serviceLevel, "service level target");
    // Comparisons here are written as the negated valid range, so a NaN, which fails every
    // comparison, is refused too.
    if (!(targets.answerTime >= 0) || !std::isfinite(targets.answerTime)) {
      throw std::invalid_argument("the answer time must be finite and at least 0");
    }
  }
  if (targets.maxAsa && !(*targets.maxAsa >= 0 && std::isfinite(*targets.maxAsa))) {
    throw std::invalid_argument("the ASA target must be finite and at least 0");
  }
  if (targets.maxOccupancy && !(*targets.maxOccupancy > 0 && *targets.maxOccupancy <= 1)) {
    throw std::invalid_argument("the occupancy target must lie above 0 and at most 1");
  }
  if (targets.maxAbandon && !(*targets.maxAbandon > 0 && *targets.maxAbandon <= 1)) {
    throw std::invalid_argument("the abandonment target must lie above 0 and at most 1");
  }
  if (targets.maxBlocking) RequireProbability(*targets.maxBlocking, "blocking target");
  if (centre.lines == 0 && !targets.maxBlocking) {
    throw std::invalid_argument("give the lines, or a blocking target to size them for");
  }
  // Zero means lines still to be sized and skips this range; a negative count is refused here.
  if (centre.lines != 0 && !(centre.lines >= 1 && centre.lines <= kMaxLoad)) {
    throw std::invalid_argument("the number of lines must be at least 1 and at most 1e9");
  }
}

// The share of the fresh load that must be answered for every target to hold,
// at most: the service level is answered within the time, and what is not
// answered is blocked or abandoned.
double AnsweredShareNeeded(const FiniteLinesCentre& centre, const FiniteLinesTargets& targets) {
  double needed = 0;
  // The other bases divide by fewer attempts or count hang-ups as met, so their level does not
  // bound the share answered.
  if (targets.serviceLevel && targets.basis == ServiceLevelBasis::kOffered) {
    needed = *targets.serviceLevel;
  }
  // With patience but no abandonment cap, any share could hang up, so a blocking cap alone bounds
  // nothing. Caps of 0.01 and 0.02 together need 0.97 answered.
  const bool abandonBounded = centre.patience == 0 || targets.maxAbandon.has_value();
  if (targets.maxBlocking && abandonBounded) {
    const double abandon = centre.patience == 0 ? 0 : *targets.maxAbandon;
    needed = std::max(needed, 1 - *targets.maxBlocking - abandon);
  }
  return needed;
}

double LevelOf(const FiniteLinesResult& result, ServiceLevelBasis basis) {
  switch (basis) {
    case ServiceLevelBasis::kOffered:
      return result.serviceLevel;
    case ServiceLevelBasis::kAnswered:
      return result.answeredLevel;
    case ServiceLevelBasis::kExcludingShortAbandons:
      return result.excludingShortAbandons;
    case ServiceLevelBasis::kShortAbandonsMet:
      break;
  }
  return result.shortAbandonsMet;
}

}  // namespace

bool MeetsTargets(const FiniteLinesResult& result, const FiniteLinesTargets& targets) {
  if (targets.serviceLevel) {
    // Equality passes with no tolerance, and a NaN counts as a miss.
    if (!(LevelOf(result, targets.basis) >= *targets.serviceLevel)) return false;
  }
  if (targets.maxAsa && !(result.asa <= *targets.maxAsa)) return false;
  if (targets.maxOccupancy && !(result.occupancy <= *targets.maxOccupancy)) return false;
  if (targets.maxAbandon && !(result.abandon <= *targets.maxAbandon)) return false;
  if (targets.maxBlocking && !(result.blocking <= *targets.maxBlocking)) return false;
  return true;
}

FiniteLinesSizing SizeFiniteLines(const FiniteLinesCentre& centre,
                                  const FiniteLinesTargets& targets) {
  CheckTargets(centre, targets);
  const bool fixedLines = centre.lines != 0;
  // The load answered, A (1 - L) with L the share lost, is at most N, and
  // with redials A (1 - R L) = A0: so N >= A0 u / (1 - R + R u) for the share
  // u = 1 - L that must be answered, and no fewer agents can do.
  const double share = AnsweredShareNeeded(centre, targets);
  // Rounding down can only start the scan early, never past a valid count. For 40 E and share 0.8
  // it starts at 32, or at 35 with redial 0.5 (32 / 0.9 = 35.6).
  const double lowest =
      std::max(1.0, std::floor(centre.load * share / (1 - centre.redial + centre.redial * share)));
  const double highest = fixedLines ? centre.lines : kMaxLoad;
  FiniteLinesCentre at = centre;
  for (double agents = lowest; agents <= highest; agents += 1) {
    at.agents = static_cast<int>(agents);
    if (!fixedLines) {
      const std::optional<int> lines = FewestLines(at, *targets.maxBlocking);
      // A later count may still succeed: at 40 E without patience or redials, 39 agents block at
      // least 0.025, missing a 0.02 cap.
      if (!lines) continue;
      at.lines = *lines;
    }
    const FiniteLinesResult result = FiniteLines(at, targets.answerTime, targets.shortAbandonTime);
    if (MeetsTargets(result, targets)) return {at.agents, at.lines, result};
  }
  // Also reached without a single step when the starting count exceeds the given lines.
  throw std::invalid_argument(
      fixedLines ? "no agent count meets every target on " + std::to_string(centre.lines) + " lines"
                 : std::string("no agent count up to 1e9 meets every target"));
}

}  // namespace zx::engine
