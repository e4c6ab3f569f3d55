#pragma once

// Engset (lost calls cleared, a finite number of sources). S sources, N
// servers; beta the traffic each idle source offers, alpha = beta / (1 + beta)
// the traffic each source offers, and the load A = S alpha the total offered
// traffic (so 0 <= A < S). The occupancy is p(k) ~ C(S, k) beta^k, k = 0..N.

#include "engine/sizing.h"

namespace zx::engine {

struct EngsetResult {
  double timeCongestion = 0;  // p(N): the share of time all servers are busy
  double callCongestion = 0;  // the share of calls that find them busy (the GoS applies to it)
  double carriedLoad = 0;     // the mean number of busy servers, sum k p(k)
};

// Requires sources a whole number > 0, servers a whole number >= 0 and
// 0 <= load < sources. From servers = sources on nothing is blocked.
EngsetResult Engset(double sources, double servers, double load);

// The smallest whole count n whose call congestion is at most gos (at most
// sources, where nothing is blocked). Requires sources whole > 0,
// 0 < load < sources and 0 < gos < 1. Whole counts only.
Sizing EngsetServersNeeded(double sources, double load, double gos);

// The largest total offered load A < sources whose call congestion on servers
// is at most gos, to full double precision, with the number of sources held
// fixed. Requires sources whole > 0, servers whole with 0 < servers <
// sources (from servers = sources on every load meets any gos) and 0 < gos < 1.
double EngsetMaxLoad(double sources, double servers, double gos);

}  // namespace zx::engine
