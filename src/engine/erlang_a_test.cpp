#include "engine/erlang_a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zx::engine {
namespace {

using Real = boost::multiprecision::mpfr_float_50;

struct Measures {
  double pWait, abandon, meanWait, serviceLevel, asa;
};

// An independent reference in 50 digits, in rates per second: the chain's
// stationary distribution summed state by state; the waiting stages of a
// caller followed one by one, by first-step analysis for the chance to be
// answered and the wait of the answered, and by uniformisation for the chance
// to be answered within the answer time.
// Without uniformise the service level is left out (0): its uniformisation
// costs the answer time's jumps times the waiting places, too many at 1e6 E.
Measures ErlangAReference(double load, double aht, double patience, int agents, double answerTime,
                          bool uniformise = true) {
  const Real mu = 1 / Real(aht);
  const Real theta = 1 / Real(patience);
  const Real lambda = Real(load) * mu;
  const Real busy = agents * mu;  // the answer rate of a full house
  const Real tiny("1e-45");

  // Unnormalised p(k), up to where the rest is below tiny of the waiting states.
  std::vector<Real> p{1};
  Real total = 1, waitingTotal = agents == 0 ? 1 : 0;
  for (int k = 1;; ++k) {
    const Real rate = k <= agents ? Real(k * mu) : Real(busy + (k - agents) * theta);
    const Real next = p.back() * lambda / rate;
    p.push_back(next);
    total += next;
    if (k >= agents) waitingTotal += next;
    const Real nextRatio = lambda / (busy + (k + 1 - agents) * theta);
    if (k > agents && nextRatio < 1 &&
        p.back() * nextRatio / (1 - nextRatio) < tiny * waitingTotal) {
      break;
    }
  }
  const int places = static_cast<int>(p.size()) - agents;  // waiting places j = 0..places-1

  // A caller at position n (n - 1 ahead) leaves it at rate busy + n theta,
  // moving ahead at rate busy + (n - 1) theta, otherwise hanging up.
  auto leaveRate = [&](int n) -> Real { return busy + n * theta; };
  auto aheadRate = [&](int n) -> Real { return busy + (n - 1) * theta; };
  std::vector<Real> answered(places + 1), answeredWait(places + 1);
  answered[0] = 1;
  for (int n = 1; n <= places; ++n) {
    const Real ahead = aheadRate(n) / leaveRate(n);
    answered[n] = ahead * answered[n - 1];
    answeredWait[n] = ahead * (answered[n - 1] / leaveRate(n) + answeredWait[n - 1]);
  }
  // Uniformised at the largest rate: h[n] = P(answered within k jumps), 0 for
  // n > k; each jump moves ahead, hangs up or stays.
  const Real uniform = leaveRate(places);
  const Real mean = uniform * Real(answerTime);
  std::vector<Real> moves(places + 1), stays(places + 1);
  for (int n = 1; n <= places; ++n) {
    moves[n] = aheadRate(n) / uniform;
    stays[n] = 1 - leaveRate(n) / uniform;
  }
  std::vector<Real> h(places + 1), within(places + 1);
  h[0] = 1;
  Real poisson = exp(-mean);
  Real poissonSum = 0;
  for (int k = 0; uniformise && poissonSum < 1 - tiny; ++k) {
    for (int n = 1; n <= std::min(places, k); ++n) within[n] += poisson * h[n];
    poissonSum += poisson;
    for (int n = std::min(places, k + 1); n >= 1; --n) {
      h[n] = moves[n] * h[n - 1] + stays[n] * h[n];
    }
    poisson *= mean / (k + 1);
  }

  Real freeStates = 0, waiting = 0, queue = 0, answeredSum = 0, waitSum = 0, withinSum = 0;
  for (int k = 0; k < agents; ++k) freeStates += p[k];
  for (int j = 0; j < places; ++j) {
    const Real& state = p[agents + j];
    waiting += state;
    queue += j * state;
    answeredSum += state * answered[j + 1];
    waitSum += state * answeredWait[j + 1];
    withinSum += state * within[j + 1];
  }
  const Real meanQueue = queue / total;
  return {static_cast<double>(waiting / total), static_cast<double>(theta * meanQueue / lambda),
          static_cast<double>(meanQueue / lambda),
          static_cast<double>((freeStates + withinSum) / total),
          static_cast<double>(waitSum / (freeStates + answeredSum))};
}

// Relative error within tolerance; below the double range any value below it.
void ExpectClose(double actual, double expected, double tolerance, const char* name,
                 const std::string& where) {
  if (expected < 1e-300) {
    EXPECT_LT(actual, 1e-300) << name << " " << where;
    return;
  }
  EXPECT_LE(std::abs(actual - expected), tolerance * expected)
      << name << " " << where << ": " << actual << " against " << expected;
}

void ExpectMatches(const Measures& expected, const ErlangAResult& actual, double tolerance,
                   const std::string& where) {
  ExpectClose(actual.pWait, expected.pWait, tolerance, "p_wait", where);
  ExpectClose(actual.abandon, expected.abandon, tolerance, "abandon", where);
  ExpectClose(actual.meanWait, expected.meanWait, tolerance, "mean wait", where);
  ExpectClose(actual.serviceLevel, expected.serviceLevel, tolerance, "service level", where);
  ExpectClose(actual.asa, expected.asa, tolerance, "asa", where);
}

std::string Describe(double load, double aht, double patience, int agents, double answerTime) {
  return "load " + std::to_string(load) + " aht " + std::to_string(aht) + " patience " +
         std::to_string(patience) + " agents " + std::to_string(agents) + " t " +
         std::to_string(answerTime);
}

TEST(ErlangA, CheckValues) {
  // 300 calls in 30 min, 240 s handling, 120 s patience, 46 agents, 20 s.
  const ErlangAResult result = ErlangA({40, 240, 120, 46}, 20);
  const Measures checkValues{0.164752300891083, 0.0206422824351459, 2.47707389221751,
                             0.937940976370497, 2.25242176722188};
  ExpectMatches(checkValues, result, 1e-13, "check values");
  ExpectMatches(ErlangAReference(40, 240, 120, 46, 20), result, 1e-13, "check values");
}

TEST(ErlangA, ArrivalRateGivesTheSameQueue) {
  const ErlangAResult result =
      ErlangA(ErlangAQueue::FromArrivalRate(300.0 / 1800, 240, 120, 46), 20);
  EXPECT_NEAR(result.serviceLevel, 0.937940976370497, 1e-14);
}

TEST(ErlangA, AgreesWithTheReferenceAtTheEdges) {
  struct Case {
    double load, aht, patience;
    int agents;
    double answerTime;
    const char* why;
  } cases[] = {
      {40, 240, 120, 46, 0, "no time to answer: the service level is 1 - p_wait"},
      {40, 240, 120, 1, 20, "one agent, a long queue"},
      {0.001, 180, 60, 1, 10, "almost no load"},
      {0.001, 180, 60, 4, 10, "almost no load on several agents"},
      {30, 240, 5, 20, 30, "callers who hang up at once"},
      {120, 180, 60, 100, 20, "fewer agents than Erlangs"},
      {100, 60, 6000, 50, 6, "half the agents, very patient callers: terms beyond 2^900"},
      {100, 300, 600, 650, 20, "6.5 times the agents: free states beyond 2^900"},
      {1000, 300, 180, 1010, 15, "a thousand agents"},
      {5000, 200, 150, 4990, 30, "thousands of agents, short stages"},
      {1570, 60, 600, 1500, 30, "the answer time's first stage term e^-750, a queue of 700"},
      {10000, 240, 120, 8398, 20, "16 % short of agents: waits of 20 s behind 800 callers"},
      {20000, 240, 300, 20100, 5, "twenty thousand agents"},
      {45, 240, 1e5, 46, 20, "very patient callers near overload"},
  };
  for (const Case& c : cases) {
    const std::string where =
        Describe(c.load, c.aht, c.patience, c.agents, c.answerTime) + " (" + c.why + ")";
    ExpectMatches(ErlangAReference(c.load, c.aht, c.patience, c.agents, c.answerTime),
                  ErlangA({c.load, c.aht, c.patience, c.agents}, c.answerTime), 1e-12, where);
  }
}

TEST(ErlangA, AgreesWithTheReferenceOnRandomQueues) {
  std::mt19937_64 random(20240516);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 200; ++i) {
    const double load = std::exp(std::log(0.05) + unit(random) * std::log(300 / 0.05));
    const double aht = 30 + unit(random) * 600;
    const double patience = aht * std::exp(std::log(0.05) + unit(random) * std::log(100 / 0.05));
    // From well below the load to well above it.
    const int agents =
        std::max(1, static_cast<int>(std::lround(load * (0.6 + unit(random) * 0.8) +
                                                 unit(random) * 3 * std::sqrt(load))));
    const double answerTime = unit(random) < 0.1 ? 0 : unit(random) * 2 * aht;
    ExpectMatches(ErlangAReference(load, aht, patience, agents, answerTime),
                  ErlangA({load, aht, patience, agents}, answerTime), 1e-12,
                  Describe(load, aht, patience, agents, answerTime));
  }
}

