#include "engine/erlang_b_evaluation.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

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

double ErlangBBoostPair(double servers, double load) {
  return GammaDensity(servers + 1, load) / boost::math::gamma_q(servers + 1, load, BoostPolicy());
}

struct Split {
  double blocking;
  double complement;
};

Split ErlangBThreeTerms(double servers, double load) {
  const double density = GammaDensity(servers + 1, load);
  const double rest = boost::math::gamma_q(servers, load, BoostPolicy());
  return {density / (rest + density), rest / (rest + density)};
}

}  // namespace

double GammaDensity(double a, double z) {
  const double deviation = a - z;
  return deviation > 0 && deviation * deviation > kTailDeviations * kTailDeviations * z
             ? boost::math::gamma_p_derivative(a, z, BoostPromotingPolicy())
             : boost::math::gamma_p_derivative(a, z, BoostPolicy());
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
  if (load <= kBoostSeriesLoad || servers >= load + kBoostSeriesBand) {
    const double blocking = ErlangBBoostPair(servers, load);
    return blocking > kNearOne ? ErlangBThreeTerms(servers, load).blocking : blocking;
  }
  return ErlangBFromAbove(servers, load);
}

double ErlangBComplement(double servers, double load) {
  if (OnFractionSide(servers, load))
    return servers / load * (1 - 1 / (load * FractionTail(servers, load)));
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
