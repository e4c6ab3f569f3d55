#pragma once

// What a staffed queue achieves, and the targets it is held to, as shares
// (0.8, not 80) and seconds.

#include <optional>
#include <utility>
#include <vector>

#include "staffing/exact_decimal.h"
#include "staffing/staffing_request.h"

namespace zx::staffing {

// With callers who hang up (Erlang A) only.
struct Abandonment {
  double abandon = 0;         // the share of the offered callers who hang up
  double abandonedCalls = 0;  // their number in the interval
  double meanWait = 0;        // the mean wait of all callers, answered or not, seconds
  // The share of the offered callers who hang up within the short-abandon
  // time; nothing where there is no such time (no service level, no
  // --short-abandon).
  std::optional<double> abandonedWithin;
};

// On finite lines only.
struct LineMeasures {
  double lines = 0;         // the lines: given, or the fewest meeting the blocking target
  double blocking = 0;      // the share of attempts that find every line busy
  double totalOffered = 0;  // the attempts' Erlangs, redials included
  double lostShare = 0;     // the share of fresh callers who finally give up
  double linesInUse = 0;    // the mean number of lines busy, in service or waiting
};

struct QueueMeasures {
  std::optional<double> serviceLevel;  // answered within the target's time; with that target only
  std::vector<double> moreServiceLevels;  // within the further targets' times, in their order
  double asa = 0;                         // the mean wait of the answered calls, seconds
  double occupancy = 0;                   // the carried load over the agents
  double pWait = 0;                       // the share of callers who wait at all
  std::optional<Abandonment> abandonment;
  std::optional<LineMeasures> lines;
};

// The offered load as typed: Erlangs, or calls x aht / (interval x 60).
struct TypedLoad {
  std::optional<double> erlangs;
  double calls = 0;
  double ahtSeconds = 0;
  double intervalMinutes = 0;

  // Its value in exact decimal arithmetic (exact_decimal.h).
  Rational Exact() const;
};

struct Targets {
  std::optional<double> serviceLevel;  // at least, within answerSeconds
  double answerSeconds = 0;            // 0 without a service-level target
  // Further service levels, each {at least, within seconds}.
  std::vector<std::pair<double, double>> moreServiceLevels;
  std::optional<double> asaSeconds;  // at most
  std::optional<double> occupancy;   // at most
  std::optional<double> abandon;     // at most
  std::optional<double> pWait;       // at most: the callers who wait at all
  std::optional<double> blocking;    // at most: the attempts blocked, on finite lines
  ServiceLevelBasis basis = ServiceLevelBasis::kOffered;
  std::optional<double> shortAbandonSeconds;  // the short-abandon time, where there is one
  // The occupancy cap in percent and the load, as typed: where A / N meets
  // the cap within the rounding, exact decimal arithmetic settles it.
  std::optional<double> occupancyPercent;
  TypedLoad load;

  bool Any() const {
    return serviceLevel || asaSeconds || occupancy || abandon || pWait || blocking;
  }
};

// The targets of a checked request, as shares.
Targets TargetsOf(const StaffingRequest& request);

// Whether the measures of `agents` meet every target; a value equal to its
// target meets it. Erlang C's occupancy A / N is compared with the cap
// exactly, on the load and cap as typed.
bool MeetsTargets(const QueueMeasures& measures, const Targets& targets, double agents);

// The smallest whole count whose A / N is at most the occupancy cap, exactly;
// throws std::invalid_argument beyond the engine's bound of agents.
double OccupancyAgents(const Targets& targets, double load);

// Throws std::invalid_argument where a sizing needs more agents than the
// engine's bound (engine::kMaxLoad).
void RequireAgentsWithinBound(double agents);

}  // namespace zx::staffing
