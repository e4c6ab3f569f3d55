#pragma once

// The Erlang B reverse calculation: how much load a given number of circuits
// can be offered at a grade of service.

namespace zx {

// The largest load on the 0.001 Erlang grid, at most 999.999, that meets gos
// on exactly `circuits` circuits (ErlangBMeetsGos), found by the staged search
// of staged_reverse_search.h. A load whose blocking equals gos passes.
//
// Precondition: circuits is a whole number of at least 1 (IsWholeCircuitCount);
// any other count throws std::invalid_argument (the reverse screen refuses
// such counts: no candidate could pass on it, and the stages would end at a
// meaningless negative load).
// Throws ArithmeticFault when a candidate's walk overflows, which happens at
// every count on which 700 Erlangs meet gos (from 728 circuits at 0.01).
double ErlangBReverseSearch(double gos, double circuits);

}  // namespace zx
