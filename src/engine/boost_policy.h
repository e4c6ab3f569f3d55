#pragma once

// The Boost.Math policies of the engine (internal). Double arguments are
// mostly not promoted to long double: the double algorithms are accurate to a
// few ulps there and five to ten times faster. A result beyond the double
// range is returned as infinity rather than thrown: the callers only ever
// compare or divide by it.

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

}  // namespace zx::engine
