/*
 * Guards a staffing request and converts between its two forms of traffic. CheckRequest has to run
 * before the conversions: they read whichever of load and calls is set, and divide by the interval
 * or the handling time. The first rule broken decides the message, so the order of the checks is
 * visible to the user.
 */
#include "staffing/staffing_request.h"

#include <cmath>
#include <stdexcept>

namespace zx::staffing {
namespace {

// NaN fails the first comparison and infinity the second.
bool FinitePositive(double value) { return value > 0 && std::isfinite(value); }

void Require(bool holds, const char* message) {
  if (!holds) throw std::invalid_argument(message);
}

}  // namespace

void CheckRequest(const StaffingRequest& request) {
  // The two checks together leave exactly one form of traffic, which the conversions below rely on
  // when they read the other optional without asking.
  Require(request.erlangs || request.calls,
          "give the traffic: the calls of an interval or the offered Erlangs");
  Require(!(request.erlangs && request.calls), "give the traffic as calls or as Erlangs, not both");
  if (request.erlangs) {
    Require(*request.erlangs >= 0 && std::isfinite(*request.erlangs),
            "the offered load must be a finite number of Erlangs, at least 0");
  }
  if (request.calls) {
    Require(*request.calls >= 0 && std::isfinite(*request.calls),
            "the number of calls must be finite and at least 0");
  }
  // Interval and handling time come before the load limit, since computing the load and the calls
  // divides by them. The limit also covers finite inputs whose quotient overflows.
  Require(FinitePositive(request.intervalMinutes), "the interval must be longer than 0 minutes");
  Require(FinitePositive(request.ahtSeconds), "the handling time must be above 0 seconds");
  // Whole agent counts above the load stay exact doubles.
  Require(OfferedLoad(request) < 1e15 && std::isfinite(OfferedCalls(request)),
          "the offered load must stay below 10^15 Erlangs");
  if (request.serviceLevel) {
    const double percent = request.serviceLevel->percent;
    Require(percent > 0 && percent < 100,
            "the service level must lie above 0 % and below 100 % (no number of agents answers "
            "every call within a time)");
    Require(FinitePositive(request.serviceLevel->seconds),
            "the service level time must be above 0 seconds (PERCENT/SECONDS, as in 80/20)");
  }
  if (request.asaSeconds) {
    Require(FinitePositive(*request.asaSeconds), "the ASA target must be above 0 seconds");
  }
  if (request.maxOccupancyPercent) {
    const double percent = *request.maxOccupancyPercent;
    Require(percent > 0 && percent <= 100,
            "the maximum occupancy must be above 0 % and at most 100 %");
  }
  if (request.maxAbandonPercent) {
    Require(request.patienceSeconds.has_value(),
            "a maximum abandonment needs the callers' patience (without it nobody hangs up)");
    const double percent = *request.maxAbandonPercent;
    Require(percent > 0 && percent <= 100,
            "the maximum abandonment must be above 0 % and at most 100 %");
  }
  // Staying below 100 keeps the divisor in ScheduledAgents above 0.
  Require(request.shrinkagePercent >= 0 && request.shrinkagePercent < 100,
          "the shrinkage must be at least 0 % and below 100 %");
  if (request.patienceSeconds) {
    Require(FinitePositive(*request.patienceSeconds), "the patience must be above 0 seconds");
    Require(!request.fractional,
            "fractional agents are Erlang C only; callers who hang up take whole agents");
  }
}

double OfferedLoad(const StaffingRequest& request) {
  if (request.erlangs) return *request.erlangs;
  // Minutes become seconds to match the handling time: 300 * 240 / (30 * 60) = 40 Erlangs.
  return *request.calls * request.ahtSeconds / (request.intervalMinutes * 60);
}

double OfferedCalls(const StaffingRequest& request) {
  if (request.calls) return *request.calls;
  // The inverse of OfferedLoad: 40 * 30 * 60 / 240 = 300 calls.
  return *request.erlangs * request.intervalMinutes * 60 / request.ahtSeconds;
}

double ScheduledAgents(const StaffingRequest& request, double agents) {
  // In percent, so that whole numbers stay exact: 7 agents at 30 % are 10.
  const double scheduled = agents * 100 / (100 - request.shrinkagePercent);
  // 46 agents at 30 % give 4600 / 70 = 65.7, hence 66 whole agents, or 65.7 kept as it is when
  // fractional.
  return request.fractional ? scheduled : std::ceil(scheduled);
}

}  // namespace zx::staffing
