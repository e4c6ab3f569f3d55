/*
 * Holds the Erlang C delay, sizing and reverse load functions to call centre figures, table rows
 * and a reference implementation. Times go in and come out in mean holding times, so seconds are
 * divided by the handling time on the way in and multiplied by it on the way out. Random sizing
 * and load answers are judged by evaluating the reference just to either side of them, where
 * P(delay > t) has to cross the target.
 */
#include "engine/erlang_c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/test_reference.h"

namespace zx::engine {
namespace {

using reference::Close;
using reference::Describe;
using reference::RandomCases;
using reference::Real;

// 300 calls in 30 minutes with a handling time of 240 s: 40 Erlangs.
TEST(ErlangC, CallCentreCheckValues) {
  constexpr double kHandling = 240;
  EXPECT_NEAR(ErlangC(46, 40), 0.265790675801855, 1e-14);
  // 20 s are 20 / 240 = 1 / 12 of a holding time, so the tail is 0.26579 e^(-6 / 12) = 0.16121 and
  // the service level 0.83879.
  EXPECT_NEAR(1 - ErlangCDelayBeyond(46, 40, 20 / kHandling), 0.838789806060434, 1e-14);
  EXPECT_NEAR(ErlangCMeanDelay(46, 40) * kHandling, 10.6316270320742, 1e-12);
  EXPECT_NEAR(ErlangCMeanDelayOfDelayed(46, 40), 1.0 / 6, 1e-16);
  // 46 agents is the smallest count meeting 80 % within 20 s.
  const Sizing sizing = ErlangCServersNeeded(40, 20 / kHandling, 0.2);
  EXPECT_EQ(sizing.servers, 46);
  // The sizing takes and returns the share that waits too long, so 80 % within 20 s goes in as 0.2
  // and the result is one minus the service level.
  EXPECT_NEAR(sizing.probability, 1 - 0.838789806060434, 1e-14);
}

TEST(ErlangC, TableRowsOfTwoErlangs) {
  struct Case {
    double servers, delay, beyond01, beyond05;
  } cases[] = {
      {3, 4.0 / 9, 0.402, 0.270},
      {4, 0.1739, 0.142, 0.064},
  };
  for (const Case& c : cases) {
    // Each tolerance is half a unit in the last tabulated place: four decimals for the delay,
    // three for the tails.
    EXPECT_NEAR(ErlangC(c.servers, 2), c.delay, 5e-5);
    EXPECT_NEAR(ErlangCDelayBeyond(c.servers, 2, 0.1), c.beyond01, 5e-4);
    EXPECT_NEAR(ErlangCDelayBeyond(c.servers, 2, 0.5), c.beyond05, 5e-4);
  }
  EXPECT_NEAR(ErlangC(1, 0.5), 0.5, 4e-16);  // one server: the load itself
}

TEST(ErlangC, MatchesTheReferenceOnRandomCases) {
  RandomCases random(1521);
  for (int i = 0; i < 300; ++i) {
    const double load = random.LogUniform(1e-3, 1e6);
    double servers = load + random.LogUniform(1e-3, 40) * std::sqrt(load);
    // Floor plus one keeps the count strictly above the load, where C is below 1 and the mean
    // delay finite.
    if (i % 2 == 0) servers = std::floor(servers) + 1;
    const double t = i % 3 == 0 ? 0 : random.LogUniform(1e-3, 10);
    EXPECT_TRUE(Close(ErlangC(servers, load), reference::ErlangC(servers, load),
                      Describe("ErlangC", servers, load)));
    EXPECT_TRUE(Close(ErlangCDelayBeyond(servers, load, t),
                      reference::ErlangCDelayBeyond(servers, load, t),
                      Describe("ErlangCDelayBeyond", servers, load, t)));
    EXPECT_TRUE(Close(ErlangCMeanDelay(servers, load),
                      reference::ErlangC(servers, load) / (Real(servers) - Real(load)),
                      Describe("ErlangCMeanDelay", servers, load)));
  }
}

TEST(ErlangC, EdgesOfTheDomain) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ErlangC(5, 5), 1);
  EXPECT_EQ(ErlangC(4.5, 5), 1);
  // Only a count strictly above the load escapes the overload rule, so 0 servers at load 0 give 1,
  // not 0.
  EXPECT_EQ(ErlangC(0, 0), 1);
  EXPECT_EQ(ErlangC(3, 0), 0);
  EXPECT_EQ(ErlangCDelayBeyond(4, 7, 1), 1);
  EXPECT_EQ(ErlangCMeanDelay(5, 5), kInfinity);
  EXPECT_EQ(ErlangCMeanDelayOfDelayed(2, 5), kInfinity);
  // Just above the load every call waits.
  EXPECT_NEAR(ErlangC(1000 + 1e-9, 1000), 1, 1e-6);
  // Real counts between two whole ones.
  EXPECT_LT(ErlangC(11.5, 10), ErlangC(11, 10));
  EXPECT_GT(ErlangC(11.5, 10), ErlangC(12, 10));
}

