/*
 * Answers how many agents a request needs and what a given count achieves. Both entry points check
 * the request, derive its targets and end in RowAt, so a sized count is measured just as a typed
 * one is. RowAt handles zero load, and zero agents facing callers with patience off finite lines,
 * by itself, and leaves the rest to the selected queue model.
 */
#include "staffing/staffing.h"

#include <cmath>
#include <stdexcept>

#include "engine/arguments.h"
#include "staffing/exact_decimal.h"
#include "staffing/queue_models.h"

namespace zx::staffing {
namespace {

// No calls: nobody waits, nobody hangs up, every agent is idle.
QueueMeasures IdleMeasures(const StaffingRequest& request, const Targets& targets, double agents) {
  // The ASA, occupancy and share who wait keep their default of 0, which is right for an empty
  // queue.
  QueueMeasures measures;
  if (targets.serviceLevel) measures.serviceLevel = 1;
  measures.moreServiceLevels.assign(targets.moreServiceLevels.size(), 1);
  if (request.patienceSeconds) {
    // Present though all zero, because MeetsTargets fails an abandonment target that has no
    // measure.
    measures.abandonment = Abandonment{};
    if (targets.shortAbandonSeconds) measures.abandonment->abandonedWithin = 0;
  }
  // Without given lines the agent count stands in, one line for each agent.
  if (request.OnLines()) measures.lines = LineMeasures{request.lines.value_or(agents), 0, 0, 0, 0};
  return measures;
}

// No agent: every caller waits until their patience runs out, and hangs up.
QueueMeasures NobodyAnswered(const StaffingRequest& request, const Targets& targets, double calls) {
  // Requires a patience, which RowAt tests before calling.
  QueueMeasures measures;
  if (targets.serviceLevel) measures.serviceLevel = 0;
  measures.moreServiceLevels.assign(targets.moreServiceLevels.size(), 0);
  measures.pWait = 1;
  measures.abandonment = Abandonment{1, calls, *request.patienceSeconds, {}};
  // Each caller hangs up when their patience runs out.
  if (targets.shortAbandonSeconds) {
    // The share of exponential patience that ends in time: a mean of 100 s and a limit of 5 s give
    // 1 - e^-0.05, about 0.049. expm1 keeps the digits that subtracting from 1 would lose for
    // small ratios.
    measures.abandonment->abandonedWithin =
        -std::expm1(-*targets.shortAbandonSeconds / *request.patienceSeconds);
  }
  return measures;
}

StaffingRow RowAt(const StaffingRequest& request, const Targets& targets, double agents) {
  StaffingRow row;
  row.load = OfferedLoad(request);
  row.calls = OfferedCalls(request);
  row.intervalMinutes = request.intervalMinutes;
  row.agents = agents;
  row.scheduled = ScheduledAgents(request, agents);
  // Comes first because the models require a load above 0, and the attempts below are divided by
  // it.
  if (row.load == 0) {
    row.measures = IdleMeasures(request, targets, agents);
  } else if (request.patienceSeconds && agents == 0 && !request.OnLines()) {
    row.measures = NobodyAnswered(request, targets, row.calls);
  } else {
    // May hold nothing, as with Erlang C when the agents do not exceed the load; the row then
    // counts as missing its targets.
    row.measures = QueueModelOf(request).measures(request, targets, row.load, agents);
    if (row.measures && row.measures->abandonment) {
      // A share of the attempts, which redials make more than the calls.
      const double attempts = row.measures->lines
                                  ? row.calls * row.measures->lines->totalOffered / row.load
                                  : row.calls;
      // With 100 calls, 10 Erlangs fresh and 12 with redials, there are 120 attempts, so an
      // abandoned share of 0.05 makes 6 calls.
      row.measures->abandonment->abandonedCalls = row.measures->abandonment->abandon * attempts;
    }
  }
  row.meetsTargets = row.measures && MeetsTargets(*row.measures, targets, agents);
  return row;
}

}  // namespace

StaffingRow AgentsNeeded(const StaffingRequest& request) {
  // Must precede TargetsOf, which expects a checked request.
  CheckRequest(request);
  const Targets targets = TargetsOf(request);
  if (!targets.Any()) {
    throw std::invalid_argument(
        "give at least one target: a service level, an ASA, a maximum occupancy, a maximum "
        "abandonment, a maximum share of callers who wait or a maximum blocking");
  }
  const double load = OfferedLoad(request);
  double agents = 0;
  // Without load the count stays 0 and no model is asked.
  if (load > 0) agents = QueueModelOf(request).agentsNeeded(request, targets, load);
  return RowAt(request, targets, agents);
}

StaffingRow EvaluateAgents(const StaffingRequest& request, double agents) {
  CheckRequest(request);
  // The negated comparison catches NaN, and the second test catches infinity.
  if (!(agents >= 0) || !std::isfinite(agents)) {
    throw std::invalid_argument("the agent count must be finite and at least 0");
  }
  if (agents > engine::kMaxLoad) {
    throw std::invalid_argument("the agent count " + ShortestText(agents) +
                                " is above the bound of " + BoundText() + " agents");
  }
  if (!request.fractional && agents != std::floor(agents)) {
    throw std::invalid_argument(
        "the agent count must be a whole number (real counts need fractional agents)");
  }
  return RowAt(request, TargetsOf(request), agents);
}

}  // namespace zx::staffing
