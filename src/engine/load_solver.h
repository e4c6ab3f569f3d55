#pragma once

// The searches' helpers (internal): where the whole-count searches start; the
// reverse calculations' search for the load A at which a model's probability
// reaches a grade of service, by Newton's method in u = log A kept inside the
// bracket of the loads seen so far and finished in A itself; the logarithm
// the real-count sizings solve in, and their search between two server
// counts.

#include <bit>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/sizing.h"

namespace zx::engine {

// Starting points for the exact whole-count searches: where the normal
// approximations of the large-load limit put a sizing's answer. They are
// within a few servers of it from about 100 Erlangs up, so that the search
// evaluates once and steps a few times with a recurrence, at a cost that does
// not grow with the load. Loads in Erlangs, results real server counts >= 0.

// Jagerman's limit of Erlang B: with x = A + beta sqrt(A),
// sqrt(A) B(x, A) -> phi(beta) / Phi(beta). Solved for B = gos.
double ErlangBServersGuess(double load, double gos);

// The Halfin-Whitt limit of Erlang C, C = 1 / (1 + beta Phi(beta) / phi(beta)),
// with P(delay > t) = C e^-(beta sqrt(A) t). Solved for P = target; above load.
double ErlangCServersGuess(double load, double t, double target);

// The normal approximation of the Poisson tail with its skewness term (the
// Cornish-Fisher expansion to first order). Solved for P(x or more) = gos.
double PoissonServersGuess(double load, double gos);

// Jagerman's limit for the binomial of the S - 1 other sources, mean m and
// deviation s: with n = m + beta s, s E -> phi(beta) / Phi(beta); deep in
// overload the count whose carried load beta (S - n) (1 - gos) per idle
// source fills it. At most S - 1.
double EngsetServersGuess(double sources, double load, double gos);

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

// The double A next to guess at which meets(A) holds and meets(the next
// double up) does not, by steps of 1, 2, 4, ... ulps from guess and halving
// the steps' bracket in the doubles' bit patterns (which order the positive
// doubles). meets(0) holds, and no load at or above upperLoad does: 0 when
// the next double up from 0 already fails. A few evaluations when guess is
// within a few ulps; the answer holds the local rule also where the computed
// probability is not monotone at the scale of an ulp.
template <typename Meets>
double LastLoadMeeting(Meets meets, double guess, double upperLoad) {
  const std::uint64_t end = std::bit_cast<std::uint64_t>(upperLoad);
  auto holds = [&](std::uint64_t bits) {
    return bits == 0 || (bits < end && meets(std::bit_cast<double>(bits)));
  };
  std::uint64_t at = std::bit_cast<std::uint64_t>(std::fmax(0.0, std::fmin(guess, upperLoad)));
  std::uint64_t low = 0;     // holds
  std::uint64_t high = end;  // fails
  std::uint64_t step = 1;
  if (holds(at)) {
    low = at;
    for (;;) {
      if (end - low <= step) break;
      if (!holds(low + step)) {
        high = low + step;
        break;
      }
      low += step;
      step *= 2;
    }
  } else {
    high = at;
    for (;;) {
      if (high <= step) break;
      if (holds(high - step)) {
        low = high - step;
        break;
      }
      high -= step;
      step *= 2;
    }
  }
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (holds(middle)) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return std::bit_cast<double>(low);
}

// The largest load at which the model's probability, as the engine computes
// it, meets the grade of service (meets(A): probability <= gos), for an
// excess(A) = log P(A) - log gos that rises with the load, below upperLoad
// (infinity when there is no bound) and above 0; start is the first load
// tried. Newton's method in u converges in a few steps where excess is
// concave in u (every iterate after the first is then left of the root) and
// falls back to halving the bracket otherwise; a last Newton step in A, which
// resolves A to its own ulps rather than to those of log A, and the steps of
// LastLoadMeeting finish it. 0 when the exact root lies below the smallest
// double.
template <typename Excess, typename Meets>
double SolveLoad(Excess excess, Meets meets, double start, double upperLoad) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // A step this small, in relative load, leaves one more to reach the
  // rounding level of the function.
  constexpr double kLastStep = 1e-9;
  double lower = -kInfinity;
  double upper = std::log(upperLoad);
  double u = std::log(start);
  bool lastStep = false;
  for (int i = 0; i < 200; ++i) {
    const double load = std::exp(u);
    // Loads that underflow meet every grade of service.
    const LogExcess e = load > 0 ? excess(load) : LogExcess{-kInfinity, 1};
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
  double load = std::exp(u);
  if (load > 0 && std::isnormal(load)) {
    const LogExcess e = excess(load);
    const double next = load - load * (e.value / e.slope);
    if (std::isfinite(next) && next > 0 && next < upperLoad) load = next;
  }
  return LastLoadMeeting(meets, load, upperLoad);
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

// The total load T offered when a share retry (< 1) of the refused calls
// tries again: the root of T ((1 - R) + R answered(T)) - A in [A, A / (1 - R)],
// answered(T) the share of the calls offered at T that are answered. The
// surplus is at most 0 at A and at least 0 at A / (1 - R); an end where it is
// already 0 or beyond is the answer.
template <typename Answered>
double TotalOfferedWithRetries(double load, double retry, Answered answered) {
  auto surplus = [&](double total) {
    return total * ((1 - retry) + retry * answered(total)) - load;
  };
  const double lower = load;
  const double upper = load / (1 - retry);
  const double atLower = surplus(lower);
  const double atUpper = surplus(upper);
  if (atLower >= 0) return lower;
  if (atUpper <= 0) return upper;
  std::uintmax_t iterations = 100;
  const auto bracket =
      boost::math::tools::toms748_solve(surplus, lower, upper, atLower, atUpper,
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
