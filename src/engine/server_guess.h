#pragma once

// Starting points for the exact whole-count searches (internal): where the
// normal approximations of the large-load limit put a sizing's answer. They
// are within a few servers of it from about 100 Erlangs up, so that the search
// evaluates once and steps a few times with a recurrence, at a cost that does
// not grow with the load. Loads in Erlangs, results real server counts >= 0.

namespace zx::engine {

// Jagerman's limit of Erlang B: with x = A + beta sqrt(A),
// sqrt(A) B(x, A) -> phi(beta) / Phi(beta). Solved for B = gos.
double ErlangBServersGuess(double load, double gos);

// The Halfin-Whitt limit of Erlang C, C = 1 / (1 + beta Phi(beta) / phi(beta)),
// with P(delay > t) = C e^-(beta sqrt(A) t). Solved for P = target; above load.
double ErlangCServersGuess(double load, double t, double target);

// The normal approximation of the Poisson tail with its skewness term (the
// Cornish-Fisher expansion to first order). Solved for P(x or more) = gos.
double PoissonServersGuess(double load, double gos);

}  // namespace zx::engine
