#include "engine/finite_lines.h"

#include <algorithm>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "engine/arguments.h"
#include "engine/erlang_b_evaluation.h"
#include "engine/load_solver.h"

namespace zx::engine {
namespace {

// A sum stops where the bound on its rest is at most this share of it.
constexpr double kRestShare = 0x1p-56;
// Sums and terms are held scaled by 2^(kScaleBits x scale).
constexpr int kScaleBits = 900;
constexpr double kScaleUp = 0x1p900;
constexpr double kScaleDown = 0x1p-900;
// e^x is a normal double from here up (DBL_MIN = e^-708.4).
constexpr double kLogSmallest = -708;
// A term carried this many scale steps below the sums is below the double
// range as a share of them.
constexpr int kNegligibleScales = 2;

// The chain in units of the handling time: arrival rate `load`, N agents
// answering at rate 1 each, each waiting caller hanging up at rate r (0
// without patience), `places` waiting places (lines - agents), answer time tau.
struct Chain {
  double load = 0;
  double agents = 0;
  double r = 0;
  double places = 0;
  double tau = 0;
  double shortTau = 0;  // the short-abandon time
};

// The wait of an answered caller who found j others waiting is the sum of
// stages of rates N + i r, i = 1..j+1: the (j + 1)-th smallest of N / r + j + 1
// independent exponentials of rate r. So it stays within tau with the chance
// P(X >= j + 1), X negative binomial: the failures before N / r + 1 successes,
// each trial failing with q = 1 - e^(-r tau). Without patience (r = 0) the wait
// is Erlang(j + 1, N) and X Poisson of mean N tau, the limit of the same
// terms. The terms P(X = k) come in turn, k = 0, 1, ...; the first,
// e^-(N + r) tau, may lie far below the double range, so they are held as
// term x e^logScale, the scale moved into the exponent whenever the term
// passes 2^64 (terms whose exponent is below the double range count as 0:
// they are below 2^64 e^-708 = 6e-289).
//
// With `extra` 0 in place of 1 the successes are N / r: then P(X <= j) is the
// chance that the offered wait of a caller who found j waiting (the time an
// agent would take them, were their patience endless: stages of rates
// N + i r, i = j..0) exceeds tau.
class AnswerTimeDistribution {
 public:
  AnswerTimeDistribution(double agentCount, double r, double tau, double extra = 1)
      : q(r > 0 ? -std::expm1(-r * tau) : 0),
        qPerR(r > 0 ? q / r : tau),
        agents(agentCount),
        extraSuccesses(extra) {
    SetScale(-(agents + extraSuccesses * r) * tau);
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
  // least a half, else the terms from k on (past the mode, so falling).
  double AtLeast() {
    if (Below() <= 0.5) return 1 - Below();
    double rest = 0;
    for (;;) {
      rest += Term();
      const double ratio = NextRatio();
      if (ratio < 1 && Term() * ratio / (1 - ratio) <= kRestShare * rest) return rest;
      if (Term() == 0) return rest;
      Advance();
    }
  }

 private:
  // P(X = k + 1) / P(X = k) = q (k + N / r + extra) / (k + 1), falling in k;
  // N tau / (k + 1) without patience.
  double NextRatio() const {
    const double next = static_cast<double>(k + 1);
    return (q * (static_cast<double>(k) + extraSuccesses) + agents * qPerR) / next;
  }

  void SetScale(double logValue) {
    logScale = logValue;
    factor = logScale < kLogSmallest ? 0 : std::exp(logScale);
  }

  double q, qPerR, agents, extraSuccesses;
  double term = 1, below = 0;
  double logScale = 0, factor = 1;
  std::int64_t k = 0;
};

// Sums over the waiting places j = 0, 1, ..., places (state N + j; the last
// is every line busy), each term t_j = p(N + j) / p(N) times a weight, all
// scaled alike.
struct PlaceSums {
  double states = 0;          // t_j, the blocked place too
  double waiting = 0;         // t_j, j < places: an arrival there waits
  double queue = 0;           // j t_j
  double answered = 0;        // t_j a_j, a_j the chance of a waiting arrival to be answered
  double abandoned = 0;       // t_j (1 - a_j)
  double answeredWait = 0;    // t_j a_j E[wait | answered]
  double withinTime = 0;      // t_j a_j P(wait <= T | answered), see SumPlaces
  double notWithinTime = 0;   // t_j (1 - a_j P(wait <= T | answered)), the blocked t_j
  double shortAbandoned = 0;  // t_j P(hung up within the short-abandon time)
  int scale = 0;
  // The blocked place's term, log t_places in the sums' scale.
  double logBlocked = 0;

