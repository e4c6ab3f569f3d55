#pragma once

// The total line of a day's forecast, summed row by row as the intervals are
// answered.

#include <optional>
#include <vector>

#include "staffing/staffing.h"

namespace zx::staffing {

// The service level of the day's intervals held to one target.
struct TargetTotal {
  ServiceLevelTarget target;
  double calls = 0;        // offered in the stable intervals of this target
  double withinCalls = 0;  // of them answered within its time

  // Nothing where every interval of the target with calls is unstable.
  std::optional<double> ServiceLevel() const {
    if (calls > 0) return withinCalls / calls;
    return std::nullopt;
  }
};

class DayTotal {
 public:
  // target: the row's service-level target, where it has one.
  void Add(const StaffingRow& row, const std::optional<ServiceLevelTarget>& target = {});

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

  // The service level per distinct target of the intervals with calls, in
  // the order first met, over the stable ones (an unstable one has none to
  // give).
  const std::vector<TargetTotal>& ServiceLevels() const { return targets; }
  // Whether some interval with calls has no service-level target.
  bool SomeWithoutTarget() const { return withoutTarget; }
  // The intervals with calls whose queue grows without end.
  int Unstable() const { return unstable; }
  // The ASA of the answered calls of the stable intervals; nothing when none
  // is answered.
  std::optional<double> AsaOfStable() const;
  // The most agents on the phones and scheduled in one interval.
  double PeakAgents() const { return peakAgents; }
  double PeakScheduled() const { return peakScheduled; }
  // The handled workload over the agent time on the phones (an unstable
  // interval keeps every agent busy); nothing without agent time.
  std::optional<double> Occupancy() const;

 private:
  std::vector<TargetTotal> targets;
  bool withoutTarget = false;
  int unstable = 0;
  double stableAnswered = 0;
  double stableWait = 0;
  double peakAgents = 0;
  double peakScheduled = 0;
  double handledMinutes = 0;  // sum of handled Erlangs x interval
  double agentMinutes = 0;    // sum of agents x interval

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
