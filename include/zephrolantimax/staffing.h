#pragma once

// Staffing a contact centre with the Zephrolantimax library, one interval at
// a time: the smallest number of agents on the phones that meets every
// target of a request, or what a given number achieves, with the agents to
// schedule for the shrinkage; and the total of a day of intervals. Erlang C
// when nobody hangs up, Erlang A when the callers' mean patience is given;
// on finite lines (trunk channels) M/M/N/K, with a patience M/M/N/K+M, with
// callers who call again after a busy signal or hanging up.
//
// Percentages are in percent (80, not 0.8), times in seconds, the interval
// in minutes; the results' shares are shares (0.838789806060434) and their
// times seconds, as the command line's csv writes them. Every function is
// pure and thread-safe.
//
//   zephrolantimax::StaffingRequest request;
//   request.calls = 300;
//   request.ahtSeconds = 240;
//   request.serviceLevels = {{.percent = 80, .seconds = 20}};
//   zephrolantimax::Staffing row = zephrolantimax::AgentsNeeded(request);  // 46 agents
//
// The request and the results are plain structs whose every member has a
// default: a later version may add members (more queue models) with defaults
// that keep today's meaning.

#include <optional>
#include <span>
#include <vector>

#include "zephrolantimax/errors.h"
#include "zephrolantimax/version.h"

namespace zephrolantimax {

// At least `percent` % of the offered calls answered within `seconds`.
struct ServiceLevelTarget {
  double percent = 0;
  double seconds = 0;
};

// What a service level counts when callers hang up (without a patience every
// basis is the same): answered within the time over
enum class ServiceLevelBasis {
  kOffered,                 // all offered callers
  kAnswered,                // the answered callers
  kExcludingShortAbandons,  // the offered less those who hung up within the short-abandon time
  kShortAbandonsMet,        // all offered, those who hung up within it counted as met
};

struct StaffingRequest {
  // The traffic: exactly one of the calls offered in one interval and the
  // offered load in Erlangs.
  std::optional<double> calls = std::nullopt;
  std::optional<double> erlangs = std::nullopt;
  double intervalMinutes = 30;
  double ahtSeconds = 0;  // the average handling time, required

  // The targets, any combination of them (a sizing needs one at least).
  // Every service level must hold; the first is the one the day's total is
  // counted against.
  std::vector<ServiceLevelTarget> serviceLevels;
  std::optional<double> asaSeconds = std::nullopt;  // the average speed of answer, at most
  std::optional<double> maxOccupancyPercent = std::nullopt;
  std::optional<double> maxAbandonPercent =
      std::nullopt;  // the callers who hang up, at most (with a patience)
  std::optional<double> maxWaitPercent = std::nullopt;  // the callers who wait at all, at most
  // On finite lines: the attempts blocked (every line busy), percent at
  // most; without lines each agent count takes the fewest lines meeting it.
  std::optional<double> maxBlockingPercent = std::nullopt;

  double shrinkagePercent = 0;                           // the share of paid time off the phones
  std::optional<double> patienceSeconds = std::nullopt;  // the callers' mean patience: Erlang A
  ServiceLevelBasis basis = ServiceLevelBasis::kOffered;
  // Callers who hang up within this time are short abandons; the first
  // service level's time unless given.
  std::optional<double> shortAbandonSeconds = std::nullopt;
  bool fractional = false;  // real agent counts: continuous Erlang C (no patience, no lines)

