#include "engine/erlang_a.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zx::engine {
namespace {

// A sum stops where the bound on its rest is at most this share of it.
constexpr double kRestShare = 0x1p-56;
// Partial sums and terms are held scaled by 2^(kScaleBits x scale).
constexpr int kScaleBits = 900;
constexpr double kScaleUp = 0x1p900;
constexpr double kScaleDown = 0x1p-900;
// The free-agent states stop once they outweigh the waiting places by more
// than this many scale steps: every share of waiting is then below the double
// range.
constexpr int kNegligibleScales = 3;
// e^x is a normal double from here up (DBL_MIN = e^-708.4).
constexpr double kLogSmallest = -708;
constexpr long kMostWaitingPlaces = 10'000'000;
constexpr const char* kTooLong =
    "more than 10 million waiting callers carry weight in this queue; give more agents or a "
    "shorter patience";

// Sums over the waiting places j = 0, 1, ... (state N + j, j callers waiting),
// each term t_j = p(N + j) / p(N) times a weight, all scaled alike.
struct WaitingSums {
  double states = 0;         // t_j
  double queue = 0;          // j t_j
  double answered = 0;       // t_j a_j, a_j the chance of an arrival there to be answered
  double abandoned = 0;      // t_j (1 - a_j)
  double answeredWait = 0;   // t_j a_j E[wait | answered]
  double withinTime = 0;     // t_j a_j P(wait <= T | answered), see SumWaitingPlaces
  double notWithinTime = 0;  // t_j (1 - a_j P(wait <= T | answered))
  double hungUpWithin = 0;   // t_j P(patience <= S, patience < V_j), see SumWaitingPlaces
  int scale = 0;

  void Scale() {
    for (double* sum : {&states, &queue, &answered, &abandoned, &answeredWait, &withinTime,
                        &notWithinTime, &hungUpWithin}) {
      *sum *= kScaleDown;
    }
    ++scale;
  }
};

// The wait of an answered caller who found j others waiting is the sum of
// stages of rates N + i r, i = 1..j+1 (in handling times): the (j + 1)-th
// smallest of N / r + j + 1 independent exponentials of rate r. So it exceeds
// tau with the chance P(X <= j), and stays within it with P(X >= j + 1), for X
// negative binomial: the failures before N / r + 1 successes, each trial
// failing with q = 1 - e^(-r tau). The terms P(X = k) come in turn, k = 0, 1,
// ...; the first, e^-(N + r) tau, may lie far below the double range, so they
// are held as term x e^logScale, the scale moved into the exponent whenever
// the term passes 2^64 (terms whose exponent is below the double range count
// as 0: they are below 2^64 e^-708 = 6e-289).
class AnswerTimeDistribution {
 public:
  AnswerTimeDistribution(double agentCount, double r, double tau)
      : q(-std::expm1(-r * tau)), qPerR(q / r), agents(agentCount) {
    SetScale(-(agents + r) * tau);
  }

  // P(X < k) and P(X = k) for the current k.
  double Below() const { return std::min(1.0, below * factor); }
  double Term() const { return term * factor; }

  void Advance() {
    below += term;
    term *= NextRatio();
    ++k;
    if (term > 0x1p64) {
      term *= 0x1p-64;
      below *= 0x1p-64;
      SetScale(logScale + 64 * std::numbers::ln2);
    }
  }

  // P(X >= k), summed without cancellation: 1 - P(X < k) while that is at
  // least a half, else the terms from k on (past the median, so falling).
  double AtLeast() {
    if (Below() <= 0.5) return 1 - Below();
    double rest = 0;
    for (long i = 0; i < kMostWaitingPlaces; ++i) {
      rest += Term();
      const double ratio = NextRatio();
      if (ratio < 1 && Term() * ratio / (1 - ratio) <= kRestShare * rest) return rest;
      Advance();
    }
    throw std::invalid_argument(kTooLong);
  }

 private:
  // P(X = k + 1) / P(X = k) = q (k + N / r + 1) / (k + 1), falling in k.
  double NextRatio() const {
    const double next = static_cast<double>(k + 1);
    return (q * next + agents * qPerR) / next;
  }

