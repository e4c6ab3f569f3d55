#include "engine/erlang_b_evaluation.h"

#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <cmath>
#include <numbers>

#include "engine/boost_policy.h"

namespace zx::engine {
namespace {

// Below A - kStepBand sqrt(A) the continued fraction is cheaper than the
// steps from above.
constexpr double kStepBand = 0.5;

// Above this blocking the pair is taken as d / (Q(x, A) + d), with
// d = gamma_p_derivative(x + 1, A) and Q(x + 1, A) = Q(x, A) + d: then B and
// 1 - B = Q(x, A) / (Q(x, A) + d) are ratios of positive terms, never above
// 1, exact also at tiny counts where B is close to 1.
constexpr double kNearOne = 0.5;

// Below this load B comes from the three terms with the Poisson term taken at
// x itself: A^x varies as fast as x log A, and the rounding of x + 1 that
// Boost's functions of a = x + 1 see would move B by an ulp of 1 times
// log A (7.6e-14 at x = 0.001, A = 5e-302).
constexpr double kSmallLoad = 1;

// e^-z z^n / n! for n >= kStirlingCount as exp(n log1pmx((z - n) / n) - s(n))
// / sqrt(2 pi n), s the remainder of Stirling's series: the exponent is
// formed without the cancellation of n log z - z - log n!, so that its error
// is a few ulps of the result's own logarithm.
double StirlingPoissonTerm(double n, double z) {
  const double inverse = 1 / n;
  const double remainder = inverse * (1.0 / 12 - inverse * inverse / 360);
  return std::exp(n * boost::math::log1pmx((z - n) / n, BoostPolicy()) - remainder) /
         std::sqrt(2 * std::numbers::pi * n);
}

double UpperGamma(double a, double z) {
  if (InTemmeBand(a, z)) return a > z ? 1 - SmallerGammaTail(a, z) : SmallerGammaTail(a, z);
  return boost::math::gamma_q(a, z, BoostPolicy());
}

double ErlangBBoostPair(double servers, double load) {
  return GammaDensity(servers + 1, load) / UpperGamma(servers + 1, load);
}

struct Split {
  double blocking;
  double complement;
};

// A^x e^-A / Gamma(x + 1) for A < 1, as written: no factor overflows.
double SmallLoadTerm(double servers, double load) {
  const double gamma = servers < 1 ? 1 + boost::math::tgamma1pm1(servers, BoostPolicy())
                                   : boost::math::tgamma(servers + 1, BoostPolicy());
  return std::pow(load, servers) * std::exp(-load) / gamma;
}

Split ErlangBThreeTerms(double servers, double load) {
  const double density =
      load < kSmallLoad ? SmallLoadTerm(servers, load) : GammaDensity(servers + 1, load);
  const double rest = boost::math::gamma_q(servers, load, BoostPolicy());
  return {density / (rest + density), rest / (rest + density)};
}

}  // namespace

bool InTemmeBand(double a, double z) {
  const double deviation = a - z;
  return z > kLargeLoad && deviation * deviation <= kTemmeBand * kTemmeBand * z;
}

double SmallerGammaTail(double a, double z) {
  return boost::math::detail::igamma_temme_large(
      a, z, BoostPolicy(), static_cast<const boost::integral_constant<int, 53>*>(nullptr));
}

double GammaDensity(double a, double z) {
  const double deviation = a - z;
  if (!(deviation > 0 && deviation * deviation > kTailDeviations * kTailDeviations * z))
    return boost::math::gamma_p_derivative(a, z, BoostPolicy());
  if (a - 1 >= kStirlingCount) return StirlingPoissonTerm(a - 1, z);
  return boost::math::gamma_p_derivative(a, z, BoostPromotingPolicy());
}

namespace {

// The continued fraction from its second term on, G = b_1 + a_2 / (b_2 + ...),
// so that B = b_0 + a_1 / G and 1 - B = (x / A) (1 - 1 / (A G)).
//
// The convergents P_k / Q_k by their three-term recurrence, rescaled every
// eight terms, with the difference of successive convergents carried as
// D_k = P_k Q_{k-1} - P_{k-1} Q_k = -a_k D_{k-1}, so that the stopping test
// suffers no cancellation. The scaled terms stay of order 1 at any load.
double FractionTail(double servers, double load) {
  const double inverseLoad = 1 / load;
  const double inverseLoadSquared = inverseLoad * inverseLoad;
  const double excess = load - servers;
  double previousP = 1;  // P before the first term
  double previousQ = 0;
  double p = (excess + 2) * inverseLoad;  // b_1
  double q = 1;
  double difference = 1;
  constexpr double kTolerance = 1e-17;
  for (long long k = 2;; ++k) {
    const auto term = static_cast<double>(k);
    const double a = term * (servers + 1 - term) * inverseLoadSquared;
    const double b = (excess + 2 * term) * inverseLoad;
    const double nextP = b * p + a * previousP;
    const double nextQ = b * q + a * previousQ;
    previousP = p;
    previousQ = q;
    p = nextP;
    q = nextQ;
    difference *= a;
    if ((k & 7) == 0 || a == 0) {
      if (std::fabs(difference) <= kTolerance * std::fabs(p * previousQ)) break;
      const double scale = 1 / q;
      p *= scale;
      q = 1;
      previousP *= scale;
      previousQ *= scale;
      difference *= scale * scale;
    }
  }
  return p / q;
}

// Whether B(x, A) comes from the continued fraction.
bool OnFractionSide(double servers, double load) {
  if (load <= kBoostSeriesLoad) return servers + 1 < load;
  return servers <= load - kStepBand * std::sqrt(load);
}

}  // namespace

double ErlangBContinuedFraction(double servers, double load) {
  return (load - servers) / load + servers / (load * load * FractionTail(servers, load));
}

double ErlangBFromAbove(double servers, double load) {
  const double steps = std::fmax(0, std::ceil(load + kBoostSeriesBand - servers));
  double inverse = 1 / ErlangBBoostPair(servers + steps, load);
  for (double count = servers + steps; count > servers + 0.5; count -= 1) {
    inverse = (inverse - 1) * (load / count);
  }
  return 1 / inverse;
}

double ErlangBValue(double servers, double load) {
  if (OnFractionSide(servers, load)) return ErlangBContinuedFraction(servers, load);
  if (load < kSmallLoad) return ErlangBThreeTerms(servers, load).blocking;
  if (load <= kBoostSeriesLoad || servers >= load + kBoostSeriesBand) {
    const double blocking = ErlangBBoostPair(servers, load);
    return blocking > kNearOne ? ErlangBThreeTerms(servers, load).blocking : blocking;
  }
  return ErlangBFromAbove(servers, load);
}

double ErlangBComplement(double servers, double load) {
  if (OnFractionSide(servers, load))
    return servers / load * (1 - 1 / (load * FractionTail(servers, load)));
  if (load < kSmallLoad) return ErlangBThreeTerms(servers, load).complement;
  const double blocking = ErlangBValue(servers, load);
  return blocking > kNearOne ? ErlangBThreeTerms(servers, load).complement : 1 - blocking;
}

ErlangBBefore ErlangBBeforeServer(double servers, double load) {
  const double previous = servers - 1;
  if (previous == 0) return {1, 1};
  if (OnFractionSide(previous, load)) {
    const double tail = FractionTail(previous, load);
    return {(load - previous) / load + previous / (load * load * tail),
            1 + previous / (load * tail)};
  }
  const double before = ErlangBValue(previous, load);
  return {before, (servers - load) + load * before};
}

}  // namespace zx::engine
