// The library's staffing: the public request checked by the rules the
// command line applies to the staff command's options, each refusal thrown
// as an InvalidArgument naming the member as the option's column does, then
// answered by the staffing of the program.

#include "zephrolantimax/staffing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "argument_check.h"
#include "engine/arguments.h"
#include "staffing/day_total.h"
#include "staffing/staffing.h"
#include "staffing/staffing_request.h"

namespace zephrolantimax {

namespace {

using detail::Check;
using detail::ValueText;
namespace internal = zx::staffing;

// An empty text means the value passes, here and in the rules below. NaN fails the comparison and
// is refused.
std::string PositiveRefusal(double value) { return value > 0 ? "" : "must be greater than 0"; }

// Zero passes; infinity and NaN are refused with the same text as a negative value.
std::string NotNegativeRefusal(double value) {
  return value >= 0 && std::isfinite(value) ? "" : "must be at least 0";
}

// The upper end is included: 100 percent passes and 0 does not.
std::string PercentageRefusal(double value) {
  return value > 0 && value <= 100 ? "" : "must be greater than 0 and at most 100";
}

// Unlike the load rule of the models, this one lets 0 through, so an interval without any load can
// be staffed.
std::string LoadRefusal(double value) {
  return value >= 0 && value <= zx::engine::kMaxLoad
             ? ""
             : "must be at least 0 and at most " + internal::BoundText() + " Erlangs";
}

// Serves redial_percent as well as shrinkage_percent. Zero passes, 100 does not.
std::string ShrinkageRefusal(double value) {
  return value >= 0 && value < 100 ? "" : "must be at least 0 and less than 100";
}

// Both ends are excluded, which sets it apart from PercentageRefusal: a target of exactly 100
// percent is refused.
std::string ServiceLevelPercentRefusal(double value) {
  return value > 0 && value < 100 ? "" : "must be greater than 0 and less than 100";
}

// The same open range as for the service level, applied to max_blocking_percent.
std::string BlockingPercentRefusal(double value) {
  return value > 0 && value < 100 ? "" : "must be greater than 0 and less than 100";
}

// A value equals its own floor only when it is whole, so 2.5 is refused because its floor is 2.
// Infinity is stopped by the upper bound.
std::string WholeLinesRefusal(double value) {
  return value >= 1 && value <= zx::engine::kMaxLoad && std::floor(value) == value
             ? ""
             : "must be a whole number of lines, at least 1 and at most " + internal::BoundText();
}

// Used by itself when the request is fractional, so 7.5 agents pass.
std::string BoundedAgentsRefusal(double value) {
  return value >= 0 && value <= zx::engine::kMaxLoad
             ? ""
             : "must be at least 0 and at most " + internal::BoundText() + " agents";
}

// Two steps, so that each fault gets its own reason: 7.5 is told that real counts need fractional,
// while a whole count beyond the bound passes the first test and is refused by the second.
std::string WholeAgentsRefusal(double value) {
  if (!(value >= 0 && std::floor(value) == value)) {
    return "must be a whole number of agents, at least 0 (real counts need fractional)";
  }
  return BoundedAgentsRefusal(value);
}

// A member that was not given passes without a check; its rule applies only to a value that is
// present.
void CheckOptional(std::string_view name, const std::optional<double>& value,
                   std::string (*refusal)(double)) {
  if (value) Check(name, *value, refusal);
}

// A percent target that no planner sets below 1 %, given as a share.
void CheckNotShare(std::string_view name, const std::string& prefix, double percent) {
  // The prefix lets the caller point at one half of a pair, as the service level does; the
  // occupancy check leaves it empty.
  const std::string problem = internal::ShareGivenAsPercent(percent);
  if (!problem.empty()) {
    throw InvalidArgument(std::string(name), std::string(name) + ": " + prefix + problem);
  }
}

// Writes the target as a pair, so 80 percent within 20 seconds becomes 80/20.
std::string TargetText(const ServiceLevelTarget& target) {
  return ValueText(target.percent) + "/" + ValueText(target.seconds);
}

// The test for a share comes first because a percent such as 0.8 lies within the rule below and
// would be accepted there. A target of 80/0 passes on its percent and ends in: sl: the seconds of
// '80/0': 0 is refused: must be greater than 0.
void CheckServiceLevel(const ServiceLevelTarget& target) {
  const std::string quoted = "'" + TargetText(target) + "'";
  CheckNotShare("sl", "the percent of " + quoted + ": ", target.percent);
  // Percent is examined before seconds, and the first reason found is thrown, so a target wrong in
  // both reports its percent.
  for (const auto& [side, value, refusal] :
       {std::tuple{"percent", target.percent, &ServiceLevelPercentRefusal},
        std::tuple{"seconds", target.seconds, &PositiveRefusal}}) {
    const std::string why = refusal(value);
    if (!why.empty()) {
      std::string message = "sl: the ";
      message.append(side).append(" of ").append(quoted).append(": ");
      message.append(ValueText(value)).append(" is refused: ").append(why);
      throw InvalidArgument("sl", message);
    }
  }
}

// Every member by its own rule, in the order of the command line's help.
void CheckMembers(const StaffingRequest& request) {
  // The first refusal ends the checks, so this order decides which member is named when several
  // are wrong.
  CheckOptional("calls", request.calls, NotNegativeRefusal);
  CheckOptional("erlangs", request.erlangs, LoadRefusal);
  Check("interval", request.intervalMinutes, PositiveRefusal);
  Check("aht", request.ahtSeconds, PositiveRefusal);
  for (const ServiceLevelTarget& target : request.serviceLevels) CheckServiceLevel(target);
  CheckOptional("asa", request.asaSeconds, PositiveRefusal);
  // As with the service level, a share has to be caught before the percentage rule, which would
  // accept 0.85. The guard is needed because the value is read directly.
  if (request.maxOccupancyPercent) {
    CheckNotShare("max_occupancy_percent", "", *request.maxOccupancyPercent);
  }
  CheckOptional("max_occupancy_percent", request.maxOccupancyPercent, PercentageRefusal);
  CheckOptional("max_abandon_percent", request.maxAbandonPercent, PercentageRefusal);
  CheckOptional("max_wait_percent", request.maxWaitPercent, PercentageRefusal);
  CheckOptional("max_blocking_percent", request.maxBlockingPercent, BlockingPercentRefusal);
  Check("shrinkage_percent", request.shrinkagePercent, ShrinkageRefusal);
  CheckOptional("patience", request.patienceSeconds, PositiveRefusal);
  CheckOptional("short_abandon", request.shortAbandonSeconds, NotNegativeRefusal);
  CheckOptional("lines", request.lines, WholeLinesRefusal);
  CheckOptional("redial_percent", request.redialPercent, ShrinkageRefusal);
}

// With no default case, a compiler can warn about a basis added later but not mapped. kOffered
// leaves the switch and takes the final return.
internal::ServiceLevelBasis InternalBasis(ServiceLevelBasis basis) {
  switch (basis) {
    case ServiceLevelBasis::kOffered:
      break;
    case ServiceLevelBasis::kAnswered:
      return internal::ServiceLevelBasis::kAnswered;
    case ServiceLevelBasis::kExcludingShortAbandons:
      return internal::ServiceLevelBasis::kExcludingShortAbandons;
    case ServiceLevelBasis::kShortAbandonsMet:
      return internal::ServiceLevelBasis::kShortAbandonsMet;
  }
  return internal::ServiceLevelBasis::kOffered;
}

internal::ServiceLevelTarget InternalTarget(const ServiceLevelTarget& target) {
  return {.percent = target.percent, .seconds = target.seconds};
}

// Checks every member before copying any, so a converted request has passed all the rules above.
internal::StaffingRequest InternalRequest(const StaffingRequest& request) {
  CheckMembers(request);
  internal::StaffingRequest r;
  r.erlangs = request.erlangs;
  r.calls = request.calls;
  r.intervalMinutes = request.intervalMinutes;
  r.ahtSeconds = request.ahtSeconds;
  // The internal request keeps its first target apart from the others: 80/20 and 90/60 become
  // serviceLevel 80/20 and one entry in moreServiceLevels. The order is kept, and begin() + 1 is
  // valid only because the list is not empty.
  if (!request.serviceLevels.empty()) {
    r.serviceLevel = InternalTarget(request.serviceLevels.front());
    for (auto it = request.serviceLevels.begin() + 1; it != request.serviceLevels.end(); ++it) {
      r.moreServiceLevels.push_back(InternalTarget(*it));
    }
  }
  r.asaSeconds = request.asaSeconds;
  r.maxOccupancyPercent = request.maxOccupancyPercent;
  r.maxAbandonPercent = request.maxAbandonPercent;
  r.maxWaitPercent = request.maxWaitPercent;
  r.shrinkagePercent = request.shrinkagePercent;
  r.patienceSeconds = request.patienceSeconds;
  r.basis = InternalBasis(request.basis);
  r.shortAbandonSeconds = request.shortAbandonSeconds;
  r.fractional = request.fractional;
  r.lines = request.lines;
  r.maxBlockingPercent = request.maxBlockingPercent;
  // The internal request has a plain number here, so a redial percentage not given becomes 0.
  r.redialPercent = request.redialPercent.value_or(0);
  return r;
}

// Copies an answer into the public type. Without measures in the row, the public measures and the
// line count stay unset too.
Staffing PublicRow(const internal::StaffingRow& row) {
  Staffing answer;
  answer.load = row.load;
  answer.calls = row.calls;
  answer.agents = row.agents;
  answer.scheduled = row.scheduled;
  answer.meetsTargets = row.meetsTargets;
  if (row.measures) {
    const internal::QueueMeasures& m = *row.measures;
    Staffing::Measures measures;
    // Joins the first level and the others into one list again, undoing the split in
    // InternalRequest, so the levels come in the order of the requested targets.
    if (m.serviceLevel) measures.serviceLevels.push_back(*m.serviceLevel);
    measures.serviceLevels.insert(measures.serviceLevels.end(), m.moreServiceLevels.begin(),
                                  m.moreServiceLevels.end());
    measures.asa = m.asa;
    measures.occupancy = m.occupancy;
    measures.pWait = m.pWait;
    if (m.abandonment) {
      measures.abandonment = Abandonment{.abandon = m.abandonment->abandon,
                                         .abandonedCalls = m.abandonment->abandonedCalls,
                                         .meanWait = m.abandonment->meanWait,
                                         .abandonedWithin = m.abandonment->abandonedWithin};
    }
    if (m.lines) {
      // The number of lines moves from the measures to the answer itself, while the rest of the
      // line figures stay among the measures. InternalRow has to bring the two together again.
      answer.lines = m.lines->lines;
      measures.lines = LineMeasures{.blocking = m.lines->blocking,
                                    .totalOffered = m.lines->totalOffered,
                                    .lostShare = m.lines->lostShare,
                                    .linesInUse = m.lines->linesInUse};
    }
    answer.measures = std::move(measures);
  }
  return answer;
}

// The reverse of PublicRow, needed to total answers the caller hands back. A public answer does
// not carry its interval length, so that comes from the matching request.
internal::StaffingRow InternalRow(const Staffing& row, double intervalMinutes) {
  internal::StaffingRow r;
  r.load = row.load;
  r.calls = row.calls;
  r.intervalMinutes = intervalMinutes;
  r.agents = row.agents;
  r.scheduled = row.scheduled;
  r.meetsTargets = row.meetsTargets;
  if (row.measures) {
    const Staffing::Measures& m = *row.measures;
    internal::QueueMeasures measures;
    // The first level is set apart again; an empty list leaves the internal level unset and avoids
    // reading front() of nothing.
    if (!m.serviceLevels.empty()) {
      measures.serviceLevel = m.serviceLevels.front();
      measures.moreServiceLevels.assign(m.serviceLevels.begin() + 1, m.serviceLevels.end());
    }
    measures.asa = m.asa;
    measures.occupancy = m.occupancy;
    measures.pWait = m.pWait;
    if (m.abandonment) {
      // These four values are matched by position, so their order must follow the members of the
      // internal type.
      measures.abandonment =
          internal::Abandonment{m.abandonment->abandon, m.abandonment->abandonedCalls,
                                m.abandonment->meanWait, m.abandonment->abandonedWithin};
    }
    // Needs both halves: the line figures in the measures and the count on the answer. If either
    // is absent, the internal row has no lines.
    if (m.lines && row.lines) {
      measures.lines = internal::LineMeasures{.lines = *row.lines,
                                              .blocking = m.lines->blocking,
                                              .totalOffered = m.lines->totalOffered,
                                              .lostShare = m.lines->lostShare,
                                              .linesInUse = m.lines->linesInUse};
    }
    r.measures = std::move(measures);
  }
  return r;
}

// Runs a staffing call, its refusals as the library's.
template <typename Call>
Staffing Answered(Call call) {
  // InvalidArgument is a std::invalid_argument, so its handler has to stand first: it passes the
  // refusals of the checks on with their names, and the second one wraps those of the calculation,
  // which have none. In the other order the names would be lost.
  try {
    return PublicRow(call());
  } catch (const InvalidArgument&) {
    throw;
  } catch (const std::invalid_argument& refused) {
    throw InvalidArgument("", refused.what());
  }
}

}  // namespace

// The request is converted inside the lambda, so that its checks run under the handlers of
// Answered too.
Staffing AgentsNeeded(const StaffingRequest& request) {
  return Answered([&] { return internal::AgentsNeeded(InternalRequest(request)); });
}

Staffing EvaluateAgents(const StaffingRequest& request, double agents) {
  return Answered([&] {
    // The count of agents is checked before the request, so it is the one reported when both are
    // wrong. The request's fractional flag decides whether 7.5 is accepted.
    Check("agents", agents, request.fractional ? BoundedAgentsRefusal : WholeAgentsRefusal);
    return internal::EvaluateAgents(InternalRequest(request), agents);
  });
}

DayTotal TotalOfDay(std::span<const StaffingRequest> requests, std::span<const Staffing> rows) {
  // Requests and answers are paired by position, and the loop indexes both lists, so their lengths
  // must agree. Two empty lists pass and give the total of no rows.
  if (requests.size() != rows.size()) {
    throw InvalidArgument("", std::to_string(requests.size()) + " intervals and " +
                                  std::to_string(rows.size()) +
                                  " answers: give one answer an interval");
  }
  internal::DayTotal day;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only the first service level of a request counts towards the day. A request with none hands
    // over an empty target.
    std::optional<internal::ServiceLevelTarget> target;
    if (!requests[i].serviceLevels.empty()) {
      target = InternalTarget(requests[i].serviceLevels.front());
    }
    // Every row has to be added before the totals below are read, since they cover what has been
    // added so far.
    day.Add(InternalRow(rows[i], requests[i].intervalMinutes), target);
  }
  DayTotal total;
  total.calls = day.Calls();
  total.agentHours = day.AgentHoursScheduled();
  total.peakAgents = day.PeakAgents();
  total.peakScheduled = day.PeakScheduled();
  total.unstable = day.Unstable();
  // One entry for each target total the day reports, with its calls, so intervals with different
  // targets can be told apart.
  for (const internal::TargetTotal& t : day.ServiceLevels()) {
    total.serviceLevels.push_back(
        {.target = {.percent = t.target.percent, .seconds = t.target.seconds},
         .calls = t.calls,
         .serviceLevel = t.ServiceLevel()});
  }
  total.serviceLevel = day.ServiceLevel();
  total.asa = day.AsaOfStable();
  total.occupancy = day.Occupancy();
  total.abandonedCalls = day.AbandonedCalls();
  return total;
}

}  // namespace zephrolantimax
