#include "engine/poisson.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/arguments.h"
#include "engine/boost_policy.h"
#include "engine/erlang_b_evaluation.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

// The search starts this many servers above the guess, so that it steps
// down, adding terms: stepping up would subtract them and lose digits.
constexpr double kMargin = 3;
// Below x = A - kLowDeviations sqrt(A) gamma_p is close to 1 and fast.
constexpr double kLowDeviations = 40;

// How P(x, A) = gamma_p(x, A) is evaluated at any scale, for finite x > 0 and
// A > 0. Boost's gamma_p is fast and accurate for loads up to 1000 Erlangs,
// far from x = A, and from x = A + 50 on; between, above 1000 Erlangs, it
// walks the same slow asymptotic series as gamma_q in Erlang B, and there
// P = 1 - Q with Q(x, A) = gamma_p_derivative(x, A) / B(x - 1, A) from the
// engine's Erlang B. Q is at most about 0.9 there, so the difference keeps
// its digits.
enum class Route { kTemme, kPromoted, kBoost, kFromErlangB };

Route RouteOf(double servers, double load) {
  if (InTemmeBand(servers, load)) return Route::kTemme;
  const double deviation = servers - load;
  if (deviation > 0 && deviation * deviation > kTailDeviations * kTailDeviations * load)
    return Route::kPromoted;
  if (load <= kBoostSeriesLoad || servers >= load + kBoostSeriesBand || servers <= 1 ||
      servers < load - kLowDeviations * std::sqrt(load))
    return Route::kBoost;
  return Route::kFromErlangB;
}

// The far tail: Boost's gamma_p and gamma_p_derivative share a prefix whose
// error grows with the load even in long double (1e-11 at 1e9 Erlangs), so
// their ratio is free of it, and the engine's own Poisson term restores it.
double PromotedTail(double servers, double load) {
  const double p = boost::math::gamma_p(servers, load, BoostPromotingPolicy());
  const double density = boost::math::gamma_p_derivative(servers, load, BoostPromotingPolicy());
  if (!(density > 0) || servers < kStirlingCount) return p;
  return GammaDensity(servers, load) * (p / density);
}

// P(x, A) to a relative error of a few 1e-15.
double PoissonValue(double servers, double load) {
  switch (RouteOf(servers, load)) {
    case Route::kTemme:
      return load < servers ? SmallerGammaTail(servers, load) : 1 - SmallerGammaTail(servers, load);
    case Route::kPromoted:
      return PromotedTail(servers, load);
    case Route::kBoost:
      return boost::math::gamma_p(servers, load, BoostPolicy());
    case Route::kFromErlangB:
      break;
  }
  return 1 - GammaDensity(servers, load) / ErlangBValue(servers - 1, load);
}

// 1 - P(x, A) = gamma_q(x, A), by the same routes, as the complementary
// function rather than by a subtraction.
double PoissonComplementValue(double servers, double load) {
  switch (RouteOf(servers, load)) {
    case Route::kTemme:
      return load < servers ? 1 - SmallerGammaTail(servers, load) : SmallerGammaTail(servers, load);
    case Route::kPromoted:
      return boost::math::gamma_q(servers, load, BoostPromotingPolicy());
    case Route::kBoost:
      return boost::math::gamma_q(servers, load, BoostPolicy());
    case Route::kFromErlangB:
      break;
  }
  return GammaDensity(servers, load) / ErlangBValue(servers - 1, load);
}

double Blocking(double servers, double load) {
  if (servers == 0) return 1;
  if (load == 0) return 0;
  return PoissonValue(servers, load);
}

Sizing SmallestPoissonServers(double load, double gos) {
  // A start at or above the answer whose P is still a normal double: further
  // up when P is above gos, halfway back when it has underflowed.
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  double failing = 0;           // a count whose P is above gos
  double vanished = kInfinity;  // a count whose P has underflowed
  double step = kMargin;
  double servers = std::ceil(PoissonServersGuess(load, gos)) + kMargin;
  double blocking = 1;
  for (;;) {
    blocking = PoissonValue(servers, load);
    if (blocking > gos) {
      failing = servers;
    } else if (blocking < std::numeric_limits<double>::min()) {
      vanished = servers;
    } else {
      break;
    }
    if (vanished - failing <= 1) return {vanished, PoissonValue(vanished, load)};
    step *= 4;
    servers = std::isinf(vanished) ? failing + step : std::floor(0.5 * (failing + vanished));
  }
  // P(n - 1) = P(n) + p(n - 1), with p(k) = e^-A A^k / k! and
  // p(k - 1) = p(k) k / A.
  double term = GammaDensity(servers, load);  // p(n - 1)
  while (servers > 1) {
    const double below = blocking + term;
    if (below > gos) break;
    servers -= 1;
    blocking = below;
    term *= servers / load;
  }
  return {servers, blocking};
}

}  // namespace

double PoissonBlocking(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  return Blocking(servers, load);
}

double PoissonCarriedLoad(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  if (servers == 0 || load == 0) return 0;
  return load * PoissonComplementValue(servers, load);
}

Sizing PoissonServersNeeded(double load, double gos, ServerCount count) {
  RequirePositiveLoad(load);
  RequireProbability(gos);
  const Sizing whole = SmallestPoissonServers(load, gos);
  if (count == ServerCount::kWhole || whole.probability == gos) return whole;
  return RealServersNeeded([&](double x) { return Blocking(x, load); }, whole, gos);
}

double PoissonMaxLoad(double servers, double gos) {
  RequirePositiveServers(servers);
  RequireProbability(gos);
  // d P / d A = gamma_p_derivative(x, A), the Poisson term at x - 1.
  const double logGos = std::log(gos);
  auto excess = [&](double load) {
    const double blocking = PoissonValue(servers, load);
    const double density = GammaDensity(servers, load);
    return LogExcess{std::log(blocking) - logGos, load * density / blocking};
  };
  auto meets = [&](double load) { return Blocking(servers, load) <= gos; };
  return SolveLoad(excess, meets, servers, std::numeric_limits<double>::infinity());
}

}  // namespace zx::engine
