#pragma once

// Erlang C (lost calls delayed, first come first served) for real server
// counts, from Erlang B: C(x, A) = x B / (x - A (1 - B)) for x > A, 1 otherwise
// (the queue grows without end). Delays and thresholds are in mean holding
// times: multiply by the holding time for seconds. Domain, errors and
// accuracy as in sizing.h.

#include "engine/sizing.h"

namespace zx::engine {

// P(wait > 0) for servers >= 0 (real) and 0 <= load <= 1e9.
double ErlangC(double servers, double load);

// The mean delay of all calls, C / (x - A); +infinity when servers <= load.
double ErlangCMeanDelay(double servers, double load);

// The mean delay of the delayed calls, 1 / (x - A); +infinity when servers <= load.
double ErlangCMeanDelayOfDelayed(double servers, double load);

// P(delay > t) = C e^-(x - A) t for a finite threshold t >= 0 (t = 0 gives C
// itself); 1 when servers <= load. 1 - it is the service level within t.
double ErlangCDelayBeyond(double servers, double load, double t);

// The smallest whole count n > load with ErlangCDelayBeyond(n, load, t) <=
// target, or with ServerCount::kFractional the real x > load where it equals
// target. Requires 0 < load <= 1e9, t >= 0 and 1e-300 <= target < 1.
Sizing ErlangCServersNeeded(double load, double t, double target,
                            ServerCount count = ServerCount::kWhole);

// The largest load A < servers with ErlangCDelayBeyond(servers, A, t) <=
// target, to full double precision. Requires 0 < servers <= 1e9 (real),
// t >= 0 and 1e-300 <= target < 1.
double ErlangCMaxLoad(double servers, double t, double target);

}  // namespace zx::engine
