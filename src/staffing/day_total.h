#pragma once

// The total line of a day's forecast, summed row by row as the intervals are
// answered.

#include <optional>

#include "staffing/staffing.h"

namespace zx::staffing {

class DayTotal {
 public:
  void Add(const StaffingRow& row);

  // The calls offered over the day.
  double Calls() const { return calls; }
  // The sum of scheduled agents x interval / 60.
  double AgentHoursScheduled() const { return agentHours; }
  // The service level of the day, the intervals' weighted by their offered
  // calls; nothing when an interval with calls has none (no service-level
  // target, or a queue that grows without end) or the day has no calls.
  std::optional<double> ServiceLevel() const;
  // The mean wait of the day's answered calls: the intervals' ASA weighted by
  // their answered calls (their offered calls when nobody hangs up); nothing
  // when an interval with calls has a queue that grows without end or no call
  // is answered.
  std::optional<double> Asa() const;
  // The abandoned calls of the day; nothing unless some interval has callers
  // who hang up.
  std::optional<double> AbandonedCalls() const;

 private:
  double calls = 0;
  double agentHours = 0;
  double serviceLevelCalls = 0;  // sum of calls x service level
  bool serviceLevelUnknown = false;
  double answeredCalls = 0;
  double answeredWait = 0;  // sum of answered calls x ASA
  bool asaUnknown = false;
  std::optional<double> abandonedCalls;
};

}  // namespace zx::staffing
