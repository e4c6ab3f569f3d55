#include "engine/engset.h"

#include <algorithm>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/arguments.h"
#include "engine/boost_policy.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

// Below this ratio of the first term the lower tail of an overloaded group is
// summed term by term: fewer than 60 terms, each positive.
constexpr double kSeriesRatio = 0.5;
// Below this P(X = n) loses digits as a subnormal double.
constexpr double kTinyTerm = 1e-290;
// Up to this many servers the recurrence costs less than the incomplete beta
// function, and keeps E within an ulp or two.
constexpr double kRecurrenceServers = 100;
// Above this many sources the double algorithms of the incomplete beta
// function lose digits with the size of the parameters (2e-12 at 2e8
// sources): there they are taken in long double, at a few us.
constexpr double kPromotedSources = 1e7;
// The sizing starts this many servers below the guess and steps up.
constexpr double kMargin = 3;

// The occupancy of s sources, each busy with probability p = A / S, on n
// servers: a binomial(s, p) truncated at n. time is its top state
// E = P(X = n) / P(X <= n); deficit is n - Y, Y its mean, so that Y = n -
// deficit never exceeds n; lighter is 1 - E.
struct Occupancy {
  double time = 0;
  double lighter = 1;
  double busy = 0;     // Y
  double deficit = 0;  // n - Y, exact also where it is tiny
};

// Deep in overload, where P(X = n) may underflow with P(X <= n): with
// w_j = P(X = n - j) / P(X = n) = prod_{i<j} (n - i) q / ((s - n + i + 1) p),
// E = 1 / (1 + sum w_j) and n - Y = E sum j w_j, sums of positive terms.
Occupancy OverloadSeries(double s, double n, double oddsIdle) {
  double weight = 1;
  double sum = 0;
  double moment = 0;
  for (double j = 1; j <= n; j += 1) {
    weight *= (n - j + 1) / (s - n + j) * oddsIdle;
    sum += weight;
    moment += j * weight;
    if (weight <= 1e-17 * sum) break;
  }
  Occupancy o;
  o.time = 1 / (1 + sum);
  o.lighter = sum / (1 + sum);
  o.deficit = moment / (1 + sum);
  o.busy = n - o.deficit;
  return o;
}

// Y = alpha (s (1 - E) + n E), alpha = A / S, a sum of positive terms.
void SetBusy(Occupancy& o, double s, double n, double load, double sources) {
  o.busy = load * (o.lighter + (n / s) * o.time) * (s / sources);
  o.deficit = n - o.busy;
}

// By the recurrence 1/E(k) = 1 + k / ((s - k + 1) beta) / E(k - 1) from
// E(0) = 1, the Erlang B recurrence with the load of the sources still idle:
// sums of positive terms. E goes with beta^n / (its sum), so a relative error
// e in beta becomes (n - Y) e in E: beta = A / (S - A) is formed and used in
// long double.
Occupancy Recurrence(double s, double n, double load, double sources) {
  const long double beta = static_cast<long double>(load) / (sources - load);
  long double inverse = 1;
  long double added = 0;
  for (double k = 1; k <= n; k += 1) {
    added = inverse * (k / ((s - k + 1) * beta));
    inverse = 1 + added;
  }
  Occupancy o;
  o.time = static_cast<double>(1 / inverse);
  o.lighter = static_cast<double>(added / inverse);
  SetBusy(o, s, n, load, sources);
  return o;
}

// P(X = n) and P(X <= n - 1) at x, p or (swap) 1 - p.
template <typename Policy>
std::pair<double, double> Tails(double s, double n, double x, bool swap, const Policy& policy) {
  if (swap)
    return {boost::math::ibeta_derivative(s - n + 1, n + 1, x, policy) / (s + 1),
            boost::math::ibeta(s - n + 1, n, x, policy)};
  return {boost::math::ibeta_derivative(n + 1, s - n + 1, x, policy) / (s + 1),
          boost::math::ibetac(n, s - n + 1, x, policy)};
}

// The truncated binomial of s sources, p = load / sources, on n servers,
// 0 < load < sources, 1 <= n <= s, through the incomplete beta function:
// P(X = n) = ibeta_derivative(n + 1, s - n + 1, p) / (s + 1) and
// P(X <= n - 1) = ibetac(n, s - n + 1, p), taken at the smaller of p and
// 1 - p, each formed from the load without a subtraction of rounded values.
Occupancy TruncatedBinomial(double s, double n, double load, double sources) {
  const double idle = sources - load;  // exact where load >= sources / 2
  const double oddsIdle = idle / load;
  if (n / (s - n + 1) * oddsIdle <= kSeriesRatio) return OverloadSeries(s, n, oddsIdle);
  if (n <= kRecurrenceServers) return Recurrence(s, n, load, sources);
  const bool swap = load > idle;
  const double x = swap ? idle / sources : load / sources;
  const auto [top, below] = s > kPromotedSources ? Tails(s, n, x, swap, BoostPromotingPolicy())
                                                 : Tails(s, n, x, swap, BoostPolicy());
  // Where P(X = n) leaves the normal range below the mean, the series, whose
  // ratios are then at most 1 - 37 / sqrt(s p (1 - p)) and fall.
  if (top < kTinyTerm && n < s * (load / sources)) return OverloadSeries(s, n, oddsIdle);
  const double sum = below + top;
  Occupancy o;
  o.time = top / sum;
  o.lighter = below / sum;
  // E goes with p^n (1 - p)^(s - n) / (its sum): d log E / d p =
  // (n - Y) / (p (1 - p)). The first-order term of the rounding of p keeps E
  // exact at any number of sources.
  const double p = swap ? 1 - x : x;
  const double q = swap ? x : 1 - x;
  const double rounding =
      swap ? -std::fma(-x, sources, idle) / sources : std::fma(-x, sources, load) / sources;
  SetBusy(o, s, n, load, sources);
  const double correction = o.deficit * rounding / (p * q);
  o.time += o.time * correction;
  o.lighter -= o.time * correction;
  return o;
}