// The service level from the chain's P(wait) and the offered wait in 50
// digits, Boost's incomplete gamma functions on MPFR (others than the double
// algorithms): the waiting callers answered within T are
// a (P(a + 1, b) - P(a + 1, b e^-T / patience)) / (b P(a, b)).
Real ServiceLevelReference(double load, double aht, double patience, int agents, double answerTime,
                           const Real& pWait) {
  const Real a = Real(agents) * Real(patience) / Real(aht);
  const Real b = Real(load) * Real(patience) / Real(aht);
  const Real c = b * exp(-Real(answerTime) / Real(patience));
  const Real within = a * (boost::math::gamma_p(a + 1, b) - boost::math::gamma_p(a + 1, c)) /
                      (b * boost::math::gamma_p(a, b));
  return 1 - pWait + pWait * within;
}

TEST(ErlangA, AgreesWithTheReferenceInLargeCentres) {
  // 1e4 to 1e6 Erlangs, near the counts a sizing probes; the queue's places
  // in 50 digits bound the patience and the shortfall of agents.
  std::mt19937_64 random(20270102);
  std::uniform_real_distribution<double> unit(0, 1);
  double worst = 0;
  for (int i = 0; i < 24; ++i) {
    const double load = std::exp(std::log(1e4) + unit(random) * std::log(100.0));
    const double aht = 30 + unit(random) * 600;
    const double patience = aht * std::exp(std::log(0.1) + unit(random) * std::log(50.0));
    const int agents = static_cast<int>(std::lround(load * (0.98 + unit(random) * 0.06)));
    const double answerTime = unit(random) * aht;
    const std::string where = Describe(load, aht, patience, agents, answerTime);
    Measures expected = ErlangAReference(load, aht, patience, agents, answerTime, false);
    expected.serviceLevel = static_cast<double>(
        ServiceLevelReference(load, aht, patience, agents, answerTime, Real(expected.pWait)));
    const ErlangAResult got = ErlangA({load, aht, patience, agents}, answerTime);
    ExpectMatches(expected, got, 1e-12, where);
    for (const auto& [value, reference] :
         {std::pair{got.pWait, expected.pWait}, std::pair{got.abandon, expected.abandon},
          std::pair{got.meanWait, expected.meanWait},
          std::pair{got.serviceLevel, expected.serviceLevel}, std::pair{got.asa, expected.asa}}) {
      if (reference > 1e-300) worst = std::max(worst, std::abs(value - reference) / reference);
    }
  }
  RecordProperty("worst_relative_error", std::to_string(worst));
  std::printf("worst relative error at 1e4-1e6 E: %.3g\n", worst);
}

