#pragma once

// Erlang B (lost calls cleared) for real server counts x >= 0:
// B(x, A) = A^x e^-A / Gamma(x + 1, A), Gamma the upper incomplete gamma
// function. At whole x it is the classic loss formula of the recurrence
// B(n) = A B(n - 1) / (n + A B(n - 1)), B(0) = 1. Domain, errors and accuracy
// as in sizing.h.

#include "engine/sizing.h"

namespace zx::engine {

// The blocking of servers >= 0 (real, any finite count) offered 0 <= load
// <= 1e9. B(0, A) = 1 for every A; B(x, 0) = 0 for x > 0. Rises with the
// load, falls with the servers. About 0.1 us, up to 2 us near x = A at 1e6 E.
double ErlangB(double servers, double load);

// The load the servers carry, A (1 - B(x, A)), the mean number of busy
// servers; exact also deep in overload, where B is close to 1.
double ErlangBCarriedLoad(double servers, double load);

// A row of a table over the server counts x, x + 1, x + 2, ... at one load.
// With m(x) = x - A (1 - B(x - 1)), the servers less the load the first
// x - 1 carry, m(x + 1) = ((x + 1) m(x) + A) / (m(x) + A) and
// B(x + 1) = A B(x) / (m(x + 1) + A) walk a table in sums of positive terms,
// a few nanoseconds a row, and the last server carries B(x) m(x) and all of
// them A x / (m(x) + A): no difference of nearly equal values, so that a
// server never carries more than 1 Erlang nor the servers more than they are.
struct ErlangBRow {
  double servers = -1;        // x; -1 before the first row
  double blockingBefore = 1;  // B(x - 1); 1 for x < 1
  double blocking = 1;        // B(x)
  double carriedByLast = 0;   // A (B(x - 1) - B(x)); for x < 1, A (1 - B(x))
  double carriedLoad = 0;     // A (1 - B(x))
  double margin = 1;          // m(x), for x >= 1
};

// The row of servers >= 0 (real, finite) at 0 <= load <= 1e9: the step from
// before when servers is before.servers + 1 (and at least 2), else evaluated.
ErlangBRow ErlangBTableRow(const ErlangBRow& before, double servers, double load);

// The smallest whole count n with B(n, load) <= gos (a blocking equal to the
// grade of service meets it), or with ServerCount::kFractional the real x > 0
// with B(x, load) = gos. Requires 0 < load <= 1e9 and 1e-300 <= gos < 1. Its
// cost does not grow with the load (under 1 us up to 25,000 E, a few us at
// 1e6 E; the real count about 1 us more).
Sizing ErlangBServersNeeded(double load, double gos, ServerCount count = ServerCount::kWhole);

// The reverse calculation: the largest offered load A with
// B(servers, A) <= gos, to full double precision. Requires 0 < servers <= 1e9
// (real) and 1e-300 <= gos < 1. About 1 to 2 us.
double ErlangBMaxLoad(double servers, double gos);

}  // namespace zx::engine
