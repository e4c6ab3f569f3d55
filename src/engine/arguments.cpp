/*
 * Checks numeric arguments before a calculation uses them, in two styles that keep no state and
 * never clamp a value. The refusal functions return a fragment beginning "must be", which needs
 * the argument's name in front, and an empty string means accepted. The Require functions return
 * silently or throw a complete sentence. Two of them, for thresholds and sources, take their range
 * from the matching refusal function, so a change there moves both.
 */
#include "engine/arguments.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "text/number_text.h"

namespace zx::engine {

namespace {

// Exclusive upper bound in percent units; RequireRetry checks the same range as a fraction, so 50
// here is 0.5 there.
constexpr double kPercent = 100;

// The sentence of a server count's range: "the number of servers must be
// above 0 and at most 1e9".
std::string ServersBetween(const char* lowest) {
  return std::string("the number of servers must be ") + lowest + " and at most " +
         BoundText(kMaxLoad);
}

// The finiteness test is needed because floor of infinity equals infinity, which would otherwise
// count as whole.
bool IsWhole(double value) { return std::isfinite(value) && std::floor(value) == value; }

}  // namespace

std::string BoundText(double bound) {
  // For 1e9 the logarithm rounds to 9 and 10^9 equals the bound, giving "1e9". For 2e9 it also
  // rounds to 9, but 10^9 differs, so the number is written out. A bound of 1 has exponent 0 and
  // is written out too.
  const double exponent = std::round(std::log10(bound));
  if (bound > 0 && exponent >= 1 && std::pow(10.0, exponent) == bound) {
    return "1e" + std::to_string(static_cast<int>(exponent));
  }
  return RoundTripText(bound);
}

std::string SourcesRefusal(double sources) {
  // No finiteness test is needed: the upper bound already excludes infinity.
  if (sources >= 1 && sources <= kMaxSources && std::floor(sources) == sources) return {};
  return "must be a whole number of sources, from 1 to " + BoundText(kMaxSources);
}

std::string RetryPercentRefusal(double percent) {
  if (percent >= 0 && percent < kPercent) return {};
  return "must be at least 0 and less than 100";
}

std::string ThresholdRefusal(double t) {
  // Infinity passes the first comparison, so it has to be excluded separately.
  if (t >= 0 && std::isfinite(t)) return {};
  return "must be a finite number of holding times, at least 0";
}

std::string ProbabilityRefusal(double value) {
  if (value > 0 && value < 1) return {};
  return "must be greater than 0 and less than 1";
}

std::string LoadRefusal(double value) {
  if (value > 0 && value <= kMaxLoad) return {};
  return "must be greater than 0 and at most " + BoundText(kMaxLoad);
}

std::string CountRefusal(double value) {
  if (value >= 0 && value <= kMaxLoad) return {};
  return "must be at least 0 and at most " + BoundText(kMaxLoad);
}

std::string PositiveCountRefusal(double value) {
  if (value > 0 && value <= kMaxLoad) return {};
  return "must be greater than 0 and at most " + BoundText(kMaxLoad);
}

std::string WholeCountRefusal(double value) {
  if (IsWhole(value) && value >= 0 && value <= kMaxLoad) return {};
  return "must be a whole number of circuits from 0 to " + BoundText(kMaxLoad);
}

std::string WholePositiveCountRefusal(double value) {
  if (IsWhole(value) && value >= 1 && value <= kMaxLoad) return {};
  return "must be a whole number of circuits from 1 to " + BoundText(kMaxLoad);
}

void RequireLoad(double load) {
  // The accepted range is negated as a whole because comparisons with NaN are false: written as
  // load < 0 || load > kMaxLoad, the test would let NaN through.
  if (!(load >= 0 && load <= kMaxLoad))
    throw std::invalid_argument("the offered load must be at least 0 and at most " +
                                BoundText(kMaxLoad) + " Erlangs");
}

void RequirePositiveLoad(double load) {
  if (!(load > 0 && load <= kMaxLoad))
    throw std::invalid_argument("the offered load must be above 0 and at most " +
                                BoundText(kMaxLoad) + " Erlangs");
}

void RequireServers(double servers) {
  // Unlike RequireBoundedServers, this sets no upper limit, so 2e9 servers pass.
  if (!(servers >= 0 && std::isfinite(servers)))
    throw std::invalid_argument("the number of servers must be a finite number, at least 0");
}

void RequirePositiveServers(double servers) {
  if (!(servers > 0 && servers <= kMaxLoad)) throw std::invalid_argument(ServersBetween("above 0"));
}

void RequireBoundedServers(double servers) {
  if (!(servers >= 0 && servers <= kMaxLoad))
    throw std::invalid_argument(ServersBetween("at least 0"));
}

void RequireProbability(double gos, const char* what) {
  // The lower limit is inclusive and stricter than ProbabilityRefusal's: 1e-310 is accepted there
  // but throws here.
  if (!(gos >= kSmallestProbability && gos < 1))
    throw std::invalid_argument(std::string("the ") + what +
                                " must lie between 0 and 1 (at least 1e-300)");
}

void RequireThreshold(double t) {
  if (!ThresholdRefusal(t).empty())
    throw std::invalid_argument(
        "the delay threshold must be a finite number of holding times, at least 0");
}

void RequireRetry(double retry) {
  if (!(retry >= 0 && retry < 1))
    throw std::invalid_argument(
        "the share of blocked calls that retry must be at least 0 % and below 100 %");
}

void RequireSources(double sources) {
  if (!SourcesRefusal(sources).empty())
    throw std::invalid_argument("the number of sources must be a whole number from 1 to " +
                                BoundText(kMaxSources));
}

void RequireWholeServers(double servers) {
  // Whole counts above kMaxLoad pass, unlike in WholeCountRefusal.
  if (!(servers >= 0 && std::isfinite(servers) && std::floor(servers) == servers))
    throw std::invalid_argument("the number of servers must be a whole number, at least 0");
}

}  // namespace zx::engine