  // The trunk lines, each holding a call in service or waiting (whole, at
  // least the agents): an attempt that finds every line busy is blocked.
  // With lines or a blocking cap every share counts all attempts, blocked
  // ones included.
  std::optional<double> lines = std::nullopt;
  // On finite lines: the share of blocked and abandoned callers who call
  // again, percent (>= 0, < 100); the calls (or Erlangs) then count fresh
  // callers, not attempts.
  std::optional<double> redialPercent = std::nullopt;
};

// On finite lines only.
struct LineMeasures {
  double blocking = 0;      // the share of attempts that find every line busy
  double totalOffered = 0;  // the attempts' Erlangs, redials included (the load without them)
  double lostShare = 0;     // the share of fresh callers who finally give up
  double linesInUse = 0;    // the mean number of lines busy, in service or waiting
};

// With callers who hang up (a patience given) only.
struct Abandonment {
  double abandon = 0;         // the share of the offered callers who hang up
  double abandonedCalls = 0;  // their number in the interval
  double meanWait = 0;        // the mean wait of all callers, answered or not, seconds
  // The share who hang up within the short-abandon time; nothing where
  // there is no such time (no service level and no short-abandon time).
  std::optional<double> abandonedWithin = std::nullopt;
};

// What the agents of one interval achieve. Without measures the queue grows
// without end (Erlang C on no more agents than Erlangs): no service level,
// wait or occupancy describes it.
struct Staffing {
  double load = 0;       // the offered Erlangs
  double calls = 0;      // the calls offered in the interval
  double agents = 0;     // on the phones: whole, or real with fractional
  double scheduled = 0;  // agents / (1 - shrinkage), whole unless fractional
  // On finite lines: the lines given, or the fewest meeting the blocking cap.
  std::optional<double> lines = std::nullopt;
  bool meetsTargets = false;
  struct Measures {
    // Answered within each service level's time, in the request's order.
    std::vector<double> serviceLevels;
    double asa = 0;        // the mean wait of the answered calls, seconds
    double occupancy = 0;  // the carried load over the agents
    double pWait = 0;      // the share of callers who wait at all
    std::optional<Abandonment> abandonment = std::nullopt;
    std::optional<LineMeasures> lines = std::nullopt;  // on finite lines only
  };
  std::optional<Measures> measures = std::nullopt;

  bool Stable() const { return measures.has_value(); }
};

// The smallest agent count meeting every target of the request. Throws
// InvalidArgument naming the member as the command line's column does
// ("aht: 0 is refused: must be greater than 0"), or with a sentence on
// several members together (no traffic, no target, an abandonment cap
// without a patience, redials without lines, fractional agents on lines, a
// centre beyond the bound of 1e9 agents), or where no agent count meets
// every target on the lines given.
ZEPHROLANTIMAX_API Staffing AgentsNeeded(const StaffingRequest& request);

// What `agents` (whole unless fractional, at least 0, at most 1e9) achieve
// on the request's traffic, and whether that meets its targets (true
// without targets, unless the queue grows without end). Throws as
// AgentsNeeded does.
ZEPHROLANTIMAX_API Staffing EvaluateAgents(const StaffingRequest& request, double agents);

// The service level of the day's intervals held to one target.
struct TargetTotal {
  ServiceLevelTarget target;
  double calls = 0;                                   // offered in its stable intervals
  std::optional<double> serviceLevel = std::nullopt;  // nothing where none of them is stable
};

// The total of a day's intervals.
struct DayTotal {
  double calls = 0;       // offered over the day
  double agentHours = 0;  // scheduled agents x interval, in hours
  double peakAgents = 0;  // the most on the phones in one interval
  double peakScheduled = 0;
  int unstable = 0;  // the intervals with calls whose queue grows without end
  // The service level per distinct first target, in the order first met.
  std::vector<TargetTotal> serviceLevels;
  // The day's service level weighted by the calls; nothing when an interval
  // with calls has no target or an unstable queue, or the day no calls.
  std::optional<double> serviceLevel = std::nullopt;
  std::optional<double> asa = std::nullopt;        // of the answered calls of the stable intervals
  std::optional<double> occupancy = std::nullopt;  // handled workload over agent time
  std::optional<double> abandonedCalls =
      std::nullopt;  // nothing unless some interval has a patience
};

// The total of the intervals' answers (rows[i] the answer to requests[i], as
// AgentsNeeded or EvaluateAgents gave it). Throws InvalidArgument for spans
// of unequal lengths.
ZEPHROLANTIMAX_API DayTotal TotalOfDay(std::span<const StaffingRequest> requests,
                                       std::span<const Staffing> rows);

}  // namespace zephrolantimax
