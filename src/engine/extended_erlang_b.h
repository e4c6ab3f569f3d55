#pragma once

// Extended Erlang B: a share R (0 <= R < 1) of the blocked calls tries again.
// The total offered load T of the fresh load A and the retries solves
// T = A + R B(x, T) T, whose root is unique in [A, A / (1 - R)]; B is Erlang B
// on real server counts. R = 0 is Erlang B itself. Every grade of service
// here applies to the blocking B(x, T) that a call attempt meets. Domain,
// errors and accuracy as in sizing.h.

#include "engine/sizing.h"

namespace zx::engine {

struct ExtendedErlangBResult {
  double blocking = 0;      // B(x, T): what a call attempt meets (the GoS applies to it)
  double totalOffered = 0;  // T, fresh calls and retries, Erlangs
  double carriedLoad = 0;   // T (1 - B), the mean number of busy servers
  double lostShare = 0;     // (1 - R) B T / A: the share of fresh calls finally lost
};

// Requires 0 <= servers <= 1e9 (real), 0 <= load <= 1e9 and 0 <= retry < 1;
// T may exceed 1e9. At load 0 everything is 0 but lostShare, taken as its
// limit B(x, 0): 0 for x > 0, 1 for x = 0. About 1 us.
ExtendedErlangBResult ExtendedErlangB(double servers, double load, double retry);

// The smallest whole count n whose blocking B(n, T) is at most gos, or with
// ServerCount::kFractional the real x where it equals gos; probability is
// that blocking. Since T = A + R gos T on a count whose blocking is gos, it is
// the Erlang B sizing at A / (1 - R gos), which must be at most 1e9 Erlangs.
// Requires 0 < load <= 1e9, 0 <= retry < 1 and 1e-300 <= gos < 1.
Sizing ExtendedErlangBServersNeeded(double load, double retry, double gos,
                                    ServerCount count = ServerCount::kWhole);

// The largest fresh load A whose blocking B(servers, T) is at most gos: the
// Erlang B reverse load on the servers times 1 - R gos. Requires
// 0 < servers <= 1e9 (real), 0 <= retry < 1 and 1e-300 <= gos < 1.
double ExtendedErlangBMaxLoad(double servers, double retry, double gos);

}  // namespace zx::engine
