#pragma once

// The Erlang B reverse calculation: how much load a given number of circuits
// can be offered at a grade of service.

namespace zx {

// The largest load on the 0.001 Erlang grid, at most 999.999, that meets gos
// on exactly `circuits` circuits (ErlangBMeetsGos), found by the staged search
// of traffic/staged_reverse_search.h. A load whose blocking equals gos passes.
// Requires a whole circuit count (RequireWholeCircuitCount). Throws ArithmeticFault when a
// candidate's walk overflows, which happens at every count on which 700 Erlangs meet gos (from 728
// circuits at 0.01).
double ErlangBReverseSearch(double gos, double circuits);

}  // namespace zx
