#include "engine/poisson_evaluation.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

#include "engine/boost_policy.h"
#include "engine/erlang_b_evaluation.h"

namespace zx::engine {
namespace {

constexpr double kBoostSeriesLoad = 1000;
constexpr double kBoostSeriesBand = 50;
// Beyond x = A + kTailDeviations sqrt(A) gamma_p is taken in long double
// (the prefix of the double algorithm loses digits there, as in Erlang B).
constexpr double kTailDeviations = 7;
// Below x = A - kLowDeviations sqrt(A) gamma_p is close to 1 and fast.
constexpr double kLowDeviations = 40;

}  // namespace

double PoissonValue(double servers, double load) {
  const double deviation = servers - load;
  if (deviation > 0 && deviation * deviation > kTailDeviations * kTailDeviations * load)
    return boost::math::gamma_p(servers, load, BoostPromotingPolicy());
  if (load <= kBoostSeriesLoad || servers >= load + kBoostSeriesBand || servers <= 1 ||
      servers < load - kLowDeviations * std::sqrt(load))
    return boost::math::gamma_p(servers, load, BoostPolicy());
  return 1 - GammaDensity(servers, load) / ErlangBValue(servers - 1, load);
}

}  // namespace zx::engine
