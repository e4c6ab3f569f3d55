#pragma once

// Poisson (lost calls held): the probability of N or more calls present when
// their number is Poisson with mean A, P(N, A) = gamma_p(N, A), the
// regularised lower incomplete gamma function; for real N the same function.
// Domain, errors and accuracy as in sizing.h.

#include "engine/sizing.h"

namespace zx::engine {

// P(servers or more present) for servers >= 0 (real) and 0 <= load <= 1e9;
// 1 at 0 servers, 0 at load 0 and servers > 0.
double PoissonBlocking(double servers, double load);

// The load the servers carry, A (1 - P(x, A)), with 1 - P the complementary
// function gamma_q(x, A), exact also where P is close to 1 or to 0.
double PoissonCarriedLoad(double servers, double load);

// The smallest whole count n with PoissonBlocking(n, load) <= gos, or with
// ServerCount::kFractional the real x with PoissonBlocking(x, load) = gos.
// Requires 0 < load <= 1e9 and 1e-300 <= gos < 1.
Sizing PoissonServersNeeded(double load, double gos, ServerCount count = ServerCount::kWhole);

// The largest load A with PoissonBlocking(servers, A) <= gos, to full double
// precision. Requires 0 < servers <= 1e9 (real) and 1e-300 <= gos < 1.
double PoissonMaxLoad(double servers, double gos);

}  // namespace zx::engine