TEST(ErlangA, SharesAreTheMeasuresWithoutTheAsa) {
  const ErlangAResult full = ErlangA({40, 240, 120, 46}, 20, 20);
  const ErlangAResult shares = ErlangAShares({40, 240, 120, 46}, 20, 20);
  EXPECT_EQ(shares.pWait, full.pWait);
  EXPECT_EQ(shares.abandon, full.abandon);
  EXPECT_EQ(shares.meanWait, full.meanWait);
  EXPECT_EQ(shares.serviceLevel, full.serviceLevel);
  EXPECT_EQ(shares.occupancy, full.occupancy);
  EXPECT_EQ(shares.abandonedWithin, full.abandonedWithin);
  EXPECT_EQ(shares.asa, 0);
}

TEST(ErlangA, SharesStayWithinTheirRangeUpToTheBound) {
  // Up to the engine's bound of 1e9 E, callers from nearly impatient to very
  // patient: every share in [0, 1], and more agents never make callers wait
  // or hang up more.
  struct Case {
    double load, patience;
  } cases[] = {{1e7, 1}, {1e7, 3600}, {1e8, 120}, {1e8, 1e5}, {1e9, 1}, {1e9, 3600}, {1e9, 1e6}};
  for (const Case& c : cases) {
    double previousWait = 2, previousAbandon = 2;
    for (const double share : {0.9, 0.999, 1.0, 1.0001, 1.001, 1.1}) {
      const int agents = static_cast<int>(c.load * share);
      const ErlangAResult r = ErlangAShares({c.load, 240, c.patience, agents}, 20, 10);
      const std::string where = "load " + std::to_string(c.load) + " patience " +
                                std::to_string(c.patience) + " agents " + std::to_string(agents);
      for (const double value :
           {r.pWait, r.abandon, r.serviceLevel, r.occupancy, r.abandonedWithin}) {
        EXPECT_GE(value, 0) << where;
        EXPECT_LE(value, 1) << where;
      }
      EXPECT_LE(r.abandonedWithin, r.abandon) << where;
      EXPECT_LE(r.pWait, previousWait) << where;
      EXPECT_LE(r.abandon, previousAbandon) << where;
      previousWait = r.pWait;
      previousAbandon = r.abandon;
    }
  }
}

