#pragma once

// The Boost.Math policies of the engine (internal), and where Boost's
// algorithms for the incomplete gamma functions change, which the Erlang B
// and Poisson evaluations share. Double arguments are mostly not promoted to
// long double: the double algorithms are accurate to a few ulps there and
// five to ten times faster. A result beyond the double range is returned as
// infinity rather than thrown: the callers only ever compare or divide by it.

#include <boost/math/policies/policy.hpp>

namespace zx::engine {

using BoostPolicy = boost::math::policies::policy<
    boost::math::policies::promote_double<false>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

// For gamma_p_derivative far in the upper tail of a large load, where the
// double algorithm loses digits with the size of the exponent (1e-11 at
// x = A + 15 sqrt(A), A = 1e6) and the long double one keeps them.
using BoostPromotingPolicy = boost::math::policies::policy<
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

// Above this load gamma_q and gamma_p take a slow asymptotic series where
// x + 1 < A + kBoostSeriesBand (x the servers): there the engine takes other
// routes.
inline constexpr double kBoostSeriesLoad = 1000;
inline constexpr double kBoostSeriesBand = 50;

// Beyond a = z + kTailDeviations sqrt(z) the Poisson term gamma_p_derivative
// and gamma_p itself are taken in long double (the prefix of the double
// algorithm loses digits there).
inline constexpr double kTailDeviations = 7;

}  // namespace zx::engine
