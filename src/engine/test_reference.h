#pragma once

// The engine tests' references (test code only): every model in 50 decimal
// digits over MPFR, built without the engine's double code. Whole counts use
// exact sums of the series, cut where the falling terms are below 1e-60 of the
// sum; real counts use Boost's incomplete gamma functions on mpfr_float_50,
// whose algorithms at that precision (series and continued fractions, no
// uniform asymptotics) are others than those of the double code.
//
// Also the random cases' generator and the comparison the accuracy tests
// share: a relative error of at most 1e-12 for every probability of at least
// 1e-300, and below that any value below 1e-300.

#include <gtest/gtest.h>

#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace zx::engine::reference {

using Real = boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<50>,
                                           boost::multiprecision::et_off>;

inline constexpr double kTolerance = 1e-12;
inline constexpr double kSmallest = 1e-300;

inline bool IsWhole(double x) { return std::floor(x) == x; }

// The Poisson term e^-A A^k / k! for a whole k.
inline Real PoissonTerm(double k, double load) {
  const Real a = load;
  return exp(Real(k) * log(a) - a - lgamma(Real(k) + 1));
}

// Whether the exact series of a whole count is cheap: it has n + 1 terms,
// which rise while j < n - A and are negligible some 20 sqrt(n) later; below
// n = A / 2 they fall at least by half from the first on.
inline bool SeriesIsCheap(double n, double load) {
  return n <= 0.5 * load ||
         std::fmin(n, std::fmax(0, n - load) + 20 * std::sqrt(std::fmax(n, load))) < 300000;
}

// B(n, A) for a whole n from 1/B = sum_{j=0..n} n! / ((n - j)! A^j).
inline Real ErlangBSeries(double n, double load) {
  const Real a = load;
  Real term = 1;
  Real sum = 1;
  for (double j = 1; j <= n; j += 1) {
    term *= Real(n - j + 1) / a;
    sum += term;
    if (n - j + 1 < load && term < sum * Real(1e-60)) break;
  }
  return 1 / sum;
}

// B(x, A) = A^x e^-A / Gamma(x + 1, A) from Boost on mpfr_float_50.
inline Real ErlangBGamma(double x, double load) {
  const Real a = Real(x) + 1;
  const Real z = load;
  return boost::math::gamma_p_derivative(a, z) / boost::math::gamma_q(a, z);
}

inline Real ErlangB(double x, double load) {
  if (x == 0) return 1;
  if (load == 0) return 0;
  if (IsWhole(x) && SeriesIsCheap(x, load)) return ErlangBSeries(x, load);
  return ErlangBGamma(x, load);
}

// P(x or more present) for mean A: for a whole n the sum of the upper tail
// from n where n > A, else 1 less the lower tail, each summed from its end
// near n outwards while its terms fall; for a real x Boost's gamma_p.
inline Real Poisson(double x, double load) {
  if (x == 0) return 1;
  if (load == 0) return 0;
  if (!IsWhole(x)) return boost::math::gamma_p(Real(x), Real(load));
  const Real a = load;
  if (x > load) {
    Real term = PoissonTerm(x, load);
    Real sum = term;
    for (double k = x + 1;; k += 1) {
      term *= a / Real(k);
      sum += term;
      if (term < sum * Real(1e-60)) break;
    }
    return sum;
  }
  Real term = PoissonTerm(x - 1, load);
  Real sum = term;
  for (double k = x - 1; k >= 1; k -= 1) {
    term *= Real(k) / a;
    sum += term;
    if (term < sum * Real(1e-60)) break;
  }
  return 1 - sum;
}

// 1 - P(x or more present), fewer than x present: for a whole x <= A the sum
// of the lower tail itself, from x - 1 down, so that it keeps its digits far
// below 1e-50; else 1 - Poisson.
inline Real PoissonComplement(double x, double load) {
  if (x == 0) return 0;
  if (load == 0) return 1;
  if (!IsWhole(x) || x > load) return 1 - Poisson(x, load);
  const Real a = load;
  Real term = PoissonTerm(x - 1, load);
  Real sum = term;
  for (double k = x - 1; k >= 1; k -= 1) {
    term *= Real(k) / a;
    sum += term;
    if (term < sum * Real(1e-60)) break;
  }
  return sum;
}

inline Real ErlangC(double x, double load) {
  if (!(x > load)) return 1;
  const Real b = ErlangB(x, load);
  return Real(x) * b / (Real(x) - Real(load) * (1 - b));
}

