#pragma once

// The Erlang C reverse calculation: how much load a given number of circuits
// can be offered with the probability of a delay longer than t holding times
// not above a target.

namespace zx {

// The largest load on the 0.001 Erlang grid, at most 999.999, for which
// P(delay > t) on exactly `circuits` circuits does not exceed target
// (ErlangCMeetsTarget); a value equal to the target passes. Six stages of
// falling step (100, 10, 1, 0.1, 0.01, 0.001) scan the load upwards from 0 to
// at most 1000, each from two of its steps below where the stage before ended;
// candidates are formed by repeated addition in double arithmetic, and the
// answer is where the last stage ended less 0.002.
//
// Precondition: circuits is a whole number of at least 1; any other count
// throws std::invalid_argument (the reverse screen refuses such counts: no
// candidate could pass on it, and the stages would end at a meaningless
// negative load). Throws ArithmeticFault when a candidate's walk overflows,
// which happens at every count on which 700 Erlangs meet the target, since
// 800 Erlangs are tried next (from 705 circuits for t = 0.5 and a target of
// 0.1).
double ErlangCReverseSearch(double t, double target, double circuits);

}  // namespace zx
