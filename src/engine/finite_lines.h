#pragma once

// A contact centre on a fixed number of lines (M/M/N/K+M, and M/M/N/K without
// patience): N agents, K >= N lines, each line holding a call in service or
// waiting; an attempt that finds every line busy is blocked (a busy signal).
// Attempts arrive at rate lambda, handling times are exponential of mean aht,
// and with a patience a waiting caller hangs up when their own exponential
// patience runs out. The number of calls present is a birth-death chain on
// 0..K: birth lambda below K, death min(k, N) / aht + max(k - N, 0) / patience.
//
// Every share is over all attempts, blocked ones included: the service level
// counts a blocked attempt as offered and not answered within the answer time.
// A caller who finds j others waiting reaches an agent after j + 1 stages,
// stage i (i callers still ahead) ending at rate N / aht + i / patience,
// unless their own patience runs out first; those behind do not matter.
//
// Redials: a share R (0 <= R < 1) of the blocked and abandoned attempts calls
// again. The attempts' load A then solves A = A0 + R A (blocking(A) +
// abandonment(A)) for the fresh load A0, unique in [A0, A0 / (1 - R)], where
// it is bracketed and solved (never iterated).
//
// Computed from sums over the waiting places that add positive terms only,
// scaled by powers of two (no load or count overflows) and each stopped where
// a geometric bound on its rest is below 2^-56 of it; the blocking is the last
// place's term itself, carried on to the last line. So every share comes out
// to a relative error of a few 1e-15, growing to about 1e-13 in queues of
// hundreds of waiting callers. The answered-within-time share sums, for each
// waiting place, the chance that a negative binomial count (a Poisson count
// without patience) reaches the place: no alternating partial fractions. The
// cost is O(lines - agents) at worst, and stops early where the places'
// weights have fallen away.

#include <optional>

namespace zx::engine {

struct FiniteLinesCentre {
  double load = 0;      // offered Erlangs: the fresh attempts' rate x aht
  double aht = 0;       // mean handling time
  double patience = 0;  // mean patience in the unit of aht; 0: callers never hang up
  double redial = 0;    // the share of blocked and abandoned attempts that call again
  int agents = 0;
  int lines = 0;  // K >= agents
};

struct FiniteLinesResult {
  double totalOffered = 0;   // the attempts' Erlangs, redials included
  double blocking = 0;       // the share of attempts that find every line busy
  double pWait = 0;          // the share of attempts that find every agent busy, a line free
  double abandon = 0;        // the share of attempts that hang up while waiting
  double meanWait = 0;       // the mean wait of all attempts (0 for the blocked)
  double serviceLevel = 0;   // the share of all attempts answered within the answer time
  double answered = 0;       // the share of attempts answered: 1 - blocking - abandon
  double answeredLevel = 0;  // the share of answered attempts answered within the answer time
  // The share of attempts that hang up within the short-abandon time S, and
  // the service level over the attempts less those (excluding short abandons)
  // or with those counted as met (as many ACD reports count).
  double shortAbandon = 0;
  double excludingShortAbandons = 0;
  double shortAbandonsMet = 0;
  double asa = 0;         // the mean wait of the answered attempts
  double occupancy = 0;   // the agents' busy share: load answered / N
  double linesInUse = 0;  // the mean number of lines busy, in service or waiting
  double lostShare = 0;   // the share of fresh callers who finally give up
};

// Waits are in the unit of aht and patience. Requires a finite load from 0 to
// kMaxLoad, a finite aht > 0, a finite patience >= 0, 0 <= redial < 1,
// 1 <= agents <= lines <= kMaxLoad, a finite answer time >= 0 and a finite
// short-abandon time >= 0, the answer time unless given
// (std::invalid_argument otherwise). At load 0 nobody waits: the service
// level is 1 and every other share 0, the lost share the limit 0.
FiniteLinesResult FiniteLines(const FiniteLinesCentre& centre, double answerTime,
                              std::optional<double> shortAbandonTime = std::nullopt);

// What the attempts lose: blocking + abandonment, at the attempts' load
// (redials included). Cheaper than FiniteLines: no waits.
struct FiniteLinesLoss {
  double totalOffered = 0;
  double blocking = 0;
  double abandon = 0;
};
FiniteLinesLoss FiniteLinesLosses(const FiniteLinesCentre& centre);

// The fewest lines K >= agents whose blocking at the attempts' load is at
// most maxBlocking (a blocking equal to it meets it), centre.lines ignored;
// nothing where no count up to kMaxLoad does (without patience and fewer
// agents than the load needs, the blocking never falls below 1 - N / A).
// Requires the centre's other values as FiniteLines does and
// kSmallestProbability <= maxBlocking < 1.
std::optional<int> FewestLines(const FiniteLinesCentre& centre, double maxBlocking);

}  // namespace zx::engine