inline Real ErlangCDelayBeyond(double x, double load, double t) {
  if (!(x > load)) return 1;
  return ErlangC(x, load) * exp(-(Real(x) - Real(load)) * Real(t));
}

struct EngsetValues {
  Real timeCongestion;
  Real callCongestion;
  Real carriedLoad;
};

// Time congestion of s sources on n servers with beta = A / (S - A), from the
// occupancy p(k) ~ C(s, k) beta^k, k = 0..n; with the mean of k when asked.
inline Real EngsetTimeCongestion(double s, double n, const Real& beta, Real* mean = nullptr) {
  if (n > s) {
    if (mean != nullptr) *mean = s * beta / (1 + beta);
    return 0;
  }
  Real term = 1;
  Real sum = 1;
  Real weighted = 0;
  for (double k = 1; k <= n; k += 1) {
    term *= Real(s - k + 1) * beta / Real(k);
    sum += term;
    weighted += Real(k) * term;
  }
  if (mean != nullptr) *mean = weighted / sum;
  return term / sum;
}

inline EngsetValues Engset(double sources, double servers, double load) {
  const Real beta = Real(load) / (Real(sources) - Real(load));
  EngsetValues values;
  values.timeCongestion = EngsetTimeCongestion(sources, servers, beta, &values.carriedLoad);
  values.callCongestion = EngsetTimeCongestion(sources - 1, servers, beta);
  return values;
}

// The total offered load of Extended Erlang B, the root of
// T = A + R B(x, T) T in [A, A / (1 - R)], by 130 halvings.
inline Real ExtendedTotalOffered(double x, double load, double retry) {
  const Real a = load;
  const Real r = retry;
  Real lower = a;
  Real upper = a / (1 - r);
  for (int i = 0; i < 130; ++i) {
    const Real middle = (lower + upper) / 2;
    const Real b = ErlangB(x, static_cast<double>(middle));
    // B is taken at the double nearest the middle: the halving only needs
    // the sign, which changes within an ulp of the root.
    if (a + r * b * middle - middle > 0) {
      lower = middle;
    } else {
      upper = middle;
    }
  }
  return (lower + upper) / 2;
}

// The accuracy rule, with the case in the message.
inline ::testing::AssertionResult Close(double value, const Real& exact, const std::string& what) {
  std::ostringstream text;
  text.precision(17);
  if (exact < Real(kSmallest)) {
    if (value < kSmallest) return ::testing::AssertionSuccess();
    text << what << ": " << value << " where the exact value " << exact.str(20)
         << " is below 1e-300";
    return ::testing::AssertionFailure() << text.str();
  }
  const Real error = abs(Real(value) - exact) / exact;
  if (error <= Real(kTolerance)) return ::testing::AssertionSuccess();
  text << what << ": " << value << " against " << exact.str(20) << ", relative error "
       << static_cast<double>(error);
  return ::testing::AssertionFailure() << text.str();
}

// A fixed-seed generator of the random cases.
class RandomCases {
 public:
  explicit RandomCases(unsigned seed) : generator(seed) {}
  double Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(generator);
  }
  double LogUniform(double from, double to) {
    return std::exp(Uniform(std::log(from), std::log(to)));
  }

 private:
  std::mt19937_64 generator;
};

inline std::string Describe(const char* name, double a, double b, double c = NAN) {
  std::ostringstream text;
  text.precision(17);
  text << name << "(" << a << ", " << b;
  if (!std::isnan(c)) text << ", " << c;
  text << ")";
  return text.str();
}

// The answer n of a whole-count sizing is right unless the exact probability
// at n or n - 1 lies within 1e-12 of the grade of service; below one server
// the probability is 1. exact(x) is the model's exact probability on x
// servers at the load; name names the sizing in the message.
template <typename Exact>
::testing::AssertionResult IsSmallestCount(const char* name, Exact exact, double servers,
                                           double load, double gos) {
  const Real at = exact(servers);
  const Real below = servers >= 1 ? exact(servers - 1) : Real(1);
  const Real g = gos;
  if (at <= g * (1 + kTolerance) && below > g * (1 - kTolerance))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(name, load, gos) << " = " << servers << ": at n "
                                       << at.str(17) << ", at n - 1 " << below.str(17);
}

}  // namespace zx::engine::reference
