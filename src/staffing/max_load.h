#pragma once

// The inverse question of staffing: how much traffic can these agents take?
// The largest load, and the most whole calls in an interval, at which every
// target of a request still holds. Every measure worsens as the load grows,
// so both are found by bracketing and bisection. Pure.

#include "staffing/staffing.h"
#include "staffing/staffing_request.h"

namespace zx::staffing {

struct LoadLimit {
  double maxLoad = 0;   // Erlangs: the largest double whose row meets every target
  double maxCalls = 0;  // whole calls in the interval, rounded down, that meet them
  StaffingRow row;      // what the agents achieve at maxCalls
};

// The request's traffic is ignored (its interval and handling time are
// used); it needs at least one target. agents as EvaluateAgents takes them.
// Throws std::invalid_argument with a sentence for the user for a request
// CheckRequest refuses once given a load, or without a target.
LoadLimit MaxLoad(StaffingRequest request, double agents);

}  // namespace zx::staffing