  void Scale() {
    for (double* sum : {&states, &waiting, &queue, &answered, &abandoned, &answeredWait,
                        &withinTime, &notWithinTime, &shortAbandoned}) {
      *sum *= kScaleDown;
    }
    ++scale;
  }
};

// log t_places from the term t_from of place `from` (log in the sums'
// scale), the ratios t_{i} / t_{i-1} = A / (N + i r) falling below 1 from
// there on. Without patience the ratios are all A / N.
double CarryToLastPlace(const Chain& chain, double from, double term) {
  if (chain.r == 0)
    return std::log(term) + (chain.places - from) * std::log(chain.load / chain.agents);
  double carried = term;
  int below = 0;  // carried is held scaled by 2^(-kScaleBits below)
  for (double i = from + 1; i <= chain.places; i += 1) {
    carried *= chain.load / (chain.agents + i * chain.r);
    if (carried < kScaleDown) {
      carried *= kScaleUp;
      if (++below > kNegligibleScales) return -INFINITY;
    }
  }
  return std::log(carried) - below * kScaleBits * std::numbers::ln2;
}

PlaceSums SumPlaces(const Chain& chain, bool timed) {
  AnswerTimeDistribution answerTime(chain.agents, chain.r, timed ? chain.tau : 0);
  // Within the short-abandon time S: answered, and the offered wait beyond it.
  const bool hangsUp = timed && chain.r > 0;
  AnswerTimeDistribution shortAnswer(chain.agents, chain.r, hangsUp ? chain.shortTau : 0);
  AnswerTimeDistribution offeredWait(chain.agents, chain.r, hangsUp ? chain.shortTau : 0, 0);
  const double patienceBeyond = std::exp(-chain.r * chain.shortTau);
  PlaceSums sums;
  double term = 1;  // t_j
  double meanAnsweredWait = 0;
  for (double place = 0;; place += 1) {
    if (place == chain.places) {  // every line busy: blocked
      sums.states += term;
      sums.queue += place * term;
      sums.notWithinTime += term;
      sums.logBlocked = std::log(term);
      if (timed) sums.withinTime += answerTime.AtLeast() * sums.answered;
      return sums;
    }
    // 1 / (N + (j + 1) r): the mean of the stage that ends the wait.
    const double stage = 1 / (chain.agents + (place + 1) * chain.r);
    const double answered = chain.agents * stage;
    const double abandoned = (place + 1) * chain.r * stage;
    meanAnsweredWait += stage;
    double late = 1;
    if (timed) {
      // sum_j c_j P(X >= j + 1) = sum_k P(X = k) sum_{j < k} c_j, c_j =
      // t_j a_j: positive terms only, so a small service level keeps its digits.
      sums.withinTime += answerTime.Term() * sums.answered;
      answerTime.Advance();
      late = answerTime.Below();
    }
    sums.states += term;
    sums.waiting += term;
    sums.queue += place * term;
    sums.answered += term * answered;
    sums.abandoned += term * abandoned;
    sums.answeredWait += term * answered * meanAnsweredWait;
    sums.notWithinTime += term * (abandoned + answered * late);
    if (hangsUp) {
      // Hung up within S = not answered within S, less neither by S (patience
      // and offered wait both beyond S): 1 - a_j P(X_S >= j + 1) -
      // e^(-r S) P(V_j > S). The difference loses digits only beside terms of
      // the order of 1, which the bases that use it add it to.
      shortAnswer.Advance();
      const double notAnswered = abandoned + answered * shortAnswer.Below();
      const double neither = patienceBeyond * (offeredWait.Below() + offeredWait.Term());
      offeredWait.Advance();
      sums.shortAbandoned += term * std::max(0.0, notAnswered - neither);
    }

    // The terms fall by at least `ratio` from here on once it is below 1.
    const double ratio = chain.load * stage;
    if (ratio < 1 && term * ratio <= kRestShare * sums.states * (1 - ratio)) {
      const double rest = term * ratio / (1 - ratio);       // bounds the sum of t_i, i > j
      const double spreadRest = rest / (1 - ratio);         // of (i - j) t_i
      const double placesRest = place * rest + spreadRest;  // of i t_i
      // The weights a_i fall, the stages ahead are at most `stage` long.
      bool done = rest <= kRestShare * sums.states && placesRest <= kRestShare * sums.queue &&
                  answered * rest <= kRestShare * sums.answered &&
                  chain.r * stage * (placesRest + rest) <= kRestShare * sums.abandoned;
      if (timed) {
        done = done &&
               answered * (meanAnsweredWait * rest + spreadRest * stage) <=
                   kRestShare * sums.answeredWait &&
               rest <= kRestShare * std::max(sums.notWithinTime, 0x1p-30 * sums.states);
      }
      if (done) {
        // The rest of the sum of withinTime, with the answered weights complete.
        if (timed) sums.withinTime += answerTime.AtLeast() * sums.answered;
        sums.logBlocked = CarryToLastPlace(chain, place, term);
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

void CheckCentre(const FiniteLinesCentre& centre) {
  RequireLoad(centre.load);
  if (!(centre.aht > 0) || !std::isfinite(centre.aht)) {
    throw std::invalid_argument("the handling time must be finite and above 0");
  }
  if (!(centre.patience >= 0) || !std::isfinite(centre.patience)) {
    throw std::invalid_argument("the patience must be finite and at least 0 (0: nobody hangs up)");
  }
  if (centre.patience > 0 && !(centre.aht / centre.patience >= 0x1p-1000)) {
    throw std::invalid_argument("the patience and the handling time lie too far apart");
  }
  if (!(centre.redial >= 0 && centre.redial < 1)) {
    throw std::invalid_argument(
        "the share of blocked and abandoned callers who call again must be at least 0 % and "
        "below 100 %");
  }
  if (!(centre.agents >= 1 && centre.agents <= kMaxLoad)) {
    throw std::invalid_argument("the number of agents must be at least 1 and at most 1e9");
  }
}

void CheckLines(const FiniteLinesCentre& centre) {
  if (!(centre.lines >= centre.agents && centre.lines <= kMaxLoad)) {
    throw std::invalid_argument(
        "the number of lines must be at least the number of agents and at most 1e9");
  }
}

// The measures of the chain at the attempts' load, without the redials'
// shares, in units of the handling time.
struct ChainMeasures {
  double blocking = 0, pWait = 0, abandon = 0, meanWait = 0, serviceLevel = 1, answered = 1;
  double asa = 0, queue = 0, shortAbandon = 0;
};

ChainMeasures Measure(const Chain& chain, bool timed) {
  if (chain.load == 0) return {};
  const double b = ErlangBValue(chain.agents, chain.load);
  // Below the double range p(N) is nothing beside the states with a free agent.
  if (b == 0) return {};
  const PlaceSums sums = SumPlaces(chain, timed);
  // The states with a free agent, sum over k < N of p(k) / p(N) = 1 / B - 1,
  // in the sums' scale.
  const double free =
      std::ldexp(ErlangBComplement(chain.agents, chain.load) / b, -kScaleBits * sums.scale);
  const double total = free + sums.states;
  ChainMeasures m;
  const double logBlocking = sums.logBlocked - std::log(total);
  m.blocking = logBlocking < kLogSmallest - 40 ? 0 : std::exp(logBlocking);
  m.pWait = sums.waiting / total;
  m.abandon = sums.abandoned / total;
  m.queue = sums.queue / total;
  // Little: the mean wait of all attempts is the mean queue over their rate.
  m.meanWait = m.queue / chain.load;
  m.answered = (free + sums.answered) / total;
  if (timed) {
    // Of two sums that add up to the same total, the one below half of it
    // keeps its digits.
    const double notWithin = sums.notWithinTime / total;
    m.serviceLevel = notWithin < 0.5 ? 1 - notWithin : (free + sums.withinTime) / total;
    m.asa = sums.answeredWait / (free + sums.answered);
    m.shortAbandon = std::min(m.abandon, sums.shortAbandoned / total);
  }
  return m;
}

Chain ChainOf(const FiniteLinesCentre& centre, double load, double answerTime,
              double shortAbandonTime = 0) {
  return {.load = load,
          .agents = static_cast<double>(centre.agents),
          .r = centre.patience > 0 ? centre.aht / centre.patience : 0,
          .places = static_cast<double>(centre.lines) - centre.agents,
          .tau = answerTime / centre.aht,
          .shortTau = shortAbandonTime / centre.aht};
}

// The attempts' load: the root of h(A) = A (1 - R L(A)) - A0 in
// [A0, A0 / (1 - R)], L the share lost (blocked or abandoned), where
// h(A0) = -R L A0 <= 0 and h(A0 / (1 - R)) = R (1 - L) A >= 0. The load lost,
// A L, grows more slowly than A (the load answered A (1 - L) grows with A),
// so h rises with slope at least 1 - R and the root is unique. 1 - R L is
// formed as (1 - R) + R (1 - L).
double AttemptsLoad(const FiniteLinesCentre& centre) {
  if (centre.redial == 0 || centre.load == 0) return centre.load;
  return TotalOfferedWithRetries(centre.load, centre.redial, [&](double load) {
    return Measure(ChainOf(centre, load, 0), false).answered;
  });
}

// The fewest lines at a fixed attempts' load (no redials): 1 / B_{m+1} =
// 1 + 1 / (B_m rho_{m+1}), rho_m = A / (N + m r), the blocking on each further
// line from Erlang B on none, in positive terms. Nothing where no count up to
// kMaxLoad meets the cap: without patience the blocking falls towards
// max(0, 1 - N / A) only.
std::optional<double> FewestLinesAtLoad(double load, double agents, double r, double maxBlocking) {
  if (r == 0 && maxBlocking <= 1 - agents / load) return std::nullopt;
  double inverse = 1 / ErlangBValue(agents, load);
  if (1 / inverse <= maxBlocking) return agents;
  for (double places = 1; agents + places <= kMaxLoad; places += 1) {
    inverse = 1 + inverse * (agents + places * r) / load;
    if (1 / inverse <= maxBlocking) return agents + places;
  }
  return std::nullopt;
}

}  // namespace

FiniteLinesResult FiniteLines(const FiniteLinesCentre& centre, double answerTime,
                              std::optional<double> shortAbandonTime) {
  CheckCentre(centre);
  CheckLines(centre);
  if (!(answerTime >= 0) || !std::isfinite(answerTime)) {
    throw std::invalid_argument("the answer time must be finite and at least 0");
  }
  const double shortTime = shortAbandonTime.value_or(answerTime);
  if (!(shortTime >= 0) || !std::isfinite(shortTime)) {
    throw std::invalid_argument("the short-abandon time must be finite and at least 0");
  }
  const double load = AttemptsLoad(centre);
  const ChainMeasures m = Measure(ChainOf(centre, load, answerTime, shortTime), true);
  FiniteLinesResult result;
  result.totalOffered = load;
  result.blocking = m.blocking;
  result.pWait = m.pWait;
  result.abandon = m.abandon;
  result.meanWait = m.meanWait * centre.aht;
  result.serviceLevel = m.serviceLevel;
  result.answered = m.answered;
  result.answeredLevel = m.answered > 0 ? std::min(1.0, m.serviceLevel / m.answered) : 0;
  result.asa = m.asa * centre.aht;
  result.shortAbandon = m.shortAbandon;
  // Over the attempts less those who hung up within S; the service level is
  // at most 1 - shortAbandon, those being not answered.
  result.excludingShortAbandons =
      m.shortAbandon < 1 ? std::min(1.0, m.serviceLevel / (1 - m.shortAbandon)) : 1;
  result.shortAbandonsMet = std::min(1.0, m.serviceLevel + m.shortAbandon);
  result.occupancy = std::min(1.0, load * m.answered / centre.agents);
  result.linesInUse = load * m.answered + m.queue;
  result.lostShare =
      centre.load == 0
          ? 0
          : std::min(1.0, (1 - centre.redial) * (m.blocking + m.abandon) * load / centre.load);
  return result;
}

FiniteLinesLoss FiniteLinesLosses(const FiniteLinesCentre& centre) {
  CheckCentre(centre);
  CheckLines(centre);
  const double load = AttemptsLoad(centre);
  const ChainMeasures m = Measure(ChainOf(centre, load, 0), false);
  return {load, m.blocking, m.abandon};
}

std::optional<int> FewestLines(const FiniteLinesCentre& centre, double maxBlocking) {
  CheckCentre(centre);
  RequireProbability(maxBlocking, "blocking target");
  if (centre.load == 0) return centre.agents;
  const double r = centre.patience > 0 ? centre.aht / centre.patience : 0;
  FiniteLinesCentre at = centre;
  // The attempts' load on `lines` lines, and whether their blocking meets the cap.
  double attempts = 0;
  auto meets = [&](double lines) {
    at.lines = static_cast<int>(lines);
    attempts = AttemptsLoad(at);
    return Measure(ChainOf(at, attempts, 0), false).blocking <= maxBlocking;
  };
  // The fewest lines at a fixed attempts' load, confirmed on the chain.
  auto fewestAt = [&](double load) -> std::optional<double> {
    const std::optional<double> lines = FewestLinesAtLoad(load, centre.agents, r, maxBlocking);
    if (!lines) return std::nullopt;
    const FiniteLinesCentre fixed{.load = load,
                                  .aht = centre.aht,
                                  .patience = centre.patience,
                                  .agents = centre.agents,
                                  .lines = static_cast<int>(*lines)};
    if (*lines < kMaxLoad && !(Measure(ChainOf(fixed, load, 0), false).blocking <= maxBlocking)) {
      return *lines + 1;
    }
    return lines;
  };
  if (centre.redial == 0) {
    const std::optional<double> lines = fewestAt(centre.load);
    if (!lines) return std::nullopt;
    return static_cast<int>(*lines);
  }
  // With redials the attempts' load A(K) falls as lines K are added, and the
  // blocking with it. K*(A), the fewest lines at a fixed load, rises with A;
  // K is enough exactly when K >= K*(A(K)). So K*(A0) is a lower bound (A(K)
  // >= A0); from a count L too few, K*(A(L)) is enough (A falls from L on);
  // and from a count U enough, K*(A(U)) is a lower bound again. The bounds
  // close in a few steps, halving where they stall.
  if (r == 0) {
    // Without patience the blocking on endless lines is 1 - N / A, A the
    // attempts' load there: A = A0 + R (A - N) where A0 > N.
    const double endless = centre.load > centre.agents
                               ? (centre.load - centre.redial * centre.agents) / (1 - centre.redial)
                               : centre.load;
    if (maxBlocking <= 1 - centre.agents / endless) return std::nullopt;
  }
  double low = 0;
  if (const std::optional<double> lines = fewestAt(centre.load)) {
    low = *lines;
  } else {
    return std::nullopt;
  }
  if (meets(low)) return static_cast<int>(low);
  double lowAttempts = attempts;  // A(low)
  double high = 0;
  const std::optional<double> enough = fewestAt(lowAttempts);
  if (enough && meets(*enough)) {
    high = *enough;
  } else {
    // Beyond the double range of lines, or a count the recurrence's rounding
    // put a line short: double the waiting places.
    for (double places = 1;; places *= 2) {
      high = std::min(kMaxLoad, low + places);
      if (meets(high)) break;
      if (high == kMaxLoad) return std::nullopt;
    }
  }
  double highAttempts = attempts;  // A(high)
  // low is too few, high enough.
  while (high - low > 1) {
    const std::optional<double> atLeast = fewestAt(highAttempts);
    if (atLeast && *atLeast >= high) break;
    double probe = std::floor(0.5 * (low + high));
    if (atLeast && *atLeast > low) {
      probe = *atLeast;
    } else if (const std::optional<double> atMost = fewestAt(lowAttempts);
               atMost && *atMost > low && *atMost < high) {
      probe = *atMost;
    }
    if (meets(probe)) {
      high = probe;
      highAttempts = attempts;
    } else {
      low = probe;
      lowAttempts = attempts;
    }
  }
  return static_cast<int>(high);
}

}  // namespace zx::engine
