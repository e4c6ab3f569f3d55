#include "engine/erlang_b.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/arguments.h"
#include "engine/erlang_b_evaluation.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

// Below this guess the search walks the recurrence from 0 servers: a few
// dozen steps cost less than one evaluation.
constexpr double kWalkFromZero = 64;
// The search starts this many servers below the guess, so that it steps up,
// the direction in which the recurrence is stable at any blocking.
constexpr double kMargin = 3;

// B(x, A) with the two edges of the domain: B(0, A) = 1, B(x, 0) = 0.
double Blocking(double servers, double load) {
  if (servers == 0) return 1;
  if (load == 0) return 0;
  return ErlangBValue(servers, load);
}

// A x / (m + A), at most min(A, x) as rounded.
double CarriedFromMargin(double servers, double load, double margin) {
  return servers < load ? servers * (load / (margin + load)) : load * (servers / (margin + load));
}

ErlangBRow RowFrom(double servers, double load, double before, double margin) {
  ErlangBRow row;
  row.servers = servers;
  row.blockingBefore = before;
  row.margin = margin;
  row.blocking = load * before / (margin + load);
  row.carriedByLast = row.blocking * margin;
  row.carriedLoad = CarriedFromMargin(servers, load, margin);
  return row;
}

Sizing SmallestErlangBServers(double load, double gos) {
  // 1/B(n) = 1 + (n / A) / B(n - 1) in reciprocals: sums of positive terms,
  // each step adding at most an ulp or two of relative error.
  const double threshold = 1 / gos;
  const double guess = ErlangBServersGuess(load, gos);
  double servers = 0;
  double inverse = 1;
  if (guess >= kWalkFromZero) {
    double backOff = kMargin;
    for (;;) {
      servers = std::floor(guess) - backOff;
      if (servers <= 0) {
        servers = 0;
        inverse = 1;
        break;
      }
      inverse = 1 / ErlangBValue(servers, load);
      if (inverse < threshold) break;
      backOff *= 4;  // the guess was above the answer: start lower
    }
  }
  while (inverse < threshold) {
    servers += 1;
    inverse = 1 + inverse * (servers / load);
  }
  return {servers, 1 / inverse};
}

}  // namespace

double ErlangB(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  return Blocking(servers, load);
}

double ErlangBCarriedLoad(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  if (servers == 0 || load == 0) return 0;
  return load * ErlangBComplement(servers, load);
}

ErlangBRow ErlangBTableRow(const ErlangBRow& before, double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  if (load > 0 && servers >= 2 && before.servers == servers - 1) {
    const double margin = (servers * before.margin + load) / (before.margin + load);
    return RowFrom(servers, load, before.blocking, margin);
  }
  if (load > 0 && servers >= 1) {
    const ErlangBBefore at = ErlangBBeforeServer(servers, load);
    return RowFrom(servers, load, at.blocking, at.margin);
  }
  ErlangBRow row;
  row.servers = servers;
  row.blocking = Blocking(servers, load);
  row.carriedLoad = servers == 0 || load == 0 ? 0 : load * ErlangBComplement(servers, load);
  row.carriedByLast = row.carriedLoad;
  return row;
}

Sizing ErlangBServersNeeded(double load, double gos, ServerCount count) {
  RequirePositiveLoad(load);
  RequireProbability(gos);
  const Sizing whole = SmallestErlangBServers(load, gos);
  if (count == ServerCount::kWhole || whole.probability == gos) return whole;
  return RealServersNeeded([&](double x) { return Blocking(x, load); }, whole, gos);
}

double ErlangBMaxLoad(double servers, double gos) {
  RequirePositiveServers(servers);
  RequireProbability(gos);
  // The slope of log B in log A is x - A + A B = x - A (1 - B), the servers
  // less the carried load: positive, and falling as A rises, so log B is
  // concave in log A and Newton's method converges from any start.
  const double logGos = std::log(gos);
  auto excess = [&](double load) {
    return LogExcess{std::log(ErlangBValue(servers, load)) - logGos,
                     servers - load * ErlangBComplement(servers, load)};
  };
  auto meets = [&](double load) { return Blocking(servers, load) <= gos; };
  return SolveLoad(excess, meets, servers, std::numeric_limits<double>::infinity());
}

}  // namespace zx::engine
