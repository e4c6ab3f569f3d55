#pragma once

// How the engine evaluates the Poisson blocking P(x, A) = gamma_p(x, A) at any
// scale (internal). Boost's gamma_p is fast and accurate for loads up to 1000
// Erlangs, far from x = A, and from x = A + 50 on; between, above 1000 Erlangs,
// it walks the same slow asymptotic series as gamma_q in Erlang B, and there
// P = 1 - Q with Q(x, A) = gamma_p_derivative(x, A) / B(x - 1, A) from the
// engine's Erlang B. Q is at most about 0.9 there, so the difference keeps
// its digits.

namespace zx::engine {

// P(x, A) for finite x > 0 and A > 0, to a relative error of a few 1e-15.
double PoissonValue(double servers, double load);

}  // namespace zx::engine
