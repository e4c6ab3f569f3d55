/*
 * Keeps weighted sums as rows are added and divides only when a figure is asked for. An interval
 * with calls but no figure sets a flag that no later row clears, so that figure stays empty for
 * the day.
 */
#include "staffing/day_total.h"

namespace zx::staffing {

void DayTotal::Add(const StaffingRow& row) {
  calls += row.calls;
  agentHours += row.scheduled * row.intervalMinutes / 60;
  const std::optional<QueueMeasures>& measures = row.measures;
  if (measures && measures->abandonment) {
    abandonedCalls = abandonedCalls.value_or(0) + measures->abandonment->abandonedCalls;
  }
  // A row without calls has no weight, so its missing measures must not set the unknown flags.
  if (row.calls == 0) return;
  if (measures && measures->serviceLevel) {
    serviceLevelCalls += row.calls * *measures->serviceLevel;
  } else {
    serviceLevelUnknown = true;
  }
  if (measures) {
    // 200 calls with 100 abandoned at an ASA of 40 add 100 answered calls and 4000 seconds.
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

}  // namespace zx::staffing
