#pragma once

// What a contact-centre planner asks of one interval: its traffic, the targets
// every answer must meet, the shrinkage, and optionally the callers' patience.
// With a patience the queue is Erlang A (callers hang up), without it Erlang C
// (nobody does). Percentages are given in percent, times in seconds.

#include <optional>

namespace zx::staffing {

struct ServiceLevelTarget {
  double percent = 0;  // at least this share of the offered calls, in percent,
  double seconds = 0;  // answered within this time
};

struct StaffingRequest {
  // The traffic: exactly one of the offered load and the calls offered in
  // one interval.
  std::optional<double> erlangs;
  std::optional<double> calls;
  double intervalMinutes = 30;
  double ahtSeconds = 0;  // the average handling time

  // The targets, any combination of them.
  std::optional<ServiceLevelTarget> serviceLevel;
  std::optional<double> asaSeconds;  // the average speed of answer, at most
  std::optional<double> maxOccupancyPercent;
  std::optional<double> maxAbandonPercent;  // only with a patience

  double shrinkagePercent = 0;            // the share of paid time off the phones
  std::optional<double> patienceSeconds;  // the mean time a caller waits before hanging up
  bool fractional = false;                // real agent counts (Erlang C only)
};

// Throws std::invalid_argument with a sentence for the user (lower case, no
// full stop) for a request outside the models: no traffic or both forms of it,
// a negative or infinite load or call count, a load of 10^15 Erlangs or more,
// an interval, handling time or patience not above 0, a service level outside
// (0 %, 100 %) or its time not above 0, an ASA not above 0, a maximum
// occupancy or abandonment outside (0 %, 100 %], an abandonment target without
// a patience, a shrinkage outside [0 %, 100 %), fractional agents with a
// patience.
void CheckRequest(const StaffingRequest& request);

// The offered load in Erlangs (calls x aht / interval for calls).
double OfferedLoad(const StaffingRequest& request);

// The calls offered in one interval (load x interval / aht for Erlangs).
double OfferedCalls(const StaffingRequest& request);

// The agents to schedule for `agents` on the phones: agents / (1 - shrinkage),
// rounded up to a whole agent unless fractional.
double ScheduledAgents(const StaffingRequest& request, double agents);

}  // namespace zx::staffing
