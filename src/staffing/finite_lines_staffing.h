#pragma once

// Finite lines for staffing: the measures of an agent count on the lines of a
// request (given, or the fewest meeting its blocking target), and the fewest
// agents meeting every target, on the engine's M/M/N/K(+M) queue with
// redials (engine/finite_lines.h). Whole agents only; every share is over all
// attempts, blocked ones included.

#include <optional>

#include "staffing/queue_measures.h"
#include "staffing/staffing_request.h"

namespace zx::staffing {

// The measures of agents >= 1 on a load >= 0 of fresh callers; the abandoned
// calls are left at 0 for the caller to count. Throws std::invalid_argument
// with a sentence for the user for fewer lines than agents, no agent, or no
// count of lines up to the engine's bound that meets the blocking target.
QueueMeasures FiniteLinesMeasures(const StaffingRequest& request, const Targets& targets,
                                  double load, double agents);

// The fewest agents meeting every target: with the request's lines, or each
// count with its fewest lines for the blocking target. Neither measure need
// be monotone in the agents on fixed lines, so the counts are scanned upwards
// (engine/finite_lines_sizing.h), never bisected. Throws
// std::invalid_argument "no agent count meets every target on 50 lines" when
// none up to the lines does. Requires load > 0 and at least one target.
double FiniteLinesAgentsNeeded(const StaffingRequest& request, const Targets& targets, double load);

}  // namespace zx::staffing
