#include "engine/erlang_c.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/arguments.h"
#include "engine/erlang_b_evaluation.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The search starts this many servers below the guess and steps up.
constexpr double kMargin = 3;

// C from B on x > A servers: x B / (x - A (1 - B)), a sum of positive terms
// below the line.
double DelayFromBlocking(double servers, double load, double blocking) {
  return servers * blocking / (servers - load + load * blocking);
}

double Delay(double servers, double load) {
  if (!(servers > load)) return 1;
  if (load == 0) return 0;
  return DelayFromBlocking(servers, load, ErlangBValue(servers, load));
}

double DelayBeyond(double servers, double load, double t) {
  if (!(servers > load)) return 1;
  return Delay(servers, load) * std::exp(-(servers - load) * t);
}

Sizing SmallestErlangCServers(double load, double t, double target) {
  // The first whole count above the load, and the search's start.
  const double first = std::floor(load) + 1;
  const double guess = std::floor(ErlangCServersGuess(load, t, target));
  double backOff = kMargin;
  double servers = first;
  double inverse = 0;  // 1 / B(servers)
  for (;;) {
    servers = std::max(first, guess - backOff);
    inverse = 1 / ErlangBValue(servers, load);
    if (servers == first) break;
    const double p =
        DelayFromBlocking(servers, load, 1 / inverse) * std::exp(-(servers - load) * t);
    if (p > target) break;
    backOff *= 4;  // the guess was above the answer: start lower
  }
  for (;;) {
    const double blocking = 1 / inverse;
    const double p = DelayFromBlocking(servers, load, blocking) * std::exp(-(servers - load) * t);
    if (p <= target) return {servers, p};
    servers += 1;
    inverse = 1 + inverse * (servers / load);
  }
}

}  // namespace

double ErlangC(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  return Delay(servers, load);
}

double ErlangCMeanDelay(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  if (!(servers > load)) return kInfinity;
  return Delay(servers, load) / (servers - load);
}

double ErlangCMeanDelayOfDelayed(double servers, double load) {
  RequireServers(servers);
  RequireLoad(load);
  if (!(servers > load)) return kInfinity;
  return 1 / (servers - load);
}

double ErlangCDelayBeyond(double servers, double load, double t) {
  RequireServers(servers);
  RequireLoad(load);
  RequireThreshold(t);
  return DelayBeyond(servers, load, t);
}

Sizing ErlangCServersNeeded(double load, double t, double target, ServerCount count) {
  RequirePositiveLoad(load);
  RequireThreshold(t);
  RequireProbability(target, "target");
  const Sizing whole = SmallestErlangCServers(load, t, target);
  if (count == ServerCount::kWhole || whole.probability == target) return whole;
  // The root lies above the load, where P(delay > t) comes down from 1.
  const double logTarget = std::log(target);
  // In logs, so that e^-(x - A) t cannot underflow.
  auto excess = [&](double x) {
    if (!(x > load)) return -logTarget;
    return LogOfProbability(Delay(x, load)) - (x - load) * t - logTarget;
  };
  const double lower = std::max(load, whole.servers - 1);
  const double servers =
      SolveServers(excess, lower, whole.servers, excess(lower), excess(whole.servers));
  return {servers, DelayBeyond(servers, load, t)};
}

double ErlangCMaxLoad(double servers, double t, double target) {
  RequirePositiveServers(servers);
  RequireThreshold(t);
  RequireProbability(target, "target");
  // log P = log x + log B - log(x - A + A B) - (x - A) t, with
  // d B / d A = B (x / A - 1 + B).
  const double logTarget = std::log(target);
  auto excess = [&](double load) {
    const double blocking = ErlangBValue(servers, load);
    const double denominator = servers - load + load * blocking;
    const double logBlockingSlope = servers / load - 1 + blocking;
    const double denominatorSlope = -1 + blocking + load * blocking * logBlockingSlope;
    const double logDelay = std::log(servers * blocking / denominator) - (servers - load) * t;
    return LogExcess{logDelay - logTarget,
                     load * (logBlockingSlope - denominatorSlope / denominator + t)};
  };
  // Below x, where P reaches 1; the answer lies a few sqrt(x) below it.
  auto meets = [&](double load) { return DelayBeyond(servers, load, t) <= target; };
  return SolveLoad(excess, meets, std::max(0.5 * servers, servers - 2 * std::sqrt(servers)),
                   servers);
}

}  // namespace zx::engine
