#pragma once

// The Erlang C reverse calculation: how much load a given number of circuits
// can be offered with the probability of a delay longer than t holding times
// not above a target.

namespace zx {

// The largest load on the 0.001 Erlang grid, at most 999.999, for which
// P(delay > t) on exactly `circuits` circuits does not exceed target
// (ErlangCMeetsTarget), found by the staged search of
// traffic/staged_reverse_search.h; a value equal to the target passes.
// Requires a whole circuit count (RequireWholeCircuitCount). Throws
// ArithmeticFault when a candidate's walk overflows,
// which happens at every count on which 700 Erlangs meet the target, since
// 800 Erlangs are tried next (from 705 circuits for t = 0.5 and a target of
// 0.1).
double ErlangCReverseSearch(double t, double target, double circuits);

}  // namespace zx
