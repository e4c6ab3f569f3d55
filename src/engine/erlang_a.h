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
// In units of the patience, with a = N aht^-1 patience and b = A aht^-1
// patience, the waiting places carry the weights of the lower incomplete gamma
// function: p(N + j) / p(N) = b^j / ((a + 1) ... (a + j)), whose sum is
// J = a e^b b^-a gamma(a, b), and the offered wait V of a caller who waits has
// P(V > v) = P(a, b e^-v) / P(a, b). Every share comes from these in closed
// form, held as ratios that cancel nothing: the continued fraction of the
// lower incomplete gamma function where a - b is at least 3 sqrt(a) (or a at
// most 400), Boost's regularised functions (Temme's expansion above 2e4)
// closer to a = b, and Erlang B for the states with a free agent. The cost
// does not grow with the load: about a microsecond. The shares agree with
// the chain to about 1e-14; near a = b with more agents than Erlangs the
// abandoning share is a difference that loses up to a factor of 10.
//
// The ASA has no such form (it weights each waiting place by the harmonic sum
// of its stages): it is summed over the waiting places that carry weight,
// some 18 sqrt(max(a, b)) of them from the largest term out; ErlangAShares
// leaves it out.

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
// >= 0 (std::invalid_argument otherwise, and for the ASA where more than 10
// million waiting places carry weight: a and b beyond some 3e12, callers
// thousands of times more patient than the handling time on a billion
// Erlangs). At load 0 nobody waits: the service level is 1 and everything
// else 0.
ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime);

// The same with abandonedWithin: those who hang up within shortAbandonTime
// (finite, >= 0; in the unit of aht) of their arrival.
ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime, double shortAbandonTime);

// The same without the ASA (left at 0), at a cost that does not grow with the
// queue; shortAbandonTime below 0 leaves abandonedWithin at 0.
ErlangAResult ErlangAShares(const ErlangAQueue& queue, double answerTime,
                            double shortAbandonTime = -1);

}  // namespace zx::engine
