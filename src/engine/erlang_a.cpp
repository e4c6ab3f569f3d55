#include "engine/erlang_a.h"

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/boost_policy.h"
#include "engine/erlang_b_evaluation.h"

namespace zx::engine {
namespace {

// In units of the patience: a = N mu / theta (the answer rate of a full
// house) and b = lambda / theta. A caller who waits sees the waiting places
// j = 0, 1, ... with weights t_j = b^j / ((a + 1) ... (a + j)), whose sum is
// J = a e^b b^-a gamma(a, b); their offered wait V has P(V > v | wait) =
// P(a, b e^-v) / P(a, b), P the regularised lower incomplete gamma function.
// Every measure is a ratio of such tails, taken as ratios so that no
// difference of nearly equal values appears.

// The continued fraction of the lower incomplete gamma function
// (DLMF 8.9.2) converges in a few dozen terms where alpha - x is at least
// kFractionDeviations sqrt(alpha), and in about sqrt(alpha) terms up to
// kFractionCount; closer to alpha = x the tails come from Boost (Temme's
// expansion above 2e4), where they do not underflow.
constexpr double kFractionDeviations = 3;
constexpr double kFractionCount = 400;
constexpr int kMostFractionTerms = 100000;
constexpr double kFractionTolerance = 0x1p-54;
// The waiting places of the ASA sum stop where a term is below this share of
// what is summed.
constexpr double kRestShare = 0x1p-58;
constexpr double kMostWaitingPlaces = 1e7;
constexpr const char* kTooLong =
    "more than 10 million waiting callers carry weight in this queue; give more agents or a "
    "shorter patience";

// A queue of answer rate alpha and load x (in units of the patience), seen
// by a caller who waits.
struct WaitingTail {
  double inverseRatio = 0;  // g(alpha, x) / P(alpha, x), g = gamma_p_derivative
  double abandonShare = 0;  // the share who hang up: 1 - (alpha / x) (1 - x g / (alpha P))
  double answerShare = 0;   // the share answered: (alpha / x) (1 - x g / (alpha P))
  bool fromFraction = false;
  double lowerTail = 0;  // P(alpha, x) where not fromFraction
};

bool TakesFraction(double alpha, double x) {
  const double gap = alpha - x;
  return gap > 0 && (alpha <= kFractionCount ||
                     gap * gap >= kFractionDeviations * kFractionDeviations * alpha);
}

double LowerTail(double alpha, double x) {
  if (InTemmeBand(alpha, x)) {
    const double smaller = SmallerGammaTail(alpha, x);
    return x < alpha ? smaller : 1 - smaller;
  }
  return boost::math::gamma_p(alpha, x, BoostPolicy());
}

double UpperTail(double alpha, double x) {
  if (InTemmeBand(alpha, x)) {
    const double smaller = SmallerGammaTail(alpha, x);
    return x > alpha ? smaller : 1 - smaller;
  }
  return boost::math::gamma_q(alpha, x, BoostPolicy());
}

// With alpha > x: T = alpha + 1 + x / U, U = (alpha + 2) - (alpha + 1) x /
// ((alpha + 3) + 2 x / ((alpha + 4) - (alpha + 2) x / ...)), by Lentz's
// method. Then J = T / (T - x), the answered share alpha / T and the
// abandoning share (1 + x / U) / T: sums of positive terms.
WaitingTail FromFraction(double alpha, double x) {
  const double tiny = 0x1p-1000;
  double f = alpha + 2;
  double c = f;
  double d = 0;
  for (int k = 1;; ++k) {
    if (k > kMostFractionTerms) throw std::invalid_argument(kTooLong);
    // The k-th numerator after U's first: i x for the 2i-th term of the
    // whole fraction, -(alpha + i) x for the (2i + 1)-th.
    const int m = k + 2;
    const int index = m / 2;
    const double half = index;
    const double numerator = m % 2 == 0 ? half * x : -(alpha + half) * x;
    const double denominator = alpha + 2 + k;
    d = denominator + numerator * d;
    if (d == 0) d = tiny;
    c = denominator + numerator / c;
    if (c == 0) c = tiny;
    d = 1 / d;
    const double delta = c * d;
    f *= delta;
    if (std::abs(delta - 1) <= kFractionTolerance) break;
  }
  const double beyond = 1 + x / f;  // T - alpha
  const double t = alpha + beyond;
  WaitingTail tail;
  tail.fromFraction = true;
  tail.abandonShare = beyond / t;
  tail.answerShare = alpha / t;
  tail.inverseRatio = alpha * (alpha - x + beyond) / (x * t);
  return tail;
}

WaitingTail Waiting(double alpha, double x) {
  if (TakesFraction(alpha, x)) return FromFraction(alpha, x);
  WaitingTail tail;
  tail.lowerTail = LowerTail(alpha, x);
  tail.inverseRatio = GammaDensity(alpha, x) / tail.lowerTail;
  const double inverseJ = x * tail.inverseRatio / alpha;
  tail.answerShare = alpha / x * (1 - inverseJ);
  // Positive terms where x >= alpha; near alpha = x within a few sqrt(alpha),
  // where the difference loses at most a factor of 10.
  tail.abandonShare = std::clamp(tail.inverseRatio + (x - alpha) / x, 0.0, 1.0);
  return tail;
}

// P(a, c) / P(a, b) for c = b e^-s <= b: the share of waiting callers whose
// offered wait exceeds s patiences.
double StillWaiting(double a, double b, double s, const WaitingTail& atB, const WaitingTail& atC) {
  if (s == 0) return 1;
  const double c = b * std::exp(-s);
  const double lowerAtC = atC.fromFraction ? GammaDensity(a, c) / atC.inverseRatio : atC.lowerTail;
  if (!atB.fromFraction) return std::min(1.0, lowerAtC / atB.lowerTail);
  // g(a, c) / g(a, b) = e^(b - c) (c / b)^(a - 1).
  const double exponent = -b * std::expm1(-s) - (a - 1) * s;
  return std::min(1.0, std::exp(exponent) * atB.inverseRatio / atC.inverseRatio);
}

// psi(x + n) - psi(x) = sum_{i < n} 1 / (x + i) for x > 0, without the
// cancellation of the difference: summed where short, else shifted to x >= 100
// and taken from the asymptotic series of psi, term by term in differences.
double HarmonicGap(double x, double n) {
  double sum = 0;
  if (n <= 64) {
    for (double i = 0; i < n; ++i) sum += 1 / (x + i);
    return sum;
  }
  for (; x < 100; x += 1) sum += 1 / x - 1 / (x + n);
  const double y = x + n;
  const double inverseX2 = 1 / (x * x);
  const double inverseY2 = 1 / (y * y);
  // psi(z) = log z - 1 / (2 z) - 1 / (12 z^2) + 1 / (120 z^4) - 1 / (252 z^6) ...
  const double gap2 = n * (x + y) * inverseX2 * inverseY2;  // 1 / x^2 - 1 / y^2
  const double gap4 = gap2 * (inverseX2 + inverseY2);       // 1 / x^4 - 1 / y^4
  const double gap6 =
      gap2 * (inverseX2 * inverseX2 + inverseX2 * inverseY2 + inverseY2 * inverseY2);
  return sum + boost::math::log1p(n / x, BoostPolicy()) + n / (2 * x * y) + gap2 / 12 - gap4 / 120 +
         gap6 / 252;
}

// E[V e^-V | wait] in patiences (the waits of the answered callers over all
// who wait): the waiting places weighted t_j (a / (a + j + 1)) H_j, H_j =
// sum_{i = 1..j+1} 1 / (a + i), over the sum of the t_j; summed out from the
// largest term, which lies at j = b - a - 1 and below, so that only the
// places that carry weight are visited: some 20 sqrt(max(a, b)).
double AnsweredWaitShare(double a, double b) {
  const double mode = std::max(0.0, std::floor(b - a));
  const double width = std::sqrt(std::max(a, b));
  // Within 3 sqrt(max(a, b)) of the largest term lie most of the weight.
  if (6 * width > kMostWaitingPlaces) throw std::invalid_argument(kTooLong);
  const double start = mode <= 10 * width + 50 ? 0 : mode;
  double states = 0;
  double waits = 0;
  // Upwards from the start.
  double term = 1;
  double harmonic = HarmonicGap(a + 1, start + 1);
  for (double j = start;; j += 1) {
    const double stage = 1 / (a + j + 1);
    states += term;
    waits += term * a * stage * harmonic;
    const double ratio = b * stage;
    if (ratio < 1 && term <= kRestShare * states) break;
    term *= ratio;
    harmonic += 1 / (a + j + 2);
  }
  // Downwards from the mode.
  term = 1;
  harmonic = HarmonicGap(a + 1, start + 1);
  for (double j = start - 1; j >= 0; j -= 1) {
    harmonic -= 1 / (a + j + 2);
    term *= (a + j + 1) / b;
    states += term;
    waits += term * a / (a + j + 1) * harmonic;
    if (term <= kRestShare * states) break;
  }
  return waits / states;
}

void CheckArguments(const ErlangAQueue& queue, double answerTime) {
  if (!(queue.load >= 0) || !std::isfinite(queue.load)) {
    throw std::invalid_argument("the offered load must be a finite number of Erlangs, at least 0");
  }
  if (!(queue.aht > 0) || !std::isfinite(queue.aht)) {
    throw std::invalid_argument("the handling time must be finite and above 0");
  }
  if (!(queue.patience > 0) || !std::isfinite(queue.patience)) {
    throw std::invalid_argument("the patience must be finite and above 0");
  }
  const double r = queue.aht / queue.patience;
  if (!(r >= DBL_MIN) || !std::isfinite(r)) {
    throw std::invalid_argument("the patience and the handling time lie too far apart");
  }
  if (queue.agents < 1) throw std::invalid_argument("callers who hang up need at least one agent");
  if (!(answerTime >= 0) || !std::isfinite(answerTime)) {
    throw std::invalid_argument("the answer time must be finite and at least 0");
  }
}

ErlangAResult Evaluate(const ErlangAQueue& queue, double answerTime, double shortAbandonTime,
                       bool withAsa) {
  CheckArguments(queue, answerTime);
  if (shortAbandonTime >= 0 && !std::isfinite(shortAbandonTime)) {
    throw std::invalid_argument("the short-abandon time must be finite and at least 0");
  }
  if (queue.load == 0) return {.serviceLevel = 1};
  const double r = queue.aht / queue.patience;
  const double agents = queue.agents;
  const double a = agents / r;
  const double b = queue.load / r;
  ErlangAResult result;
  // p(N) over the states with a free agent: B / (1 - B).
  const double blocking = ErlangBValue(agents, queue.load);
  if (blocking == 0) {
    result.serviceLevel = 1;
    result.occupancy = std::min(1.0, queue.load / agents);
    return result;
  }
  const double freeOverFull = ErlangBComplement(agents, queue.load) / blocking;
  const WaitingTail atB = Waiting(a, b);
  const double inverseJ = b * atB.inverseRatio / a;
  const double freeOverWaiting = freeOverFull * inverseJ;
  result.pWait = 1 / (1 + freeOverWaiting);
  const double notWaiting = std::isinf(freeOverWaiting) ? 1 : freeOverWaiting * result.pWait;
  result.abandon = result.pWait * atB.abandonShare;
  result.meanWait = result.abandon * queue.patience;
  // Those answered: who do not wait, and who wait and are answered.
  const double answered = notWaiting + result.pWait * atB.answerShare;
  result.occupancy = std::min(1.0, queue.load * answered / agents);
  if (withAsa) result.asa = result.pWait * AnsweredWaitShare(a, b) / answered * queue.patience;

  // Answered later than T: e^-T P(V > T) times the answered share of the
  // queue of load b e^-T (in patiences), by the memorylessness of patience.
  const double tau = answerTime / queue.patience;
  if (tau == 0) {
    result.serviceLevel = notWaiting;
  } else {
    const WaitingTail atT = Waiting(a, b * std::exp(-tau));
    const double late = std::exp(-tau) * StillWaiting(a, b, tau, atB, atT) * atT.answerShare;
    const double notWithin = result.pWait * (atB.abandonShare + late);
    if (notWithin < 0.5) {
      result.serviceLevel = 1 - notWithin;
    } else {
      // Answered within T: (a / b) (P(a + 1, b) - P(a + 1, c)) / P(a, b), as
      // a difference of upper tails where both lie above the median.
      const double c = b * std::exp(-tau);
      const double within =
          !atB.fromFraction && c > a + 1
              ? a / b * (UpperTail(a + 1, c) - UpperTail(a + 1, b)) / atB.lowerTail
              : atB.answerShare - late;
      result.serviceLevel = notWaiting + result.pWait * std::max(0.0, within);
    }
  }
  if (shortAbandonTime > 0) {
    // Hung up within S: all who hang up less who would wait beyond S and
    // hang up after it, e^-S P(V > S) times the abandoning share of the
    // queue of load b e^-S.
    const double sigma = shortAbandonTime / queue.patience;
    const WaitingTail atS = Waiting(a, b * std::exp(-sigma));
    const double later = std::exp(-sigma) * StillWaiting(a, b, sigma, atB, atS) * atS.abandonShare;
    result.abandonedWithin = std::max(0.0, result.pWait * (atB.abandonShare - later));
  }
  return result;
}

}  // namespace

ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime) {
  return Evaluate(queue, answerTime, -1, true);
}

ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime, double shortAbandonTime) {
  return Evaluate(queue, answerTime, shortAbandonTime, true);
}

ErlangAResult ErlangAShares(const ErlangAQueue& queue, double answerTime, double shortAbandonTime) {
  return Evaluate(queue, answerTime, shortAbandonTime, false);
}

}  // namespace zx::engine
