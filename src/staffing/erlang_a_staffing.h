#pragma once

// Erlang A for staffing: the measures of an agent count and the smallest
// count meeting every target, on the engine's M/M/N+M queue. Whole agents
// only.

#include "staffing/queue_measures.h"

namespace zx::staffing {

// The measures of agents >= 1 offered load >= 0 Erlangs by callers of the
// given mean patience; the abandoned calls are left at 0 for the caller to
// count. Throws std::invalid_argument where the engine does.
QueueMeasures ErlangAMeasures(double load, int agents, double ahtSeconds, double patienceSeconds,
                              const Targets& targets);

// The smallest count >= 1 meeting every target. Every measure improves with
// each agent, so the answer is found by secant steps on how far the targets
// are missed (a log scale on which that is nearly linear in the count), from
// two counts around the load, then steps of 1, 2, 4... and halving the
// bracket: about 4 to 9 evaluations from tens to thousands of agents, a few
// more at a million. The probes leave out the ASA unless it is a target (its
// sum is the one cost that grows with the queue), and none goes beyond the
// engine's bound of agents unless the bound itself fails. Requires load > 0
// and at least one target.
int ErlangAAgentsNeeded(double load, double ahtSeconds, double patienceSeconds,
                        const Targets& targets);

}  // namespace zx::staffing
