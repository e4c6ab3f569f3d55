/*
 * Refuses a staffing request that lies outside the queue models, and does the conversions around
 * them: calls to Erlangs and back, agents on the phones to agents to schedule. The conversions
 * check nothing themselves: they read whichever traffic field is set and divide by the interval,
 * the handling time or the share on the phones. A request must therefore pass CheckRequest before
 * its results mean anything. CheckRequest itself calls the two traffic conversions once the fields
 * they use have been checked.
 */
#include "staffing/staffing_request.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/arguments.h"
#include "staffing/exact_decimal.h"

namespace zx::staffing {
namespace {

// NaN fails the first comparison, so it is refused along with zero, negative numbers and infinity.
bool FinitePositive(double value) { return value > 0 && std::isfinite(value); }

void Require(bool holds, const char* message) {
  if (!holds) throw std::invalid_argument(message);
}

// Some parts view temporary strings such as BoundText's result. These live until the end of the
// calling expression, so the text must be copied here and the views not kept.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

void RequirePercentNotShare(double percent) {
  const std::string problem = ShareGivenAsPercent(percent);
  if (!problem.empty()) throw std::invalid_argument(problem);
}

// Where whole scheduled counts lie further than this share from a whole
// number, the rounding of the quotient cannot move them across it.
constexpr double kRoundingShare = 1e-12;

}  // namespace

// The order of the checks matters. Each optional is tested before it is read, and the first broken
// rule decides the message the user sees. A field that several rules cover is reported by the
// earliest one.
void CheckRequest(const StaffingRequest& request) {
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
  Require(FinitePositive(request.intervalMinutes), "the interval must be longer than 0 minutes");
  Require(FinitePositive(request.ahtSeconds), "the handling time must be above 0 seconds");
  // Needs exactly one form of traffic and an interval above 0, both settled above. The product of
  // calls and handling time can still overflow to infinity, or give NaN over an infinite interval;
  // the negated comparison refuses both, where load > kMaxLoad would let NaN through.
  const double load = OfferedLoad(request);
  if (!(load <= engine::kMaxLoad)) {
    throw std::invalid_argument(
        Joined({"the offered load of ", ShortestText(load), " Erlangs is above the bound of ",
                BoundText(), " Erlangs"}));
  }
  // A load within the bound can still give infinite calls when the handling time is tiny: 1 E for
  // 30 minutes at 1e-306 s would be 1.8e309 calls.
  if (!std::isfinite(OfferedCalls(request))) {
    throw std::invalid_argument(Joined(
        {"the calls of ", ShortestText(load), " Erlangs of ", ShortestText(request.ahtSeconds),
         " s each in ", ShortestText(request.intervalMinutes),
         " minutes are beyond the range of numbers (more than 1e308)"}));
  }
  Require(request.moreServiceLevels.empty() || request.serviceLevel,
          "further service-level targets need a first one");
  // Index 0 is the first target and index i is moreServiceLevels[i - 1], so the joined targets
  // obey the same rules. Without a first target the loop does not run.
  for (std::size_t i = 0; i < 1 + request.moreServiceLevels.size() && request.serviceLevel; ++i) {
    const ServiceLevelTarget& target =
        i == 0 ? *request.serviceLevel : request.moreServiceLevels[i - 1];
    const double percent = target.percent;
    Require(percent > 0 && percent < 100,
            "the service level must lie above 0 % and below 100 % (no number of agents answers "
            "every call within a time)");
    RequirePercentNotShare(percent);
    Require(FinitePositive(target.seconds),
            "the service level time must be above 0 seconds (PERCENT/SECONDS, as in 80/20)");
    if (!std::isfinite(target.seconds / request.ahtSeconds)) {
      throw std::invalid_argument(Joined(
          {"the service level time of ", ShortestText(target.seconds),
           " s is more than 1e308 handling times of ", ShortestText(request.ahtSeconds), " s"}));
    }
  }
  if (request.asaSeconds) {
    Require(FinitePositive(*request.asaSeconds), "the ASA target must be above 0 seconds");
  }
  if (request.maxOccupancyPercent) {
    const double percent = *request.maxOccupancyPercent;
    Require(percent > 0 && percent <= 100,
            "the maximum occupancy must be above 0 % and at most 100 %");
    RequirePercentNotShare(percent);
  }
  if (request.maxAbandonPercent) {
    Require(request.patienceSeconds.has_value(),
            "a maximum abandonment needs the callers' patience (without it nobody hangs up)");
    const double percent = *request.maxAbandonPercent;
    Require(percent > 0 && percent <= 100,
            "the maximum abandonment must be above 0 % and at most 100 %");
  }
  if (request.shortAbandonSeconds) {
    Require(*request.shortAbandonSeconds >= 0 && std::isfinite(*request.shortAbandonSeconds),
            "the short-abandon time must be finite and at least 0 seconds");
  }
  if (request.maxWaitPercent) {
    const double percent = *request.maxWaitPercent;
    Require(percent > 0 && percent <= 100,
            "the maximum share of callers who wait must be above 0 % and at most 100 %");
  }
  Require(request.shrinkagePercent >= 0 && request.shrinkagePercent < 100,
          "the shrinkage must be at least 0 % and below 100 %");
  if (request.lines) {
    const double lines = *request.lines;
    // The comparisons come before the whole-number test and turn away NaN and infinity; infinity
    // would pass the floor comparison.
    if (!(lines >= 1 && lines <= engine::kMaxLoad && std::floor(lines) == lines)) {
      throw std::invalid_argument(
          Joined({"the lines must be a whole number, at least 1 and at most ", BoundText()}));
    }
  }
  if (request.maxBlockingPercent) {
    const double percent = *request.maxBlockingPercent;
    Require(percent > 0 && percent < 100, "the maximum blocking must be above 0 % and below 100 %");
  }
  Require(request.redialPercent >= 0 && request.redialPercent < 100,
          "the share of callers who call again must be at least 0 % and below 100 %");
  Require(request.redialPercent == 0 || request.OnLines(),
          "redials are of blocked and abandoned callers on finite lines: give the lines or a "
          "maximum blocking");
  Require(!(request.fractional && request.OnLines()),
          "fractional agents are Erlang C only; finite lines take whole agents");
  if (request.patienceSeconds) {
    Require(FinitePositive(*request.patienceSeconds), "the patience must be above 0 seconds");
    Require(!request.fractional,
            "fractional agents are Erlang C only; callers who hang up take whole agents");
  }
}

double OfferedLoad(const StaffingRequest& request) {
  if (request.erlangs) return *request.erlangs;
  // The interval is turned into seconds: 300 calls of 240 s in 30 minutes are 72000 / 1800 = 40 E.
  return *request.calls * request.ahtSeconds / (request.intervalMinutes * 60);
}

double OfferedCalls(const StaffingRequest& request) {
  if (request.calls) return *request.calls;
  return *request.erlangs * request.intervalMinutes * 60 / request.ahtSeconds;
}

std::string ShareGivenAsPercent(double percent) {
  if (!(percent > 0 && percent < 1)) return {};
  const std::string asPercent = ShortestText(percent * 100);
  return Joined(
      {ShortestText(percent), " looks like a share: give ", asPercent, " for ", asPercent, " %"});
}

std::string BoundText() {
  // The bound is a power of ten: "1e9".
  const double exponent = std::round(std::log10(engine::kMaxLoad));
  // The short form is used only if the power gives back the bound exactly, so a bound that is no
  // power of ten is printed in full and not rounded to one.
  if (std::pow(10.0, exponent) == engine::kMaxLoad) {
    return "1e" + std::to_string(static_cast<int>(exponent));
  }
  return ShortestText(engine::kMaxLoad);
}

double ScheduledAgents(const StaffingRequest& request, double agents) {
  // In percent, so that whole numbers stay exact: 7 agents at 30 % are 10.
  const double scheduled = agents * 100 / (100 - request.shrinkagePercent);
  if (request.fractional) return scheduled;
  // A quotient that is whole in decimals (112 / 0.896 = 125) may round to
  // either side of it: exact decimal arithmetic on the shrinkage as typed.
  const double nearest = std::round(scheduled);
  // 46 agents at 30 % give 65.71, far from a whole number, so the plain ceiling 66 is right. Only
  // a quotient next to a whole number, such as 112 * 100 / 89.6, takes the slower exact route.
  // Zero agents take it too, since a gap of 0 is not above 0.
  if (std::fabs(scheduled - nearest) > kRoundingShare * scheduled) return std::ceil(scheduled);
  return CeilingOf(Rational(agents) * 100 / (100 - TypedValue(request.shrinkagePercent)));
}

}  // namespace zx::staffing