  void SetScale(double logValue) {
    logScale = logValue;
    factor = logScale < kLogSmallest ? 0 : std::exp(logScale);
  }

  double q, qPerR, agents;
  double term = 1, below = 0;
  double logScale = 0, factor = 1;
  long k = 0;
};

// sigma: the short-abandon time, or below 0 where hungUpWithin is not asked
// for. A caller who finds j waiting would be reached after the offered wait
// V_j, stages of rates N + i r, i = j..0: the (j + 1)-th smallest of
// N / r + j exponentials of rate r, the distribution above for N - r agents.
// They hang up within S where their patience P <= S and P < V_j:
// P(P <= S) - P(V_j < P <= S) = 1 - P(answered within S) - e^-rS P(V_j > S).
WaitingSums SumWaitingPlaces(double load, double agents, double r, double tau, double sigma) {
  AnswerTimeDistribution answerTime(agents, r, tau);
  const bool shortAbandons = sigma >= 0;
  AnswerTimeDistribution answeredBySigma(agents, r, std::max(sigma, 0.0));
  AnswerTimeDistribution offeredBySigma(agents - r, r, std::max(sigma, 0.0));
  const double stillWaiting = std::exp(-r * std::max(sigma, 0.0));
  WaitingSums sums;
  double term = 1;  // t_j
  double meanAnsweredWait = 0;
  for (long j = 0;; ++j) {
    if (j == kMostWaitingPlaces) {
      throw std::invalid_argument(kTooLong);
    }
    const double place = static_cast<double>(j);
    // 1 / (N + (j + 1) r): the mean of the stage that ends the wait.
    const double stage = 1 / (agents + (place + 1) * r);
    const double answered = agents * stage;
    const double abandoned = (place + 1) * r * stage;
    meanAnsweredWait += stage;
    // sum_j c_j P(X >= j + 1) = sum_k P(X = k) sum_{j < k} c_j, c_j = t_j a_j:
    // positive terms only, so a small service level keeps its digits.
    sums.withinTime += answerTime.Term() * sums.answered;
    answerTime.Advance();
    const double late = answerTime.Below();
    sums.states += term;
    sums.queue += place * term;
    sums.answered += term * answered;
    sums.abandoned += term * abandoned;
    sums.answeredWait += term * answered * meanAnsweredWait;
    sums.notWithinTime += term * (abandoned + answered * late);
    if (shortAbandons) {
      answeredBySigma.Advance();
      offeredBySigma.Advance();
      const double hungUp =
          abandoned + answered * answeredBySigma.Below() - stillWaiting * offeredBySigma.Below();
      sums.hungUpWithin += term * hungUp;
    }

    // The terms fall by at least `ratio` from here on once it is below 1.
    const double ratio = load * stage;
    if (ratio < 1 && term * ratio <= kRestShare * sums.states * (1 - ratio)) {
      const double rest = term * ratio / (1 - ratio);       // bounds the sum of t_i, i > j
      const double spreadRest = rest / (1 - ratio);         // of (i - j) t_i
      const double placesRest = place * rest + spreadRest;  // of i t_i
      // The weights a_i fall, the stages ahead are at most `stage` long.
      const bool done = rest <= kRestShare * sums.states && placesRest <= kRestShare * sums.queue &&
                        answered * rest <= kRestShare * sums.answered &&
                        r * stage * (placesRest + rest) <= kRestShare * sums.abandoned &&
                        answered * (meanAnsweredWait * rest + spreadRest * stage) <=
                            kRestShare * sums.answeredWait &&
                        rest <= kRestShare * std::max(sums.notWithinTime, 0x1p-30 * sums.states) &&
                        (!shortAbandons ||
                         rest <= kRestShare * std::max(sums.hungUpWithin, 0x1p-30 * sums.states));
      if (done) {
        // The rest of the sum of withinTime, with the answered weights complete.
        sums.withinTime += answerTime.AtLeast() * sums.answered;
        return sums;
      }
    }
    term *= ratio;
    if (term > kScaleUp) {
      term *= kScaleDown;
      sums.Scale();
    }
  }
}

struct ScaledSum {
  double sum = 0;
  double idle = 0;  // the same terms, each times its idle agents m
  int scale = 0;
};

// The states with a free agent, sum over k < N of p(k) / p(N) =
// sum over m = 1..N of prod_{i < m} (N - i) / A; stopped once it is
// kNegligibleScales scale steps above stopScale.
ScaledSum SumFreeAgentStates(double load, int agents, int stopScale) {
  ScaledSum result;
  double term = 1;
  const double step = 1 / load;  // between ratios; for the stopping test only
  auto scale = [&] {
    term *= kScaleDown;
    result.sum *= kScaleDown;
    result.idle *= kScaleDown;
    return ++result.scale >= stopScale + kNegligibleScales;
  };
  for (int m = 1; m <= agents; ++m) {
    const double ratio = (agents - m + 1) / load;
    // A term below 2^900 times a ratio up to 2^100 stays finite.
    if (ratio > 0x1p100 && term > kScaleUp / ratio && scale()) break;
    term *= ratio;
    result.sum += term;
    result.idle += m * term;
    if (term > kScaleUp && scale()) break;
    const double next = ratio - step;
    if (next < 1) {
      // The rest falls at least as fast as next^j, weighted by m + j.
      const double rest = term * next / (1 - next);
      const double idleRest = m * rest + rest / (1 - next);
      if (rest <= kRestShare * result.sum && idleRest <= kRestShare * result.idle) break;
    }
  }
  return result;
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

}  // namespace

ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime) {
  return ErlangA(queue, answerTime, -1);
}