TEST(ErlangA, VeryPatientCallersApproachErlangC) {
  // Erlang C for 40 E on 46 agents, 240 s handling: C, the share answered
  // within 20 s, and the mean wait.
  const double erlangC = 0.265790675801855;
  const double serviceLevel = 0.838789806060434;
  const double asa = 10.6316270320742;
  double previousGap = 1;
  for (const double patience : {1e4, 1e6, 1e8, 1e10}) {
    const ErlangAResult result = ErlangA({40, 240, patience, 46}, 20);
    const double r = 240 / patience;  // the gaps shrink in proportion to it
    EXPECT_NEAR(result.pWait, erlangC, 5 * r) << patience;
    EXPECT_NEAR(result.serviceLevel, serviceLevel, 5 * r) << patience;
    EXPECT_NEAR(result.asa, asa, 100 * r) << patience;
    EXPECT_NEAR(result.meanWait, asa, 100 * r) << patience;
    EXPECT_LT(result.abandon, r) << patience;
    const double gap = std::abs(result.serviceLevel - serviceLevel);
    EXPECT_LT(gap, previousGap) << patience;
    previousGap = gap;
  }
}

TEST(ErlangA, FarMoreAgentsThanErlangsNeverWait) {
  // p(N) is below the double range against the states with a free agent.
  const ErlangAResult result = ErlangA({10, 240, 120, 2000}, 20);
  EXPECT_LT(result.pWait, 1e-300);
  EXPECT_LT(result.abandon, 1e-300);
  EXPECT_LT(result.meanWait, 1e-300);
  EXPECT_EQ(result.serviceLevel, 1);
  EXPECT_LT(result.asa, 1e-300);
}

TEST(ErlangA, NoLoadNobodyWaits) {
  const ErlangAResult result = ErlangA({0, 240, 120, 3}, 20);
  EXPECT_EQ(result.pWait, 0);
  EXPECT_EQ(result.abandon, 0);
  EXPECT_EQ(result.meanWait, 0);
  EXPECT_EQ(result.serviceLevel, 1);
  EXPECT_EQ(result.asa, 0);
}

