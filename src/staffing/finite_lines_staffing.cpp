/*
 * Translates a staffing request into the engine's finite-lines terms and the engine's result back
 * into staffing measures. For an agent count, LinesOf settles the lines and MeasuresOn then
 * computes what that pair achieves; reporting and sizing share this path, so a count is accepted
 * on the same measures it is later shown with. Sizing takes a starting count from the engine,
 * which knows some of the targets, and scans whole counts upwards until MeetsTargets accepts one.
 */
#include "staffing/finite_lines_staffing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/arguments.h"
#include "engine/finite_lines.h"
#include "engine/finite_lines_sizing.h"
#include "staffing/exact_decimal.h"

namespace zx::staffing {
namespace {

// Both counts are cut to int, so they must be whole already: 10.5 agents would be computed as 10.
// A request without a patience passes 0.
engine::FiniteLinesCentre CentreOf(const StaffingRequest& request, double load, double agents,
                                   double lines) {
  return {.load = load,
          .aht = request.ahtSeconds,
          .patience = request.patienceSeconds.value_or(0),
          .redial = request.redialPercent / 100,
          .agents = static_cast<int>(agents),
          .lines = static_cast<int>(lines)};
}

// The last basis leaves the switch and returns below, so every path returns a value. With no
// default label, a compiler that checks enum switches can point at a basis added later.
engine::ServiceLevelBasis EngineBasis(ServiceLevelBasis basis) {
  switch (basis) {
    case ServiceLevelBasis::kOffered:
      return engine::ServiceLevelBasis::kOffered;
    case ServiceLevelBasis::kAnswered:
      return engine::ServiceLevelBasis::kAnswered;
    case ServiceLevelBasis::kExcludingShortAbandons:
      return engine::ServiceLevelBasis::kExcludingShortAbandons;
    case ServiceLevelBasis::kShortAbandonsMet:
      break;
  }
  return engine::ServiceLevelBasis::kShortAbandonsMet;
}

// The result already holds the level on all four bases, so the basis only picks a field. The pairs
// must match those of EngineBasis, or sizing would start from a count found for a different level
// than the one checked.
double LevelOf(const engine::FiniteLinesResult& result, ServiceLevelBasis basis) {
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

// The lines of `agents`: the request's, or the fewest whose blocking meets
// the target; nothing where no count up to the engine's bound does.
std::optional<double> LinesOf(const StaffingRequest& request, const Targets& targets, double load,
                              double agents) {
  // Given lines are returned without comparing them with the agents; FiniteLinesMeasures does that
  // itself, and the sizing scan stops at the given lines.
  if (request.lines) return *request.lines;
  // A request without lines must carry a blocking target by this point, since the target is
  // dereferenced unchecked.
  const std::optional<int> fewest =
      engine::FewestLines(CentreOf(request, load, agents, agents), *targets.blocking);
  if (!fewest) return std::nullopt;
  return *fewest;
}

QueueMeasures MeasuresOn(const StaffingRequest& request, const Targets& targets, double load,
                         double agents, double lines) {
  const engine::FiniteLinesCentre centre = CentreOf(request, load, agents, lines);
  // Without a service-level target the engine still needs an answer time. It gets 0, and the level
  // it computes there is not reported.
  const double answerTime = targets.serviceLevel ? targets.answerSeconds : 0;
  const engine::FiniteLinesResult result =
      engine::FiniteLines(centre, answerTime, targets.shortAbandonSeconds);
  QueueMeasures measures;
  if (targets.serviceLevel) measures.serviceLevel = LevelOf(result, targets.basis);
  // A result holds levels for one answer time, so each further target takes its own engine run: 80
  // % in 20 s plus 95 % in 60 s makes two. The order is kept because MeetsTargets compares by
  // index.
  for (const auto& [share, seconds] : targets.moreServiceLevels) {
    measures.moreServiceLevels.push_back(
        LevelOf(engine::FiniteLines(centre, seconds, targets.shortAbandonSeconds), targets.basis));
  }
  measures.asa = result.asa;
  measures.occupancy = result.occupancy;
  measures.pWait = result.pWait;
  if (request.patienceSeconds) {
    // The braces leave the share within the short-abandon time empty; it is filled only where such
    // a time exists.
    measures.abandonment = Abandonment{result.abandon, 0, result.meanWait, {}};
    if (targets.shortAbandonSeconds) measures.abandonment->abandonedWithin = result.shortAbandon;
  }
  measures.lines = LineMeasures{lines, result.blocking, result.totalOffered, result.lostShare,
                                result.linesInUse};
  return measures;
}

}  // namespace

QueueMeasures FiniteLinesMeasures(const StaffingRequest& request, const Targets& targets,
                                  double load, double agents) {
  // Written as a negation so that NaN is refused too.
  if (!(agents >= 1)) {
    throw std::invalid_argument("on finite lines at least 1 agent answers the calls");
  }
  const std::optional<double> lines = LinesOf(request, targets, load, agents);
  // Lines can be absent only after the search for a blocking target, so the percentage
  // dereferenced in the message is set.
  if (!lines) {
    throw std::invalid_argument("no number of lines up to " + BoundText() +
                                " keeps the blocking of " + ShortestText(agents) +
                                " agents at most " + ShortestText(*request.maxBlockingPercent) +
                                " %: the agents answer too few calls");
  }
  if (*lines < agents) {
    throw std::invalid_argument("the " + ShortestText(*lines) + " lines must be at least the " +
                                ShortestText(agents) +
                                " agents: each call in service holds a line");
  }
  return MeasuresOn(request, targets, load, agents, *lines);
}

double FiniteLinesAgentsNeeded(const StaffingRequest& request, const Targets& targets,
                               double load) {
  engine::FiniteLinesTargets sized;
  sized.serviceLevel = targets.serviceLevel;
  sized.answerTime = targets.answerSeconds;
  sized.basis = EngineBasis(targets.basis);
  sized.shortAbandonTime = targets.shortAbandonSeconds;
  sized.maxAsa = targets.asaSeconds;
  sized.maxOccupancy = targets.occupancy;
  sized.maxAbandon = targets.abandon;
  sized.maxBlocking = targets.blocking;
  const double fixedLines = request.lines.value_or(0);
  // Stays 1 when the only targets are ones the engine's sizing does not take, such as a maximum
  // share of callers who wait.
  double lowest = 1;
  if (sized.serviceLevel || sized.maxAsa || sized.maxOccupancy || sized.maxAbandon ||
      sized.maxBlocking) {
    // The further targets (service levels beyond the first, the callers who
    // wait) only take counts away: the fewest meeting all of them is at
    // least the fewest meeting these.
    lowest = engine::SizeFiniteLines(CentreOf(request, load, 0, fixedLines), sized).agents;
  }
  // Without lines of their own, each count has lines enough for the
  // blocking: beyond twice the fewest agents meeting the other targets (and
  // a thousand more), the further ones gain nothing a planner would pay for.
  const double highest =
      request.lines ? fixedLines : std::min(engine::kMaxLoad, std::max(2 * lowest, lowest + 1000));
  // Without given lines, a lowest count of 100 is scanned up to 1100 and one of 2000 up to 4000,
  // unless the engine's bound is lower. With given lines below the lowest count the loop does not
  // run, and the throw below answers.
  for (double agents = lowest; agents <= highest; agents += 1) {
    const std::optional<double> lines = LinesOf(request, targets, load, agents);
    // A count that no number of lines serves is skipped rather than ending the scan, since more
    // agents may still bring the blocking down.
    if (!lines) continue;
    if (MeetsTargets(MeasuresOn(request, targets, load, agents, *lines), targets, agents)) {
      return agents;
    }
  }
  throw std::invalid_argument(
      request.lines ? "no agent count meets every target on " + ShortestText(fixedLines) + " lines"
                    : "no agent count up to " + ShortestText(highest) + " meets every target");
}

}  // namespace zx::staffing
