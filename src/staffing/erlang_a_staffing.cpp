#include "staffing/erlang_a_staffing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/arguments.h"
#include "engine/erlang_a.h"

namespace zx::staffing {
namespace {

constexpr int kMostSecantSteps = 6;

// How far each target is missed, on a log scale that is close to linear in the
// agent count near its answer: above 0 missed, at most 0 met; 0 for a target
// not asked for.
std::vector<double> Misses(const QueueMeasures& measures, const Targets& targets) {
  std::vector<double> misses(5 + targets.moreServiceLevels.size());
  if (targets.serviceLevel) {
    misses[0] = std::log((1 - *measures.serviceLevel) / (1 - *targets.serviceLevel));
  }
  if (targets.asaSeconds) misses[1] = std::log(measures.asa / *targets.asaSeconds);
  if (targets.occupancy) misses[2] = std::log(measures.occupancy / *targets.occupancy);
  if (targets.abandon) misses[3] = std::log(measures.abandonment->abandon / *targets.abandon);
  if (targets.pWait) misses[4] = std::log(measures.pWait / *targets.pWait);
  for (std::size_t i = 0; i < targets.moreServiceLevels.size(); ++i) {
    misses[5 + i] =
        std::log((1 - measures.moreServiceLevels[i]) / (1 - targets.moreServiceLevels[i].first));
  }
  return misses;
}

// The measures, with the ASA (whose cost grows with the queue) only where
// withAsa; without it asa is left at 0.
QueueMeasures Measures(double load, int agents, double ahtSeconds, double patienceSeconds,
                       const Targets& targets, bool withAsa) {
  const engine::ErlangAQueue queue{load, ahtSeconds, patienceSeconds, agents};
  const double shortAbandon = targets.shortAbandonSeconds ? *targets.shortAbandonSeconds : -1;
  const engine::ErlangAResult result =
      withAsa ? engine::ErlangA(queue, targets.answerSeconds, shortAbandon)
              : engine::ErlangAShares(queue, targets.answerSeconds, shortAbandon);
  // The service level on its basis, from the share of all offered callers
  // answered within the time.
  auto onBasis = [&](double offered) {
    switch (targets.basis) {
      case ServiceLevelBasis::kOffered:
        break;
      case ServiceLevelBasis::kAnswered:
        return offered / (1 - result.abandon);
      case ServiceLevelBasis::kExcludingShortAbandons:
        return offered / (1 - result.abandonedWithin);
      case ServiceLevelBasis::kShortAbandonsMet:
        return offered + result.abandonedWithin;
    }
    return offered;
  };
  QueueMeasures measures;
  if (targets.serviceLevel) measures.serviceLevel = onBasis(result.serviceLevel);
  measures.asa = result.asa;
  // Only the callers who are answered occupy an agent.
  measures.occupancy = result.occupancy;
  measures.pWait = result.pWait;
  measures.abandonment = Abandonment{result.abandon, 0, result.meanWait, {}};
  if (targets.shortAbandonSeconds) measures.abandonment->abandonedWithin = result.abandonedWithin;
  for (const auto& [share, seconds] : targets.moreServiceLevels) {
    measures.moreServiceLevels.push_back(
        onBasis(engine::ErlangAShares(queue, seconds).serviceLevel));
  }
  return measures;
}

}  // namespace

QueueMeasures ErlangAMeasures(double load, int agents, double ahtSeconds, double patienceSeconds,
                              const Targets& targets) {
  return Measures(load, agents, ahtSeconds, patienceSeconds, targets, true);
}

int ErlangAAgentsNeeded(double load, double ahtSeconds, double patienceSeconds,
                        const Targets& targets) {
  // The probes leave out those who hang up within the short-abandon time
  // where the basis does not count them.
  Targets probing = targets;
  if (targets.basis == ServiceLevelBasis::kOffered ||
      targets.basis == ServiceLevelBasis::kAnswered) {
    probing.shortAbandonSeconds.reset();
  }
  // Every count probed narrows fails < answer <= passes (0 agents answer nobody).
  long fails = 0;
  long passes = LONG_MAX;
  auto probe = [&](long agents) {
    RequireAgentsWithinBound(static_cast<double>(agents));
    QueueMeasures measures;
    try {
      measures = Measures(load, static_cast<int>(agents), ahtSeconds, patienceSeconds, probing,
                          probing.asaSeconds.has_value());
    } catch (const std::invalid_argument&) {
      // Millions of callers waiting on fewer agents than Erlangs: no service
      // level, ASA, abandonment or wait target holds there, so the count
      // fails them, and the search moves up.
      const bool waitingTargets = targets.serviceLevel || targets.asaSeconds || targets.abandon ||
                                  targets.pWait || !targets.moreServiceLevels.empty();
      if (waitingTargets && static_cast<double>(agents) < load) {
        fails = std::max(fails, agents);
        return std::pair{false, std::vector<double>(5 + targets.moreServiceLevels.size(),
                                                    std::numeric_limits<double>::infinity())};
      }
      // The chain's refusal names agents to give; a sizing chooses them itself.
      throw std::invalid_argument(
          "Erlang A cannot size this queue: at " + std::to_string(agents) +
          " agents more than 10 million waiting callers carry weight (a load this large with "
          "callers this patient); give a shorter patience or size it as Erlang C");
    }
    const bool meets = MeetsTargets(measures, probing, static_cast<double>(agents));
    if (meets) {
      passes = std::min(passes, agents);
    } else {
      fails = std::max(fails, agents);
    }
    return std::pair{meets, Misses(measures, probing)};
  };
  // Secant steps on the misses from two probes around the load: each target's
  // count where the line through the last two probes crosses 0, the largest
  // of them rounded up. No probe goes beyond the bound until the bound itself
  // fails (and the probe beyond it refuses the sizing).
  const long bound = static_cast<long>(engine::kMaxLoad);
  auto within = [&](long agents) { return std::min(agents, fails >= bound ? bound + 1 : bound); };
  const long spread = std::max(1L, std::lround(std::sqrt(load) / 2));
  long before = std::clamp(std::lround(load), 1L, bound);
  long after = before + spread <= bound ? before + spread : std::max(1L, before - spread);
  std::vector<double> missesBefore = probe(before).second;
  std::vector<double> missesAfter = after == before ? missesBefore : probe(after).second;
  long start = std::max(before, after);
  for (int i = 0; i < kMostSecantSteps && passes - fails > 1 && after != before; ++i) {
    double guess = -1;
    for (std::size_t k = 0; k < missesBefore.size(); ++k) {
      const double x0 = missesBefore[k], x1 = missesAfter[k];
      if (std::isfinite(x0) && std::isfinite(x1) && x0 != x1) {
        guess = std::max(guess, after + (after - before) * x1 / (x0 - x1));
      }
    }
    if (!(guess >= 0)) break;
    const long next =
        within(std::clamp(static_cast<long>(std::ceil(std::min(guess, 1e18))), fails + 1, passes));
    start = next;
    if (next == passes || next == after) break;
    before = after;
    missesBefore = missesAfter;
    after = next;
    missesAfter = probe(next).second;
  }
  // From there, steps of 1, 2, 4... towards the answer, then halving the bracket.
  const bool startMeets = start >= passes;
  for (long step = 1; passes - fails > 1; step *= 2) {
    if (startMeets) {
      if (!probe(std::max(fails + 1, passes - step)).first) break;
    } else {
      if (fails + step >= passes || probe(within(fails + step)).first) break;
    }
  }
  while (passes - fails > 1) probe(fails + (passes - fails) / 2);
  return static_cast<int>(passes);
}

}  // namespace zx::staffing
