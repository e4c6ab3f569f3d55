#include "staffing/max_load.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/arguments.h"
#include "staffing/queue_measures.h"

namespace zx::staffing {
namespace {

// The largest x in [low, high] with meets(x), meets(low) true and
// meets(high) false: bisection to neighbouring doubles.
template <class Meets>
double LargestMeeting(double low, double high, Meets meets) {
  const double above = std::numeric_limits<double>::infinity();
  while (std::nextafter(low, above) < high) {
    // The middle in value, or in the binade while low is far below high.
    double middle = low > 0 && high / low < 4 ? low + (high - low) / 2 : std::sqrt(low * high);
    if (!(middle > low && middle < high)) middle = low + (high - low) / 2;
    if (!(middle > low && middle < high)) break;
    (meets(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace

LoadLimit MaxLoad(StaffingRequest request, double agents) {
  request.calls.reset();
  request.erlangs = 0;
  CheckRequest(request);
  if (!TargetsOf(request).Any()) {
    throw std::invalid_argument(
        "give at least one target: the largest load is the one where a target stops holding");
  }
  auto rowAt = [&](double load) {
    StaffingRequest at = request;
    at.erlangs = load;
    return EvaluateAgents(at, agents);
  };
  auto meets = [&](double load) { return rowAt(load).meetsTargets; };
  LoadLimit limit;
  if (!meets(std::numeric_limits<double>::denorm_min())) {
    limit.row = rowAt(0);
    return limit;  // not even the least traffic: 0 calls, 0 Erlangs
  }
  // Erlang C meets nothing from the agents on; Erlang A may take more
  // Erlangs than agents, up to the bound of loads.
  double high = request.patienceSeconds ? std::max(1.0, agents) : agents;
  double low = std::numeric_limits<double>::denorm_min();
  while (high < engine::kMaxLoad && meets(high)) {
    low = high;
    high = std::min(engine::kMaxLoad, 2 * high);
  }
  limit.maxLoad = meets(high) ? high : LargestMeeting(low, high, meets);
  // The whole calls of that load, checked on the calls themselves.
  const double perErlang = request.intervalMinutes * 60 / request.ahtSeconds;
  double calls = std::floor(limit.maxLoad * perErlang);
  auto callsMeet = [&](double n) {
    StaffingRequest at = request;
    at.erlangs.reset();
    at.calls = n;
    return EvaluateAgents(at, agents).meetsTargets;
  };
  while (calls > 0 && !callsMeet(calls)) --calls;
  while ((calls + 1) / perErlang <= engine::kMaxLoad && callsMeet(calls + 1)) ++calls;
  limit.maxCalls = calls;
  StaffingRequest at = request;
  at.erlangs.reset();
  at.calls = calls;
  limit.row = EvaluateAgents(at, agents);
  return limit;
}

}  // namespace zx::staffing
