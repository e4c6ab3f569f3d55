#pragma once

// The service-level chart of a contact centre from what the planner asked:
// the traffic, the handling time, the service-level target and optionally
// the other targets of staffing and the callers' patience (Erlang A; Erlang C
// without it), drawn over a range of agent counts. Every list may be the one
// that makes the cases (at most four: a service level and an ASA curve each).
// The first count meeting every target is staffing's own sizing. Pure.

#include <vector>

#include "plot/figure.h"
#include "plot/service_level_chart.h"
#include "staffing/staffing_request.h"

namespace zx::charts {

struct ServiceLevelRequest {
  // The traffic: the calls of an interval, or the offered Erlangs.
  std::vector<double> calls;
  std::vector<double> erlangs;
  std::vector<double> intervalMinutes = {30};
  std::vector<double> ahtSeconds;
  std::vector<staffing::ServiceLevelTarget> serviceLevels;
  // Further targets and the patience; empty when not asked for.
  std::vector<double> asaSeconds;
  std::vector<double> maxOccupancyPercent;
  std::vector<double> maxAbandonPercent;
  std::vector<double> patienceSeconds;
  double from = 0;  // the agents
  double to = 0;
  plot::ScaleChoice xScale = plot::ScaleChoice::kAuto;
  // Finite lines: the lines, the callers who call again, the blocking cap
  // (which sizes the lines without lines given).
  std::vector<double> lines = {};
  std::vector<double> redialPercent = {};
  std::vector<double> maxBlockingPercent = {};
};

// Throws std::invalid_argument with a sentence for the user for a request
// staffing refuses, a range of agents that holds nothing to draw (or starts
// below 0, or reaches beyond 1e9), two lists of several values, more than
// four cases, or a queue unstable at every count of the range.
plot::ServiceLevelChart BuildServiceLevelChart(const ServiceLevelRequest& request);

plot::Figure ServiceLevelFigureOf(const ServiceLevelRequest& request);

}  // namespace zx::charts
