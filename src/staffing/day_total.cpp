/*
 * Sums a day's staffing rows one at a time and answers ratios of those sums on request. Add keeps
 * separate sums for the stable intervals and for the whole day; a flag makes a whole-day ratio
 * unknown for good once an interval with calls lacks the figure. The ratio methods only read, so
 * they can be asked between calls to Add.
 */
#include "staffing/day_total.h"

#include <algorithm>

namespace zx::staffing {

void DayTotal::Add(const StaffingRow& row, const std::optional<ServiceLevelTarget>& target) {
  calls += row.calls;
  agentHours += row.scheduled * row.intervalMinutes / 60;
  const std::optional<QueueMeasures>& measures = row.measures;
  peakAgents = std::max(peakAgents, row.agents);
  peakScheduled = std::max(peakScheduled, row.scheduled);
  agentMinutes += row.agents * row.intervalMinutes;
  // A row without measures counts as fully busy: 10 agents at 0.8 and 5 unstable ones over 30
  // minutes give (240 + 150) / 450, about 0.87.
  handledMinutes += (measures ? measures->occupancy : 1) * row.agents * row.intervalMinutes;
  if (row.calls > 0) {
    if (!measures) {
      ++unstable;
    } else {
      const double answered =
          measures->abandonment ? row.calls - measures->abandonment->abandonedCalls : row.calls;
      stableAnswered += answered;
      stableWait += answered * measures->asa;
    }
    // An unstable interval that has a target goes to the else branch, so its target is listed
    // although it adds no calls.
    if (!target || (measures && !measures->serviceLevel)) {
      withoutTarget = true;
    } else {
      auto same = std::find_if(targets.begin(), targets.end(), [&](const TargetTotal& t) {
        return t.target.percent == target->percent && t.target.seconds == target->seconds;
      });
      if (same == targets.end()) same = targets.insert(targets.end(), TargetTotal{*target});
      if (measures) {
        same->calls += row.calls;
        same->withinCalls += row.calls * *measures->serviceLevel;
      }
    }
  }
  if (measures && measures->abandonment) {
    abandonedCalls = abandonedCalls.value_or(0) + measures->abandonment->abandonedCalls;
  }
  // Rows without calls stop here, so an empty unstable interval cannot set the unknown flags
  // below.
  if (row.calls == 0) return;
  if (measures && measures->serviceLevel) {
    serviceLevelCalls += row.calls * *measures->serviceLevel;
  } else {
    serviceLevelUnknown = true;
  }
  if (measures) {
    const double answered =
        measures->abandonment ? row.calls - measures->abandonment->abandonedCalls : row.calls;
    answeredCalls += answered;
    answeredWait += answered * measures->asa;
  } else {
    asaUnknown = true;
  }
}

std::optional<double> DayTotal::ServiceLevel() const {
  if (serviceLevelUnknown || calls == 0) return std::nullopt;
  return serviceLevelCalls / calls;
}

std::optional<double> DayTotal::Asa() const {
  if (asaUnknown || answeredCalls == 0) return std::nullopt;
  return answeredWait / answeredCalls;
}

std::optional<double> DayTotal::AbandonedCalls() const { return abandonedCalls; }

std::optional<double> DayTotal::AsaOfStable() const {
  if (stableAnswered == 0) return std::nullopt;
  return stableWait / stableAnswered;
}

std::optional<double> DayTotal::Occupancy() const {
  if (agentMinutes == 0) return std::nullopt;
  return handledMinutes / agentMinutes;
}

}  // namespace zx::staffing
