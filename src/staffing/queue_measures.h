#pragma once

// What a staffed queue achieves, and the targets it is held to, as shares
// (0.8, not 80) and seconds.

#include <optional>

#include "staffing/staffing_request.h"

namespace zx::staffing {

// With callers who hang up (Erlang A) only.
struct Abandonment {
  double abandon = 0;         // the share of the offered callers who hang up
  double abandonedCalls = 0;  // their number in the interval
  double meanWait = 0;        // the mean wait of all callers, answered or not, seconds
};

struct QueueMeasures {
  std::optional<double> serviceLevel;  // answered within the target's time; with that target only
  double asa = 0;                      // the mean wait of the answered calls, seconds
  double occupancy = 0;                // the carried load over the agents
  double pWait = 0;                    // the share of callers who wait at all
  std::optional<Abandonment> abandonment;
};

struct Targets {
  std::optional<double> serviceLevel;  // at least, within answerSeconds
  double answerSeconds = 0;            // 0 without a service-level target
  std::optional<double> asaSeconds;    // at most
  std::optional<double> occupancy;     // at most
  std::optional<double> abandon;       // at most

  bool Any() const { return serviceLevel || asaSeconds || occupancy || abandon; }
};

// The targets of a checked request, as shares.
Targets TargetsOf(const StaffingRequest& request);

// Whether the measures meet every target; a value equal to its target meets it.
bool MeetsTargets(const QueueMeasures& measures, const Targets& targets);

}  // namespace zx::staffing
