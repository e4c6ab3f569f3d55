#pragma once

// Erlang B (lost calls cleared) for real server counts x >= 0:
// B(x, A) = A^x e^-A / Gamma(x + 1, A), Gamma the upper incomplete gamma
// function. At whole x it is the classic loss formula of the recurrence
// B(n) = A B(n - 1) / (n + A B(n - 1)), B(0) = 1. Loads in Erlangs.

#include "engine/sizing.h"

namespace zx::engine {

// The blocking of servers >= 0 offered load >= 0, to a relative error of about
// 1e-14 at any scale (0 where it is below the double range). B(0, A) = 1 for
// every A; B(x, 0) = 0 for x > 0. Rises with the load, falls with the servers.
double ErlangB(double servers, double load);

// The load the servers carry, A (1 - B(x, A)), the mean number of busy servers.
double ErlangBCarriedLoad(double servers, double load);

// The smallest whole count n with B(n, load) <= gos (a blocking equal to the
// grade of service meets it), or with ServerCount::kFractional the real x > 0
// with B(x, load) = gos. Requires load > 0 and 0 < gos < 1. The cost does not
// grow with the load.
Sizing ErlangBServersNeeded(double load, double gos, ServerCount count = ServerCount::kWhole);

// The reverse calculation: the largest offered load A with B(servers, A) <=
// gos, to full double precision. Requires servers > 0 (real) and 0 < gos < 1.
double ErlangBMaxLoad(double servers, double gos);

}  // namespace zx::engine
