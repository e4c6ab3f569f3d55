#include "engine/poisson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/arguments.h"
#include "engine/erlang_b_evaluation.h"
#include "engine/load_solver.h"
#include "engine/poisson_evaluation.h"
#include "engine/server_guess.h"

namespace zx::engine {
namespace {

// The search starts this many servers above the guess, so that it steps
// down, adding terms: stepping up would subtract them and lose digits.
constexpr double kMargin = 3;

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
  return SolveLoad(excess, servers, std::numeric_limits<double>::infinity());
}

}  // namespace zx::engine
