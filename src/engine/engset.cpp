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
double TimeCongestion(double sources, double servers, double beta) {
  if (servers > sources) return 0;
  if (servers == 0) return 1;
  if (beta == 0) return 0;
  double inverse = 1;
  for (double k = 1; k <= servers; k += 1) {
    inverse = 1 + inverse * (k / ((sources - k + 1) * beta));
  }
  return 1 / inverse;
}

// The per-source traffic alpha = A / S and beta = alpha / (1 - alpha).
struct SourceTraffic {
  double alpha = 0;
  double beta = 0;
};

SourceTraffic TrafficOf(double sources, double load) {
  return {load / sources, load / (sources - load)};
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
EngsetResult FromTimeCongestion(double sources, double servers, SourceTraffic traffic,
                                double timeCongestion) {
  const double idleSources = std::max(0.0, sources - servers);
  EngsetResult result;
  result.timeCongestion = timeCongestion;
  // S - Y = S (1 - alpha) + alpha (S - N) E, without cancellation.
  const double sourcesNotBusy =
      sources * (1 - traffic.alpha) + traffic.alpha * idleSources * timeCongestion;
  result.callCongestion = idleSources * timeCongestion / sourcesNotBusy;
  result.carriedLoad = traffic.alpha * (sources - idleSources * timeCongestion);
  return result;
}

}  // namespace

EngsetResult Engset(double sources, double servers, double load) {
  RequireSources(sources);
  RequireWholeServers(servers);
  RequireEngsetLoad(sources, load);
  const SourceTraffic traffic = TrafficOf(sources, load);
  return FromTimeCongestion(sources, servers, traffic,
                            TimeCongestion(sources, servers, traffic.beta));
}

Sizing EngsetServersNeeded(double sources, double load, double gos) {
  RequireSources(sources);
  RequirePositiveLoad(load);
  RequireEngsetLoad(sources, load);
  RequireProbability(gos);
  // The call congestion of S sources is the time congestion of S - 1: walk
  // its recurrence up until it meets gos; at N = S it is 0.
  const SourceTraffic traffic = TrafficOf(sources, load);
  const double others = sources - 1;
  double inverse = 1;
  for (double n = 1; n < sources; n += 1) {
    inverse = 1 + inverse * (n / ((others - n + 1) * traffic.beta));
    if (inverse * gos >= 1) return {n, 1 / inverse};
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
    const SourceTraffic traffic = TrafficOf(sources, load);
    const double congestion = TimeCongestion(others, servers, traffic.beta);
    const double busy = traffic.alpha * (others - (others - servers) * congestion);
    return LogExcess{std::log(congestion) - logGos, (servers - busy) / (1 - traffic.alpha)};
  };
  return SolveLoad(excess, std::min(servers, 0.5 * sources), sources);
}

}  // namespace zx::engine
