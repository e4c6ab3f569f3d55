#pragma once

// The root finders' helpers (internal): the reverse calculations' search for
// the load A at which a model's probability reaches a grade of service, by
// Newton's method in u = log A kept inside the bracket of the loads seen so
// far; the logarithm the real-count sizings solve in, and their search
// between two server counts.

#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/sizing.h"

namespace zx::engine {

// log p, finite also where p has underflowed to 0 (there every probability
// of the sizings is far below any grade of service, which is at least
// 1e-300, so the sign of log p - log gos stays right).
inline double LogOfProbability(double p) {
  return std::log(std::fmax(p, std::numeric_limits<double>::denorm_min()));
}

// g(u) = log P(e^u) - log gos and its slope dg/du, at one load.
struct LogExcess {
  double value = 0;  // -infinity where P underflows
  double slope = 0;  // > 0
};

// The load where excess(A) crosses 0 from below, for an excess that rises
// with the load, below upperLoad (infinity when there is no bound) and above
// 0; start is the first load tried. Converges to full double precision in a
// few steps where excess is concave in u (every iterate after the first is
// then left of the root) and falls back to halving the bracket otherwise.
template <typename Excess>
double SolveLoad(Excess excess, double start, double upperLoad) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // A step this small, in relative load, leaves one more to reach the
  // rounding level of the function.
  constexpr double kLastStep = 1e-9;
  double lower = -kInfinity;
  double upper = std::log(upperLoad);
  double u = std::log(start);
  bool lastStep = false;
  for (int i = 0; i < 200; ++i) {
    const LogExcess e = excess(std::exp(u));
    if (e.value == 0) break;
    if (e.value < 0) {
      lower = u;
    } else {
      upper = u;
    }
    double next = u - e.value / e.slope;
    if (!std::isfinite(next) || next < lower || next > upper) {
      if (std::isinf(lower)) {
        next = upper - 2;
      } else if (std::isinf(upper)) {
        next = lower + 2;
      } else {
        next = 0.5 * (lower + upper);
      }
    }
    const double change = std::fabs(next - u);
    u = next;
    if (lastStep || change == 0) break;
    lastStep = change < kLastStep;
  }
  return std::exp(u);
}

// The real server count in [lower, upper] where excess(x) crosses 0, given
// its values at both ends (of opposite signs): the real-count sizings' root
// between the last count that fails and the first whole one that meets.
template <typename Excess>
double SolveServers(Excess excess, double lower, double upper, double atLower, double atUpper) {
  std::uintmax_t iterations = 64;
  const auto bracket =
      boost::math::tools::toms748_solve(excess, lower, upper, atLower, atUpper,
                                        boost::math::tools::eps_tolerance<double>(), iterations);
  return 0.5 * (bracket.first + bracket.second);
}

// The real count x in [whole - 1, whole] at which probability(x) equals gos,
// for a probability that falls with x and whose log is close to linear over
// one server (Erlang B's blocking, Poisson's); whole is the smallest whole
// count meeting gos, and fails it one server lower.
template <typename Probability>
Sizing RealServersNeeded(Probability probability, const Sizing& whole, double gos) {
  const double logGos = std::log(gos);
  auto excess = [&](double x) { return LogOfProbability(probability(x)) - logGos; };
  const double servers =
      SolveServers(excess, whole.servers - 1, whole.servers, excess(whole.servers - 1),
                   LogOfProbability(whole.probability) - logGos);
  return {servers, probability(servers)};
}

}  // namespace zx::engine