TEST(ErlangA, RefusesArgumentsOutsideTheModel) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    ErlangAQueue queue;
    double answerTime;
    const char* message;
  } cases[] = {
      {{-1, 240, 120, 46}, 20, "the offered load must be a finite number of Erlangs, at least 0"},
      {{nan, 240, 120, 46}, 20, "the offered load must be a finite number of Erlangs, at least 0"},
      {{inf, 240, 120, 46}, 20, "the offered load must be a finite number of Erlangs, at least 0"},
      {{40, 0, 120, 46}, 20, "the handling time must be finite and above 0"},
      {{40, inf, 120, 46}, 20, "the handling time must be finite and above 0"},
      {{40, 240, 0, 46}, 20, "the patience must be finite and above 0"},
      {{40, 240, inf, 46}, 20, "the patience must be finite and above 0"},
      {{40, 1e-300, 1e300, 46}, 20, "the patience and the handling time lie too far apart"},
      {{40, 240, 120, 0}, 20, "callers who hang up need at least one agent"},
      {{40, 240, 120, 46}, -1, "the answer time must be finite and at least 0"},
      {{40, 240, 120, 46}, inf, "the answer time must be finite and at least 0"},
      // The ASA's waiting places spread over some sqrt(1e12 x 2000) = 4.5e7.
      {{2000, 1, 1e12, 1000},
       20,
       "more than 10 million waiting callers carry weight in this queue; give more agents or a "
       "shorter patience"},
  };
  for (const Case& c : cases) {
    try {
      ErlangA(c.queue, c.answerTime);
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// Those who hang up within S from the closed forms (MODELS.md) in 50 digits:
// P(wait) (1 - P(answered within S | wait) - e^-theta S P(V > S | wait)),
// with a = N mu / theta, b = lambda / theta, P the regularised lower
// incomplete gamma function, the chain's P(wait) from the reference above.
Real HungUpWithinReference(double load, double aht, double patience, int agents, double s) {
  const Real theta = 1 / Real(patience);
  const Real a = Real(agents) / Real(aht) / theta;
  const Real b = Real(load) / Real(aht) / theta;
  const Real shrunk = b * exp(-theta * Real(s));
  const Real p = boost::math::gamma_p(a, b);
  const Real answeredWithin =
      a * (boost::math::gamma_p(a + 1, b) - boost::math::gamma_p(a + 1, shrunk)) / (b * p);
  const Real stillWaiting = exp(-theta * Real(s)) * boost::math::gamma_p(a, shrunk) / p;
  const Real pWait = ErlangAReference(load, aht, patience, agents, s).pWait;
  return pWait * (1 - answeredWithin - stillWaiting);
}

TEST(ErlangA, ShortAbandonsAndTheServiceLevelBases) {
  // MODELS.md: 46 agents, 40 E, patience 120 s, T = S = 20 s.
  const ErlangAResult r = ErlangA({40, 240, 120, 46}, 20, 20);
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"hung up within 20 s", r.abandonedWithin, 0.0160067712280363},
      {"answered (all)", 1 - r.abandon, 0.979357717564854},
      {"offered", r.serviceLevel, 0.937940976370497},
      {"answered", r.serviceLevel / (1 - r.abandon), 0.957710302934725},
      {"excluding short abandons", r.serviceLevel / (1 - r.abandonedWithin), 0.953198608430527},
      {"short abandons met", r.serviceLevel + r.abandonedWithin, 0.953947747598533},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-14) << c.what;
  // Without the short-abandon time nothing else changes.
  const ErlangAResult plain = ErlangA({40, 240, 120, 46}, 20);
  EXPECT_EQ(plain.serviceLevel, r.serviceLevel);
  EXPECT_EQ(plain.abandon, r.abandon);
  EXPECT_EQ(plain.abandonedWithin, 0);
  // Random queues against the closed forms in 50 digits.
  std::mt19937_64 random(3124);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 40; ++i) {
    const double load = 1 + unit(random) * 150;
    const int agents = std::max(1, static_cast<int>(load * (0.8 + 0.5 * unit(random))));
    const double aht = 60 + unit(random) * 400;
    const double patience = 20 + unit(random) * 600;
    const double s = 1 + unit(random) * 120;
    const ErlangAResult got = ErlangA({load, aht, patience, agents}, 20, s);
    const double expected =
        static_cast<double>(HungUpWithinReference(load, aht, patience, agents, s));
    EXPECT_LE(std::fabs(got.abandonedWithin - expected), 1e-12 * expected)
        << "case " << i << ": " << got.abandonedWithin << " against " << expected;
    EXPECT_LE(got.abandonedWithin, got.abandon) << "case " << i;
  }
}

}  // namespace
}  // namespace zx::engine
