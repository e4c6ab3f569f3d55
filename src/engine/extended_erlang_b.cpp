#include "engine/extended_erlang_b.h"

#include <boost/math/tools/roots.hpp>
#include <cstdint>

#include "engine/arguments.h"
#include "engine/erlang_b.h"

namespace zx::engine {
namespace {

// The total offered load: the root of f(T) = A + R B(x, T) T - T in
// [A, A / (1 - R)], where f(A) = R B A >= 0 and f(A / (1 - R)) =
// R T (B - 1) <= 0.
double TotalOffered(double servers, double load, double retry) {
  if (retry == 0 || load == 0) return load;
  auto surplus = [&](double total) {
    return load + retry * ErlangB(servers, total) * total - total;
  };
  const double lower = load;
  const double upper = load / (1 - retry);
  const double atLower = surplus(lower);
  const double atUpper = surplus(upper);
  if (atLower <= 0) return lower;
  if (atUpper >= 0) return upper;
  std::uintmax_t iterations = 100;
  const auto bracket =
      boost::math::tools::toms748_solve(surplus, lower, upper, atLower, atUpper,
                                        boost::math::tools::eps_tolerance<double>(), iterations);
  return 0.5 * (bracket.first + bracket.second);
}

}  // namespace

ExtendedErlangBResult ExtendedErlangB(double servers, double load, double retry) {
  RequireServers(servers);
  RequireLoad(load);
  RequireRetry(retry);
  ExtendedErlangBResult result;
  result.totalOffered = TotalOffered(servers, load, retry);
  result.blocking = ErlangB(servers, result.totalOffered);
  result.carriedLoad = result.totalOffered * (1 - result.blocking);
  result.lostShare = load == 0 ? (servers == 0 ? 1 : 0)
                               : (1 - retry) * result.blocking * result.totalOffered / load;
  return result;
}

// B(n, T(n)) <= gos exactly when B(n, A / (1 - R gos)) <= gos: at that load
// T = A + R gos T is the fixed point of a count whose blocking is gos, and
// B rises with T. So the sizing is an Erlang B sizing at A / (1 - R gos).
Sizing ExtendedErlangBServersNeeded(double load, double retry, double gos, ServerCount count) {
  RequirePositiveLoad(load);
  RequireRetry(retry);
  RequireProbability(gos);
  const Sizing sizing = ErlangBServersNeeded(load / (1 - retry * gos), gos, count);
  if (count == ServerCount::kFractional) return sizing;
  return {sizing.servers, ExtendedErlangB(sizing.servers, load, retry).blocking};
}

// At the largest load the blocking is gos, so T = A + R gos T: the Erlang B
// reverse load T on the servers, times 1 - R gos.
double ExtendedErlangBMaxLoad(double servers, double retry, double gos) {
  RequirePositiveServers(servers);
  RequireRetry(retry);
  RequireProbability(gos);
  return ErlangBMaxLoad(servers, gos) * (1 - retry * gos);
}

}  // namespace zx::engine
