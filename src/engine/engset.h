#pragma once

// Engset (lost calls cleared, a finite number of sources), as the ITU-T
// teletraffic engineering handbook defines it. S sources, N servers; beta the
// traffic each idle source offers, alpha = beta / (1 + beta) the traffic each
// source offers, and the load A = S alpha the total offered traffic (so
// 0 <= A < S). The occupancy is p(k) ~ C(S, k) beta^k, k = 0..N. Domain,
// errors and accuracy as in sizing.h; S is a whole number from 1 to 1e9 and
// N a whole number. The occupancy is a binomial(S, alpha) truncated at N, so
// that the congestions are ratios of incomplete beta functions, at a cost
// that does not grow with S or N: an evaluation under 1 us and a sizing under
// 2 us up to 1e7 sources, and about 5 us each above, where the incomplete
// beta function is taken in long double for its digits.

#include "engine/sizing.h"

namespace zx::engine {

struct EngsetResult {
  double timeCongestion = 0;  // p(N): the share of time all servers are busy
  double callCongestion = 0;  // the share of calls that find them busy (the GoS applies to it)
  double carriedLoad = 0;     // the mean number of busy servers, sum k p(k)
};

// Requires sources whole in [1, 1e9], servers whole >= 0 and
// 0 <= load < sources. From servers = sources on no call is blocked.
EngsetResult Engset(double sources, double servers, double load);

// The smallest whole count n whose call congestion is at most gos (at most
// sources, where no call is blocked), the load and the sources fixed.
// Requires sources whole in [1, 1e9], 0 < load < sources and
// 1e-300 <= gos < 1. Whole counts only.
Sizing EngsetServersNeeded(double sources, double load, double gos);

// The largest total offered load A < sources whose call congestion on the
// servers is at most gos, to full double precision, the number of sources
// held fixed. Requires sources whole in [2, 1e9], servers whole with
// 0 < servers < sources (from servers = sources on, every load meets any
// grade of service) and 1e-300 <= gos < 1.
double EngsetMaxLoad(double sources, double servers, double gos);

}  // namespace zx::engine
