#include "staffing/erlang_c_staffing.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/erlang_b.h"
#include "engine/erlang_c.h"

namespace zx::staffing {
namespace {

// The steps of the ASA's recurrence before its search brackets the answer.
constexpr int kRecurrenceSteps = 16;

// The measures from the blocking b = B(agents, load), agents > load.
QueueMeasures FromBlocking(double load, double agents, double b, double ahtSeconds,
                           const Targets& targets) {
  const double excess = agents - load;
  const double denominator = agents - load * (1 - b);
  const double delayed = agents * b / denominator;  // C(N, A)
  QueueMeasures measures;
  measures.pWait = delayed;
  measures.asa = delayed * ahtSeconds / excess;
  measures.occupancy = load / agents;
  // 1 - C e^-y: where the part not answered in time is below a half, the
  // difference keeps its digits and cannot pass 1; else the sum of positive
  // parts (1 - C) + C (1 - e^-y), 1 - C = (N - A)(1 - B) / denominator,
  // exact also where the service level is small.
  auto within = [&](double seconds) {
    const double y = excess * seconds / ahtSeconds;
    const double late = delayed * std::exp(-y);
    return late < 0.5 ? 1 - late : (excess * (1 - b) - agents * b * std::expm1(-y)) / denominator;
  };
  if (targets.serviceLevel) measures.serviceLevel = within(targets.answerSeconds);
  for (const auto& [share, seconds] : targets.moreServiceLevels) {
    measures.moreServiceLevels.push_back(within(seconds));
  }
  return measures;
}

double AsaAt(double load, double agents, double b, double ahtSeconds) {
  return FromBlocking(load, agents, b, ahtSeconds, {}).asa;
}

// The smallest whole count from one below `from` on where a measure that
// falls with each agent meets its target, meets(n, B(n, A)). Up with the
// recurrence B(n + 1) = A B / (n + 1 + A B) from one evaluation of B, a few
// steps; then, where the target lies further off, steps of 1, 2, 4... and
// halving the bracket: a bounded number of evaluations at any load.
template <class Meets>
double FallingMeasureAgents(double load, double from, Meets meets) {
  const double stable = std::floor(load) + 1;
  double count = std::max(stable, from - 1);
  double b = engine::ErlangB(count, load);
  for (int step = 0; step < kRecurrenceSteps; ++step) {
    if (meets(count, b)) return count;
    b = load * b / (count + 1 + load * b);
    ++count;
  }
  auto meetsAt = [&](double n) { return meets(n, engine::ErlangB(n, load)); };
  double fails = count - 1;
  double passes = count;
  for (double step = 1; !meetsAt(passes); step *= 2) {
    fails = passes;
    passes = count + step;
    RequireAgentsWithinBound(fails + 1);
  }
  while (passes - fails > 1) {
    const double middle = std::floor(fails + (passes - fails) / 2);
    (meetsAt(middle) ? passes : fails) = middle;
  }
  return passes;
}

// The smallest whole count meeting every target.
double WholeAgentsNeeded(double load, double ahtSeconds, const Targets& targets) {
  const double stable = std::floor(load) + 1;
  auto meetsAt = [&](double agents) {
    return MeetsTargets(*ErlangCMeasures(load, agents, ahtSeconds, targets), targets, agents);
  };
  double agents = stable;
  if (targets.occupancy) agents = std::max(agents, OccupancyAgents(targets, load));
  if (targets.serviceLevel) {
    const double t = targets.answerSeconds / ahtSeconds;
    agents =
        std::max(agents, engine::ErlangCServersNeeded(load, t, 1 - *targets.serviceLevel).servers);
  }
  for (const auto& [share, seconds] : targets.moreServiceLevels) {
    agents = std::max(agents,
                      engine::ErlangCServersNeeded(load, seconds / ahtSeconds, 1 - share).servers);
  }
  if (targets.asaSeconds) {
    agents = std::max(agents, FallingMeasureAgents(load, agents, [&](double n, double b) {
                        return AsaAt(load, n, b, ahtSeconds) <= *targets.asaSeconds;
                      }));
  }
  if (targets.pWait) {
    agents = std::max(agents, FallingMeasureAgents(load, agents, [&](double n, double b) {
                        return FromBlocking(load, n, b, ahtSeconds, {}).pWait <= *targets.pWait;
                      }));
  }
  // Settle on the measures of the rows themselves.
  while (!meetsAt(agents)) ++agents;
  while (agents - 1 >= stable && meetsAt(agents - 1)) --agents;
  return agents;
}

// The real count in [low, high] where an increasing measure margin(x) turns
// from below 0 to at least 0, to the last bit: the bracket closes on two
// neighbouring doubles, and the upper one meets it. margin(high) >= 0.
template <class Margin>
double RealCount(Margin margin, double low, double high) {
  if (margin(low) >= 0) return low;
  auto neighbours = [](double a, double b) {
    return std::nextafter(a, std::numeric_limits<double>::infinity()) >= b;
  };
  std::uintmax_t iterations = 200;
  return boost::math::tools::toms748_solve(margin, low, high, neighbours, iterations).second;
}

double FractionalAgentsNeeded(double load, double ahtSeconds, const Targets& targets) {
  // Every target's real count lies at most one below its whole count, so
  // the binding ones lie in (whole - 1, whole].
  const double whole = WholeAgentsNeeded(load, ahtSeconds, targets);
  const double low = std::max(load, whole - 1);
  const double above = std::numeric_limits<double>::infinity();
  auto measuresAt = [&](double x) {
    return FromBlocking(load, x, engine::ErlangB(x, load), ahtSeconds, targets);
  };
  double agents = std::nextafter(load, above);
  if (targets.occupancy) agents = std::max(agents, load / *targets.occupancy);
  // At the load itself the queue is unstable: C = 1, no service, an endless wait.
  if (targets.serviceLevel) {
    auto margin = [&](double x) {
      const double target = *targets.serviceLevel;
      return x <= load ? -target : *measuresAt(x).serviceLevel - target;
    };
    agents = std::max(agents, RealCount(margin, low, whole));
  }
  for (std::size_t i = 0; i < targets.moreServiceLevels.size(); ++i) {
    auto margin = [&](double x) {
      const double target = targets.moreServiceLevels[i].first;
      return x <= load ? -target : measuresAt(x).moreServiceLevels[i] - target;
    };
    agents = std::max(agents, RealCount(margin, low, whole));
  }
  if (targets.asaSeconds) {
    // C AHT / (x - A) <= ASA, multiplied out to stay finite at x = A.
    auto margin = [&](double x) {
      const double b = engine::ErlangB(x, load);
      const double delayed = x * b / (x - load * (1 - b));
      return *targets.asaSeconds * (x - load) - delayed * ahtSeconds;
    };
    agents = std::max(agents, RealCount(margin, low, whole));
  }
  if (targets.pWait) {
    // C(x) <= target, multiplied out: x B <= target (x - A (1 - B)).
    auto margin = [&](double x) {
      const double b = engine::ErlangB(x, load);
      return *targets.pWait * (x - load * (1 - b)) - x * b;
    };
    agents = std::max(agents, RealCount(margin, low, whole));
  }
  // Where a root's last bit fell on the other side of the row's own measures.
  for (int i = 0; i < 64 && !(agents > load && MeetsTargets(measuresAt(agents), targets, agents));
       ++i) {
    agents = std::nextafter(agents, above);
  }
  return agents;
}

}  // namespace

std::optional<QueueMeasures> ErlangCMeasures(double load, double agents, double ahtSeconds,
                                             const Targets& targets) {
  if (agents <= load) return std::nullopt;
  return FromBlocking(load, agents, engine::ErlangB(agents, load), ahtSeconds, targets);
}

double ErlangCAgentsNeeded(double load, double ahtSeconds, const Targets& targets,
                           bool fractional) {
  return fractional ? FractionalAgentsNeeded(load, ahtSeconds, targets)
                    : WholeAgentsNeeded(load, ahtSeconds, targets);
}

}  // namespace zx::staffing
