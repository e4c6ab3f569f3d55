#pragma once

// Erlang C for staffing: the measures of an agent count and the smallest count
// meeting every target, whole or real, on the engine's Erlang B for real
// server counts. C(N, A) = N B / (N - A (1 - B)), the service level
// 1 - C e^-(N - A) T / AHT, the ASA C AHT / (N - A), the occupancy A / N.

#include <optional>

#include "staffing/queue_measures.h"

namespace zx::staffing {

// The measures of `agents` (whole or real) offered load > 0 Erlangs; nothing
// when agents <= load, where the queue grows without end.
std::optional<QueueMeasures> ErlangCMeasures(double load, double agents, double ahtSeconds,
                                             const Targets& targets);

// The smallest whole count meeting every target, or with fractional the real
// count where the last target to be met is met exactly (its measure then
// equals the target within the last bits, on the side that meets it).
// Requires load > 0 and at least one target.
double ErlangCAgentsNeeded(double load, double ahtSeconds, const Targets& targets, bool fractional);

}  // namespace zx::staffing
