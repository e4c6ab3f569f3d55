#pragma once

// How the engine evaluates Erlang B at any scale (internal):
// B(x, A) = A^x e^-A / Gamma(x + 1, A).
//
// The Boost pair gamma_p_derivative(x + 1, A) / gamma_q(x + 1, A) is fast and
// accurate to a few ulps for loads up to 1000 Erlangs and, above, from
// x = A + 50 on; its numerator underflows only for blockings below the double
// range. Between, gamma_q walks an asymptotic series of about 8 sqrt(A) terms
// (8 us at 1e6 Erlangs, with errors of some 1e-14), and on the overloaded side
// both members of the pair underflow together (0 / 0 at x = 990099,
// A = 1.188e6). There the engine takes B from Legendre's continued fraction of
// the ratio itself, which converges in a few terms away from x = A, and near
// x = A from the pair at x + m >= A + 50 and m steps of the recurrence down.

namespace zx::engine {

// B(x, A) for finite x > 0 and A > 0, to a relative error of a few 1e-15.
double ErlangBValue(double servers, double load);

// 1 - B(x, A) for finite x > 0 and A > 0, to a relative error of a few 1e-15
// also where B is close to 1: on the overloaded side from the tail of the
// continued fraction, 1 - B = (x / A) (1 - 1 / (A G)).
double ErlangBComplement(double servers, double load);

// B(x - 1, A) and m = x - A (1 - B(x - 1, A)), the servers less the load the
// first x - 1 of them carry (at least 1), for x >= 1 and A > 0, without
// cancellation: in overload m = 1 + (x - 1) / (A G), G the fraction's tail.
struct ErlangBBefore {
  double blocking = 1;
  double margin = 1;
};
ErlangBBefore ErlangBBeforeServer(double servers, double load);

// Above kLargeLoad and within kTemmeBand deviations sqrt(z) of a = z, the
// regularised incomplete gamma functions come from Temme's uniform
// expansion (Boost's own, a detail function), which Boost's gamma_p and
// gamma_q take only within sqrt(20 z): beyond, up to the long tail, they walk
// a series of some sqrt(z) terms (17 us at 1e9 Erlangs) whose prefix loses
// digits with the load (1e-12 there). In the band |s| = |z - a| / a is at
// most 0.28, inside the range where Boost itself trusts the double
// expansion (|s| < 0.32 at a = 200), and its error is that of the argument
// of erfc, a few ulps of the result's logarithm (at most some 1e-13 down to
// 1e-300). Beyond the band the smaller tail is below 1e-340.
inline constexpr double kLargeLoad = 2e4;
inline constexpr double kTemmeBand = 40;
bool InTemmeBand(double a, double z);

// The smaller of P(a, z) and Q(a, z) (P where z < a), in the Temme band.
double SmallerGammaTail(double a, double z);

// B by the continued fraction alone: B(x, A) = b0 + a1 / (b1 + a2 / (b2 + ...))
// with b_k = (A - x + 2k) / A and a_k = k (x + 1 - k) / A^2; it ends after
// x + 1 terms at a whole x. Accurate for x <= A; it needs about sqrt(A)
// terms at x = A and fewer than 20 from x = A - 10 sqrt(A) down.
double ErlangBContinuedFraction(double servers, double load);

// B by the Boost pair at the first count x + m >= A + 50 and m steps of
// 1/B(x) = (1/B(x + 1) - 1) A / (x + 1) down. Each step multiplies the relative
// error by 1 / (1 - B(x + 1)), a factor of a few at most over the band where
// it is used.
double ErlangBFromAbove(double servers, double load);

// gamma_p_derivative(a, z) = e^-z z^(a - 1) / Gamma(a), the Poisson term at
// a - 1 for mean z. Beyond a = z + 7 sqrt(z), where Boost's algorithms lose
// digits with the size of the exponent (in long double too, 8e-11 at
// z = 1e9), it is exp((a - 1) log1pmx(d) - s) / sqrt(2 pi (a - 1)) with
// d = (z - a + 1) / (a - 1) and s the remainder of Stirling's series, whose
// two terms err by less than 1e-18 from a = kStirlingCount + 1 on; below
// that count Boost's in long double.
double GammaDensity(double a, double z);
inline constexpr double kStirlingCount = 1000;

}  // namespace zx::engine
