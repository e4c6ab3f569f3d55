#include "engine/extended_erlang_b.h"

#include <limits>
#include <stdexcept>

#include "engine/arguments.h"
#include "engine/erlang_b.h"
#include "engine/erlang_b_evaluation.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

// B(x, T) and 1 - B(x, T), the latter accurate also where B is close to 1.
// T may exceed the engine's largest load: where it does, it is far above the
// servers, where the continued fraction is cheap at any scale.
double Blocked(double servers, double total) {
  if (servers == 0) return 1;
  if (total == 0) return 0;
  return ErlangBValue(servers, total);
}

double NotBlocked(double servers, double total) {
  if (servers == 0) return 0;
  if (total == 0) return 1;
  return ErlangBComplement(servers, total);
}

// The total offered load: the root of h(T) = T (1 - R B(x, T)) - A in
// [A, A / (1 - R)], where h(A) = -R B A <= 0 and h(A / (1 - R)) =
// R (1 - B) T >= 0. h rises with slope at least 1 - R (the lost load T B
// grows more slowly than T), so the root is unique. 1 - R B is formed as
// (1 - R) + R (1 - B): near R = 1 in overload both R and B are close to 1.
double TotalOffered(double servers, double load, double retry) {
  if (retry == 0 || load == 0) return load;
  return TotalOfferedWithRetries(load, retry,
                                 [&](double total) { return NotBlocked(servers, total); });
}

// The lost share (1 - R) B T / A is, by T (1 - R B) = A,
// (1 - R) B / ((1 - R) + R (1 - B)): no product that underflows, B itself at
// R = 0, and at most 1.
ExtendedErlangBResult Evaluate(double servers, double load, double retry) {
  ExtendedErlangBResult result;
  result.totalOffered = TotalOffered(servers, load, retry);
  result.blocking = Blocked(servers, result.totalOffered);
  const double notBlocked = NotBlocked(servers, result.totalOffered);
  result.carriedLoad = result.totalOffered * notBlocked;
  result.lostShare = load == 0 ? (servers == 0 ? 1 : 0)
                               : (1 - retry) * result.blocking / ((1 - retry) + retry * notBlocked);
  return result;
}

}  // namespace

ExtendedErlangBResult ExtendedErlangB(double servers, double load, double retry) {
  RequireBoundedServers(servers);
  RequireLoad(load);
  RequireRetry(retry);
  return Evaluate(servers, load, retry);
}

// B(n, T(n)) <= gos exactly when B(n, A / (1 - R gos)) <= gos: at that load
// T = A + R gos T is the fixed point of a count whose blocking is gos, and
// B rises with T. So the sizing is an Erlang B sizing at A / (1 - R gos).
Sizing ExtendedErlangBServersNeeded(double load, double retry, double gos, ServerCount count) {
  RequirePositiveLoad(load);
  RequireRetry(retry);
  RequireProbability(gos);
  const double total = load / (1 - retry * gos);
  if (!(total <= kMaxLoad))
    throw std::invalid_argument(
        "the load offered with the retries, A / (1 - R GoS), must be at most 1e9 Erlangs");
  const Sizing sizing = ErlangBServersNeeded(total, gos, count);
  if (count == ServerCount::kFractional) return sizing;
  return {sizing.servers, Evaluate(sizing.servers, load, retry).blocking};
}

// At the largest load the blocking is gos, so T = A + R gos T: the Erlang B
// reverse load T on the servers, times 1 - R gos, finished in steps of an ulp
// against the blocking as Evaluate computes it.
double ExtendedErlangBMaxLoad(double servers, double retry, double gos) {
  RequirePositiveServers(servers);
  RequireRetry(retry);
  RequireProbability(gos);
  const double load = ErlangBMaxLoad(servers, gos) * (1 - retry * gos);
  if (retry == 0) return load;
  auto meets = [&](double fresh) { return Evaluate(servers, fresh, retry).blocking <= gos; };
  return LastLoadMeeting(meets, load, std::numeric_limits<double>::infinity());
}

}  // namespace zx::engine
