#pragma once

// Poisson (lost calls held): the probability of N or more calls present when
// their number is Poisson with mean A, P(N, A) = gamma_p(N, A), the
// regularised lower incomplete gamma function; for real N the same function.

#include "engine/sizing.h"

namespace zx::engine {

// P(servers or more present) for servers >= 0 and load >= 0; 1 at 0 servers,
// 0 at load 0 and servers > 0. Relative error about 1e-14.
double PoissonBlocking(double servers, double load);

// The smallest whole count n with PoissonBlocking(n, load) <= gos, or with
// ServerCount::kFractional the real x with PoissonBlocking(x, load) = gos.
// Requires load > 0 and 0 < gos < 1.
Sizing PoissonServersNeeded(double load, double gos, ServerCount count = ServerCount::kWhole);

// The largest load A with PoissonBlocking(servers, A) <= gos, to full double
// precision. Requires servers > 0 (real) and 0 < gos < 1.
double PoissonMaxLoad(double servers, double gos);

}  // namespace zx::engine