ErlangAResult ErlangA(const ErlangAQueue& queue, double answerTime, double shortAbandonTime) {
  CheckArguments(queue, answerTime);
  if (shortAbandonTime >= 0 && !std::isfinite(shortAbandonTime)) {
    throw std::invalid_argument("the short-abandon time must be finite and at least 0");
  }
  if (queue.load == 0) return {.serviceLevel = 1};
  // In handling times: abandonment rate r per caller, answer time tau.
  const double r = queue.aht / queue.patience;
  const double tau = answerTime / queue.aht;
  const double agents = queue.agents;
  const WaitingSums waiting = SumWaitingPlaces(
      queue.load, agents, r, tau, shortAbandonTime >= 0 ? shortAbandonTime / queue.aht : -1);
  const ScaledSum freeStates = SumFreeAgentStates(queue.load, queue.agents, waiting.scale);
  // Every share is a sum over the waiting places over the sum of all states
  // (the chain's normalisation), in the same scale.
  const int shift = kScaleBits * (freeStates.scale - waiting.scale);
  const double free = std::ldexp(freeStates.sum, shift);
  const double total = free + waiting.states;

  ErlangAResult result;
  result.pWait = waiting.states / total;
  result.abandon = waiting.abandoned / total;
  // Little: the mean wait is the mean queue over the arrival rate.
  result.meanWait = waiting.queue / queue.load / total * queue.aht;
  // Of two sums that add up to the same total, the one below half of it keeps
  // its digits.
  const double notWithin = waiting.notWithinTime / total;
  result.serviceLevel = notWithin < 0.5 ? 1 - notWithin : (free + waiting.withinTime) / total;
  result.asa = waiting.answeredWait / (free + waiting.answered) * queue.aht;
  result.abandonedWithin = waiting.hungUpWithin / total;
  // The agents' busy share from the idle ones, a sum of positive terms at
  // most the agents: within [0, 1] and without the cancellation of
  // A (1 - abandon) / N where nearly every agent is busy.
  // Held as ratios within each scale: the free states may lie far beyond the
  // double range of the waiting ones.
  const double freeShare = 1 / (1 + waiting.states / free);
  result.occupancy = 1 - freeStates.idle / freeStates.sum * freeShare / agents;
  return result;
}

}  // namespace zx::engine
