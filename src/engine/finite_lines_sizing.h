#pragma once

// Sizing a contact centre on finite lines (finite_lines.h): for each agent
// count the fewest lines whose blocking meets a cap, and the fewest agents
// that, with their fewest lines (or on the lines given), meet every target.
//
// Neither blocking nor service level need be monotone in the agents on fixed
// lines: when callers hang up sooner than they are served, a waiting call
// holds a line for less time than one in service, so more agents on the same
// lines can raise the blocking (40 E, 240 s handling, 120 s patience, 50
// lines: 0.700 % at 40 agents, 1.869 % at 50). So the agents are found by a
// scan upwards from a count below which no target can hold (the carried load
// is at most N, so N >= A0 x the share that must be answered), never by
// bisection.

#include <optional>

#include "engine/finite_lines.h"

namespace zx::engine {

// What the service level counts answered within the answer time over.
enum class ServiceLevelBasis {
  kOffered,                 // every attempt, blocked and abandoned ones included
  kAnswered,                // the answered attempts
  kExcludingShortAbandons,  // the attempts less those who hung up within the short-abandon time
  kShortAbandonsMet,        // every attempt, those who hung up within it counted as met
};

// The targets; each one given is met when the value is at most (at least,
// for the service level) the target: a value equal to its target meets it.
struct FiniteLinesTargets {
  std::optional<double> serviceLevel;  // the share answered within answerTime, in (0, 1)
  double answerTime = 0;               // in the unit of aht
  ServiceLevelBasis basis = ServiceLevelBasis::kOffered;
  std::optional<double> shortAbandonTime;  // in the unit of aht; answerTime unless given
  std::optional<double> maxAsa;            // in the unit of aht
  std::optional<double> maxOccupancy;      // a share
  std::optional<double> maxAbandon;        // a share of the attempts
  std::optional<double> maxBlocking;       // a share of the attempts; sizes the lines
};

struct FiniteLinesSizing {
  int agents = 0;
  int lines = 0;
  FiniteLinesResult result;  // at the answer time of the targets
};

// Whether a result meets every target given.
bool MeetsTargets(const FiniteLinesResult& result, const FiniteLinesTargets& targets);

// The fewest agents meeting every target with their fewest lines for
// targets.maxBlocking, or, where centre.lines > 0, on those lines (the
// blocking then a target like the others); centre.agents is not read.
// Requires a load above 0, the rest of the centre as FiniteLines does, at
// least one target, targets in range (service level and blocking in
// [kSmallestProbability, 1), occupancy and abandonment in (0, 1], ASA >= 0)
// and, without lines, a blocking cap (std::invalid_argument otherwise).
// Throws std::invalid_argument "no agent count meets every target on 50
// lines" when none up to the lines given does, and likewise where no count up
// to kMaxLoad does.
FiniteLinesSizing SizeFiniteLines(const FiniteLinesCentre& centre,
                                  const FiniteLinesTargets& targets);

}  // namespace zx::engine
