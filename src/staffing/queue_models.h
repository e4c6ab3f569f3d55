#pragma once

// The queue models of staffing, one row each: what a model is to every
// reader (staffing itself, the staff command, the service-level chart): its
// name and title, what selects it, what it measures, and its functions. A
// new model (finite lines with redials) is its engine file, its test and one
// row here. Pure.

#include <optional>
#include <span>
#include <string_view>

#include "staffing/queue_measures.h"
#include "staffing/staffing_request.h"

namespace zx::staffing {

struct QueueModel {
  std::string_view name;   // "erlang-a"
  std::string_view title;  // "Erlang A", in charts and messages
  // Whether the model is the one of a request: every row after the first
  // that holds for it is passed over, so the most particular comes first.
  bool (*selects)(const StaffingRequest& request);
  bool callersHangUp;     // it measures abandonment (abandon, abandoned_calls, mean_wait)
  bool fractionalAgents;  // it takes real agent counts
  // The measures of agents > 0 (whole unless fractionalAgents) on a load > 0;
  // nothing where the queue grows without end.
  std::optional<QueueMeasures> (*measures)(const StaffingRequest& request, const Targets& targets,
                                           double load, double agents);
  // The smallest count meeting every target, load > 0, at least one target.
  double (*agentsNeeded)(const StaffingRequest& request, const Targets& targets, double load);
};

// Every queue model, the most particular first.
std::span<const QueueModel> QueueModels();

// The model of a request: on finite lines M/M/N/K+M with a patience and
// M/M/N/K without; else Erlang A with a patience, Erlang C without.
const QueueModel& QueueModelOf(const StaffingRequest& request);

}  // namespace zx::staffing
