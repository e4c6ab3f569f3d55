#pragma once

// The forward answer of a lost-calls model (Erlang B, Poisson) for a specific
// grade of service: the smallest number of circuits whose blocking meets it.

namespace zx {

struct ForwardResult {
  double circuits = 0;     // a whole number, at least 1
  double carriedLoad = 0;  // the total load the circuits carry, Erlangs
  double blocking = 0;     // the grade of service they give
};

}  // namespace zx
