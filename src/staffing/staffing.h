#pragma once

// Staffing a contact centre, one interval at a time: the smallest number of
// agents on the phones that meets every target of a request, or what a given
// number achieves; with the agents to schedule for the shrinkage. Erlang C
// when nobody hangs up, Erlang A with the callers' patience, M/M/N/K(+M) on
// finite lines with redials (queue_models.h). Pure.

#include <optional>

#include "staffing/queue_measures.h"
#include "staffing/staffing_request.h"

namespace zx::staffing {

struct StaffingRow {
  double load = 0;             // the offered Erlangs
  double calls = 0;            // the calls offered in the interval
  double intervalMinutes = 0;  // the interval's length
  double agents = 0;           // on the phones: whole, or real with fractional agents
  double scheduled = 0;        // agents / (1 - shrinkage), whole unless fractional
  // Nothing for Erlang C with agents <= load: the queue grows without end, and
  // no service level, wait or occupancy describes it.
  std::optional<QueueMeasures> measures;
  bool meetsTargets = false;  // false for a queue that grows without end

  bool Unstable() const { return !measures; }
};

// The smallest agent count meeting every target of the request (at least one
// target is required): whole, or with fractional the real count of continuous
// Erlang C. At load 0 no agent is needed and nobody waits (service level 1,
// every wait and share 0). Throws std::invalid_argument with a sentence for
// the user for a request CheckRequest refuses, or without a target.
StaffingRow AgentsNeeded(const StaffingRequest& request);

// What `agents` achieve on the request's traffic, and whether that meets its
// targets (true without targets unless the queue grows without end). agents
// must be finite, at least 0 and at most engine::kMaxLoad, whole unless
// fractional (std::invalid_argument otherwise). With a patience and no agent
// every caller hangs up after their patience: service level 0, ASA 0 (nobody
// is answered), abandonment 1.
StaffingRow EvaluateAgents(const StaffingRequest& request, double agents);

}  // namespace zx::staffing