TEST(ErlangCServersNeeded, IsTheExactAnswerOnRandomCases) {
  RandomCases random(1522);
  for (int i = 0; i < 250; ++i) {
    const double load = random.LogUniform(1e-3, 1e6);
    const double t = i % 3 == 0 ? 0 : random.LogUniform(1e-3, 10);
    const double target = random.LogUniform(1e-15, 0.9);
    const Sizing sizing = ErlangCServersNeeded(load, t, target);
    const Real at = reference::ErlangCDelayBeyond(sizing.servers, load, t);
    // One server fewer may no longer exceed the load; there every call waits and the probability
    // is 1, above any accepted target.
    const Real below = reference::ErlangCDelayBeyond(sizing.servers - 1, load, t);
    const std::string what = Describe("ErlangCServersNeeded", load, t, target);
    EXPECT_GT(sizing.servers, load) << what;
    EXPECT_LE(at, Real(target) * (1 + reference::kTolerance)) << what;
    EXPECT_GT(below, Real(target) * (1 - reference::kTolerance)) << what;
    EXPECT_TRUE(Close(sizing.probability, at, what));
    if (i % 3 == 1) {
      const Sizing real = ErlangCServersNeeded(load, t, target, ServerCount::kFractional);
      const double d = reference::kTolerance * real.servers;
      EXPECT_GE(reference::ErlangCDelayBeyond(real.servers - d, load, t), Real(target)) << what;
      EXPECT_LE(reference::ErlangCDelayBeyond(real.servers + d, load, t), Real(target)) << what;
    }
  }
}

TEST(ErlangCServersNeeded, FractionalCountWhereTheDelayUnderflows) {
  // With t = 1000 holding times P(delay > t) underflows one server above the load.
  const Sizing whole = ErlangCServersNeeded(100, 1000, 1e-300);
  const Sizing real = ErlangCServersNeeded(100, 1000, 1e-300, ServerCount::kFractional);
  // One server above the load the exponent is already -1000, about 1e-434, far under the target,
  // so the first whole count will do.
  EXPECT_EQ(whole.servers, 101);
  EXPECT_GT(real.servers, 100);
  EXPECT_LE(real.servers, 101);
  // The root lies about 690.8 / 1000 = 0.69 servers above the load. Rounding it to a double near
  // 100 moves the exponent by up to about 1e-11, so the logs are compared, with room for that.
  EXPECT_NEAR(std::log(real.probability), std::log(1e-300), 1e-9);
}

TEST(ErlangCMaxLoad, WorkedExamplesAndRandomCases) {
  struct Case {
    double servers, t, target, load;  // the load to the screens' grid of 0.001
  } cases[] = {
      {10, 0.1, 0.05, 5.702},
      {5, 0, 0.2, 2.847},
      {20, 0.5, 0.1, 17.173},
      {3, 1, 0.01, 0.941},
  };
  for (const Case& c : cases) {
    const double load = ErlangCMaxLoad(c.servers, c.t, c.target);
    // The load is cut down to the grid, not rounded: 5.7029 would count as 5.702.
    EXPECT_EQ(std::floor(load * 1000) / 1000, c.load)
        << Describe("ErlangCMaxLoad", c.servers, c.t, c.target);
  }
  RandomCases random(1523);
  for (int i = 0; i < 200; ++i) {
    double servers = random.LogUniform(1, 2e6);
    if (i % 2 == 0) servers = std::round(servers);
    const double t = i % 3 == 0 ? 0 : random.LogUniform(1e-3, 10);
    const double target = random.LogUniform(1e-15, 0.9);
    const double load = ErlangCMaxLoad(servers, t, target);
    const double d = reference::kTolerance * load;
    const std::string what = Describe("ErlangCMaxLoad", servers, t, target);
    EXPECT_LT(load, servers) << what;
    // More load means longer waits, so the signs are opposite to those for server counts: the
    // smaller load meets the target.
    EXPECT_LE(reference::ErlangCDelayBeyond(servers, load - d, t), Real(target)) << what;
    EXPECT_GE(reference::ErlangCDelayBeyond(servers, load + d, t), Real(target)) << what;
  }
}

TEST(ErlangC, RefusesArgumentsOutsideItsDomain) {
  EXPECT_THROW(ErlangC(-1, 2), std::invalid_argument);
  EXPECT_THROW(ErlangCDelayBeyond(3, 2, -0.5), std::invalid_argument);
  EXPECT_THROW(ErlangCServersNeeded(0, 0.1, 0.2), std::invalid_argument);
  EXPECT_THROW(ErlangCServersNeeded(5, 0.1, 1), std::invalid_argument);
  EXPECT_THROW(ErlangCMaxLoad(0, 0.1, 0.2), std::invalid_argument);
  try {
    ErlangCMaxLoad(5, 0.1, 0);
    ADD_FAILURE() << "a target of 0 was accepted";
  } catch (const std::invalid_argument& error) {
    // EXPECT_THROW above checks the type alone; this one pins the text, with the argument's name
    // in it.
    EXPECT_STREQ(error.what(), "the target must lie between 0 and 1 (at least 1e-300)");
  }
}

}  // namespace
}  // namespace zx::engine
