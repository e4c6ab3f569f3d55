#pragma once

// Erlang A (M/M/N+M): Poisson arrivals, N agents with exponential handling
// times of mean aht, and callers who hang up when their own exponential
// patience (mean patience) runs out before an agent answers them. The number
// of callers present is a birth-death chain: p(k) ~ prod A / min(k, N) for
// k <= N, and beyond N each waiting place j = 1, 2, ... multiplies by
// A / (N + j aht / patience), in units of the handling time. It is stable for
// every load, also with fewer agents than Erlangs.
//
// A caller who finds j others waiting reaches an agent after j + 1 stages,
// stage i (i callers still ahead) ending at rate N + i aht / patience per
// handling time, unless their own patience runs out first; the wait of an
// answered caller is the sum of those stages.
//
// Computed from truncated sums over the waiting places, each stopped where a
// geometric bound on its rest is below 2^-56 of what it has summed (the terms
// fall by at least the ratio of the last one from there on); so the truncation
// costs less than the rounding. Every sum adds positive terms only, so shares
// and waits come out to a relative error of a few 1e-15, growing to about
// 1e-13 in queues of hundreds of waiting callers, whose terms come from as
// many steps of a recurrence (0 where a share lies below the double range). Scaled by powers of
// two, so no load or agent count overflows. The cost grows with the number of waiting places that
// carry weight: a few dozen for a sized queue, about (A - N) patience / aht with fewer agents than
// Erlangs.

namespace zx::engine {

struct ErlangAQueue {
  double load = 0;      // offered Erlangs: arrival rate x aht
  double aht = 0;       // mean handling time
  double patience = 0;  // mean time a caller waits before hanging up, in the unit of aht
  int agents = 0;

  // The queue of an arrival rate in calls per unit of aht.
  static ErlangAQueue FromArrivalRate(double arrivalRate, double aht, double patience, int agents) {
    return {arrivalRate * aht, aht, patience, agents};
  }
};

struct ErlangAResult {
  double pWait = 0;         // the share of callers who find every agent busy
  double abandon = 0;       // the share of callers who hang up before an answer
  double meanWait = 0;      // the mean wait of all callers, answered or not
  double serviceLevel = 0;  // the share of all callers answered within the answer time
  double asa = 0;           // the mean wait of the answered callers (0 for those not kept waiting)
  double occupancy = 0;     // the mean share of the agents busy: A (1 - abandon) / N
  // The share of all callers who hang up within the short-abandon time (0
  // unless asked for).
  double abandonedWithin = 0;
};

// Waits are in the unit of aht and patience. Requires a finite load >= 0, a
// finite aht > 0, a finite patience > 0, agents >= 1 and a finite answer time
// >= 0 (std::invalid_argument otherwise, and where more than 10 million
// waiting places carry weight: callers far more patient than the handling time
// on far fewer agents than Erlangs). At load 0 nobody waits: the service level
// is 1 and everything else 0.
ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime);

// The same with abandonedWithin: those who hang up within shortAbandonTime
// (finite, >= 0; in the unit of aht) of their arrival.
ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime, double shortAbandonTime);

}  // namespace zx::engine
