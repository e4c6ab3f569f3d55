#pragma once

// What a contact-centre planner asks of one interval: its traffic, the targets
// every answer must meet, the shrinkage, and optionally the callers' patience
// and the centre's lines. With a patience the queue is Erlang A (callers hang
// up), without it Erlang C (nobody does); on finite lines M/M/N/K+M and
// M/M/N/K. Percentages are given in percent, times in seconds.

#include <optional>
#include <string>
#include <vector>

namespace zx::staffing {

// What a service level counts under Erlang A, where callers hang up (without
// a patience every basis is the same): answered within T over
enum class ServiceLevelBasis {
  kOffered,                 // all offered callers
  kAnswered,                // the answered callers
  kExcludingShortAbandons,  // the offered less those who hung up within the short-abandon time
  kShortAbandonsMet,        // all offered, those who hung up within it counted as met
};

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
  // Further service-level targets that must hold as well (80/20+95/60).
  std::vector<ServiceLevelTarget> moreServiceLevels;
  std::optional<double> asaSeconds;  // the average speed of answer, at most
  std::optional<double> maxOccupancyPercent;
  std::optional<double> maxAbandonPercent;  // only with a patience
  std::optional<double> maxWaitPercent;     // the callers who wait at all, at most

  double shrinkagePercent = 0;            // the share of paid time off the phones
  std::optional<double> patienceSeconds;  // the mean time a caller waits before hanging up
  ServiceLevelBasis basis = ServiceLevelBasis::kOffered;
  // The time within which a caller who hangs up counts as a short abandon;
  // the first service level's time unless given.
  std::optional<double> shortAbandonSeconds;
  bool fractional = false;  // real agent counts (Erlang C only)

  // Finite lines (trunk channels), each holding a call in service or
  // waiting; an attempt that finds every line busy is blocked. With lines,
  // or a blocking target that sizes them, the queue is M/M/N/K (+M with a
  // patience), and every share counts all attempts, blocked ones included.
  std::optional<double> lines;               // whole, at least the agents
  std::optional<double> maxBlockingPercent;  // target: attempts blocked, percent at most
  // The share of blocked and abandoned callers who call again, in percent;
  // the calls (or Erlangs) then count fresh callers, not attempts.
  double redialPercent = 0;

  // Whether the request is on finite lines.
  bool OnLines() const { return lines.has_value() || maxBlockingPercent.has_value(); }
};

// Throws std::invalid_argument with a sentence for the user (lower case, no
// full stop) for a request outside the models: no traffic or both forms of it,
// a negative or infinite load or call count, a load above the engine's bound
// (engine::kMaxLoad), calls beyond the range of doubles, an interval, handling
// time or patience not above 0, a service level outside [1 %, 100 %) (below 1
// % a share given for a percent) or its time not above 0 or beyond 1e308
// handling times, an ASA not above 0, lines that are not whole or not in
// [1, 1e9], a maximum blocking outside (0 %, 100 %), redials outside
// [0 %, 100 %) or without lines, fractional agents on lines, a maximum
// occupancy outside [1 %, 100 %], an abandonment outside (0 %, 100 %], an abandonment target
// without a patience, a shrinkage outside [0 %, 100 %), fractional agents with a patience.
void CheckRequest(const StaffingRequest& request);

// Why a percent below 1 is taken for a share given in its place ("0.8 looks
// like a share: give 80 for 80 %"), for targets that no planner sets below
// 1 % (a service level, a maximum occupancy); the empty text otherwise.
std::string ShareGivenAsPercent(double percent);

// The engine's bound of loads and agents (engine::kMaxLoad) in messages: "1e9".
std::string BoundText();

// The offered load in Erlangs (calls x aht / interval for calls).
double OfferedLoad(const StaffingRequest& request);

// The calls offered in one interval (load x interval / aht for Erlangs).
double OfferedCalls(const StaffingRequest& request);

// The agents to schedule for `agents` on the phones: agents / (1 - shrinkage),
// rounded up to a whole agent unless fractional.
double ScheduledAgents(const StaffingRequest& request, double agents);

}  // namespace zx::staffing