// The occupancy with the edges of the domain: nothing blocked beyond n = s,
// everything at n = 0, and nothing busy without load.
Occupancy Occupy(double s, double n, double load, double sources) {
  Occupancy o;
  if (n == 0) {
    o.time = 1;
    o.lighter = 0;
    return o;
  }
  if (load == 0) return o;
  if (n > s) {
    o.time = 0;
    o.busy = load * (s / sources);
    o.deficit = n - o.busy;
    return o;
  }
  return TruncatedBinomial(s, n, load, sources);
}

void RequireEngsetLoad(double sources, double load) {
  RequireLoad(load);
  if (!(load < sources))
    throw std::invalid_argument(
        "the offered load must be below the number of sources (each source offers less than 1 "
        "Erlang)");
}

// A call finds all N busy with probability (S - N) E / (S - Y), where
// S - Y = (S - N) E + (1 - alpha) (S (1 - E) + N E), both positive: the call
// congestion never exceeds 1.
EngsetResult Evaluate(double sources, double servers, double load) {
  const Occupancy o = Occupy(sources, servers, load, sources);
  EngsetResult result;
  result.timeCongestion = o.time;
  result.carriedLoad = o.busy;
  if (servers >= sources) return result;
  const double blockedSources = (sources - servers) * o.time;
  const double idleShare = (sources - load) / sources;
  result.callCongestion =
      blockedSources / (blockedSources + idleShare * (sources * o.lighter + servers * o.time));
  return result;
}

// The call congestion of S sources: the time congestion of the S - 1 others.
double CallCongestion(double sources, double servers, double load) {
  return Occupy(sources - 1, servers, load, sources).time;
}

}  // namespace

EngsetResult Engset(double sources, double servers, double load) {
  RequireSources(sources);
  RequireWholeServers(servers);
  RequireEngsetLoad(sources, load);
  return Evaluate(sources, servers, load);
}

Sizing EngsetServersNeeded(double sources, double load, double gos) {
  RequireSources(sources);
  RequirePositiveLoad(load);
  RequireEngsetLoad(sources, load);
  RequireProbability(gos);
  // As Erlang B's: a start a few servers below the guess, one evaluation,
  // and steps up the recurrence of the S - 1 other sources' time congestion,
  // 1/E(n) = 1 + n / ((S - n) beta) / E(n - 1), sums of positive terms.
  const double others = sources - 1;
  if (others == 0) return {1, 0};
  const double guess = std::floor(EngsetServersGuess(sources, load, gos));
  const double beta = load / (sources - load);
  double backOff = kMargin;
  double servers = 0;
  double inverse = 1;
  for (;;) {
    servers = std::min(guess - backOff, others - 1);
    if (servers <= 0) {
      servers = 0;
      inverse = 1;
      break;
    }
    inverse = 1 / CallCongestion(sources, servers, load);
    if (inverse * gos < 1) break;
    backOff *= 4;  // the guess was above the answer: start lower
  }
  while (inverse * gos < 1) {
    servers += 1;
    if (servers >= sources) return {sources, 0};
    inverse = 1 + inverse * (servers / ((sources - servers) * beta));
  }
  return {servers, 1 / inverse};
}

double EngsetMaxLoad(double sources, double servers, double gos) {
  RequireSources(sources);
  RequireWholeServers(servers);
  if (!(servers > 0 && servers < sources))
    throw std::invalid_argument(
        "the number of servers must be above 0 and below the number of sources (from as many "
        "servers as sources on, no call is ever blocked)");
  RequireProbability(gos);
  // The call congestion E' = E(S - 1, N, beta) rises with beta; its slope in
  // log beta is N - Y', Y' the mean busy servers of the S - 1 other sources,
  // falling, so log E' is concave in log beta; d log beta / d log A = 1 /
  // (1 - alpha).
  const double logGos = std::log(gos);
  const double others = sources - 1;
  auto excess = [&](double load) {
    const Occupancy o = Occupy(others, servers, load, sources);
    return LogExcess{LogOfProbability(o.time) - logGos, o.deficit * sources / (sources - load)};
  };
  auto meets = [&](double load) { return Evaluate(sources, servers, load).callCongestion <= gos; };
  return SolveLoad(excess, meets, std::min(servers, 0.5 * sources), sources);
}

}  // namespace zx::engine
