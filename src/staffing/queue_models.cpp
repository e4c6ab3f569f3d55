/*
 * Picks the queue model for a request and gives all models one calling shape. A constant table
 * joins a selecting predicate to adapters that unpack the request for the model's own functions,
 * and QueueModelOf returns the first row whose predicate holds. The adapters rely on that
 * selection for the fields they dereference.
 */
#include "staffing/queue_models.h"

#include <array>
#include <stdexcept>

#include "staffing/erlang_a_staffing.h"
#include "staffing/erlang_c_staffing.h"
#include "staffing/finite_lines_staffing.h"

namespace zx::staffing {
namespace {

bool WithPatience(const StaffingRequest& request) { return request.patienceSeconds.has_value(); }

// Makes its row the catch-all, so that row has to stay last: rows after it would not be reached.
bool Always(const StaffingRequest& /*request*/) { return true; }

bool OnLinesWithPatience(const StaffingRequest& request) {
  return request.OnLines() && request.patienceSeconds.has_value();
}

bool OnLines(const StaffingRequest& request) { return request.OnLines(); }

// The optional is there for the shared signature. This model reports counts it cannot measure by
// throwing, not by returning nothing.
std::optional<QueueMeasures> FiniteLinesRow(const StaffingRequest& request, const Targets& targets,
                                            double load, double agents) {
  return FiniteLinesMeasures(request, targets, load, agents);
}

// Needs a patience, which WithPatience has established, and a whole count, as the cast drops a
// fraction.
std::optional<QueueMeasures> ErlangARow(const StaffingRequest& request, const Targets& targets,
                                        double load, double agents) {
  return ErlangAMeasures(load, static_cast<int>(agents), request.ahtSeconds,
                         *request.patienceSeconds, targets);
}

double ErlangASized(const StaffingRequest& request, const Targets& targets, double load) {
  return ErlangAAgentsNeeded(load, request.ahtSeconds, *request.patienceSeconds, targets);
}

std::optional<QueueMeasures> ErlangCRow(const StaffingRequest& request, const Targets& targets,
                                        double load, double agents) {
  return ErlangCMeasures(load, agents, request.ahtSeconds, targets);
}

double ErlangCSized(const StaffingRequest& request, const Targets& targets, double load) {
  return ErlangCAgentsNeeded(load, request.ahtSeconds, targets, request.fractional);
}

// The order decides: a request with lines and a patience satisfies all four predicates, and with
// Erlang A first its lines would be ignored. The two flags are callersHangUp and fractionalAgents.
constexpr std::array<QueueModel, 4> kModels = {{
    {"finite-lines-patience", "M/M/N/K+M", OnLinesWithPatience, true, false, FiniteLinesRow,
     FiniteLinesAgentsNeeded},
    {"finite-lines", "M/M/N/K", OnLines, false, false, FiniteLinesRow, FiniteLinesAgentsNeeded},
    {"erlang-a", "Erlang A", WithPatience, true, false, ErlangARow, ErlangASized},
    {"erlang-c", "Erlang C", Always, false, true, ErlangCRow, ErlangCSized},
}};

}  // namespace

std::span<const QueueModel> QueueModels() { return kModels; }

const QueueModel& QueueModelOf(const StaffingRequest& request) {
  for (const QueueModel& model : kModels) {
    if (model.selects(request)) return model;
  }
  // Not reached while the last row accepts every request; it guards against a change to the table.
  throw std::logic_error("no queue model selects the request");
}

}  // namespace zx::staffing
