#include "engine/engset.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/arguments.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

// The time congestion of s sources with beta per idle source on whole n
// servers, by the recurrence 1/E(k) = 1 + k / ((s - k + 1) beta) / E(k - 1)
// from E(0) = 1: the Erlang B recurrence with the load of the sources still
// idle, as stable (sums of positive terms). 0 beyond n = s.
//
// E goes with beta^n / (its sum), so a relative error e in beta becomes
// (n - Y) e in E, Y the mean occupancy: beta = A / (S - A) is therefore formed
// and used in long double, whose error of 5e-20 keeps E within some 5e-14 at
// a million sources (the double's 1e-16 would give 4e-13 there).
double TimeCongestion(double sources, double servers, long double beta) {
  if (servers > sources) return 0;
  if (servers == 0) return 1;
  if (beta == 0) return 0;
  long double inverse = 1;
  for (double k = 1; k <= servers; k += 1) {
    inverse = 1 + inverse * (k / ((sources - k + 1) * beta));
  }
  return static_cast<double>(1 / inverse);
}

// beta of S sources offering A in all, in long double.
long double WideBeta(double sources, double load) {
  return static_cast<long double>(load) / (static_cast<long double>(sources) - load);
}

void RequireEngsetLoad(double sources, double load) {
  RequireLoad(load);
  if (!(load < sources))
    throw std::invalid_argument(
        "the offered load must be below the number of sources (each source offers less than 1 "
        "Erlang)");
}

// Call congestion and carried load from the time congestion E of S sources:
// a call finds all N busy with probability (S - N) E / (S - Y), and
// Y = alpha (S - (S - N) E) is the mean number of busy servers.
EngsetResult FromTimeCongestion(double sources, double servers, double load,
                                double timeCongestion) {
  const double alpha = load / sources;
  const double idleSources = std::max(0.0, sources - servers);
  EngsetResult result;
  result.timeCongestion = timeCongestion;
  // S - Y = S (1 - alpha) + alpha (S - N) E, without cancellation.
  const double sourcesNotBusy = sources * (1 - alpha) + alpha * idleSources * timeCongestion;
  result.callCongestion = idleSources * timeCongestion / sourcesNotBusy;
  result.carriedLoad = alpha * (sources - idleSources * timeCongestion);
  return result;
}

}  // namespace

EngsetResult Engset(double sources, double servers, double load) {
  RequireSources(sources);
  RequireWholeServers(servers);
  RequireEngsetLoad(sources, load);
  return FromTimeCongestion(sources, servers, load,
                            TimeCongestion(sources, servers, WideBeta(sources, load)));
}

Sizing EngsetServersNeeded(double sources, double load, double gos) {
  RequireSources(sources);
  RequirePositiveLoad(load);
  RequireEngsetLoad(sources, load);
  RequireProbability(gos);
  // The call congestion of S sources is the time congestion of S - 1: walk
  // its recurrence up until it meets gos; at N = S it is 0.
  const double others = sources - 1;
  const long double beta = WideBeta(sources, load);
  long double inverse = 1;
  for (double n = 1; n < sources; n += 1) {
    inverse = 1 + inverse * (n / ((others - n + 1) * beta));
    if (inverse * gos >= 1) return {n, static_cast<double>(1 / inverse)};
  }
  return {sources, 0};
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
    const double alpha = load / sources;
    const double congestion = TimeCongestion(others, servers, WideBeta(sources, load));
    const double busy = alpha * (others - (others - servers) * congestion);
    return LogExcess{std::log(congestion) - logGos, (servers - busy) / (1 - alpha)};
  };
  return SolveLoad(excess, std::min(servers, 0.5 * sources), sources);
}

}  // namespace zx::engine
