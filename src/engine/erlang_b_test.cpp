/*
 * Checks the Erlang B functions (blocking, carried load, fewest servers, largest load) against
 * published-style constants, recurrences and the independent evaluations in the reference
 * namespace. Random tests draw their cases from a fixed seed, so a failure comes back on the next
 * run, and the case is printed with it. Blocking is compared value by value. The inverse functions
 * are instead judged by the crossing: blocking falls as servers are added and rises with load, so
 * the reference blocking on either side of an answer must enclose the grade of service. The last
 * test covers refused arguments and their exact messages.
 */
#include "engine/erlang_b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/erlang_b_evaluation.h"
#include "engine/test_reference.h"

namespace zx::engine {
namespace {

using reference::Close;
using reference::Describe;
using reference::RandomCases;
using reference::Real;

// A server count around the load, from deep overload to far in the tail, or
// anywhere from 1 to 2e6 with a load within a factor of ten of it.
double RandomServers(RandomCases& random, double& load) {
  // One draw in four picks the count first and derives the load from it; the others pick the load
  // first. Either way the load goes back through the reference parameter, so callers may read it
  // only after this call.
  if (random.Uniform(0, 1) < 0.25) {
    const double servers = random.LogUniform(1, 2e6);
    load = servers * random.LogUniform(0.1, 10);
    return servers;
  }
  load = random.LogUniform(1e-3, 1e6);
  // The offset is in units of sqrt(load): a load of 100 gives counts from -300 to 500. Small loads
  // can therefore give a negative count, which ErlangB refuses, so callers clamp the result.
  return load + random.Uniform(-40, 40) * std::sqrt(load);
}

// The last two rows can be worked by hand: one server at 1 Erlang blocks 1 / (1 + 1), and two
// servers at 0.5 block 0.125 / (1 + 0.5 + 0.125) = 1 / 13.
TEST(ErlangB, CheckValues) {
  struct Case {
    double servers, load, blocking;
  } cases[] = {
      {10, 10, 0.214582343107347},
      {10.5, 10, 0.187955016358527},
      {2000, 2000, 0.0176308075297673},
      // The Boost pair gives 0 / 0 here.
      {990099, 1.188e6, 0.166587544358609},
      {1, 1, 0.5},
      {2, 0.5, 1.0 / 13},
  };
  for (const Case& c : cases) {
    // The literal anchors the engine to a number that does not come from the reference code; the
    // check after it compares the two implementations. The tolerance is relative, so small
    // blockings are held to as many digits as large ones.
    EXPECT_NEAR(ErlangB(c.servers, c.load), c.blocking, 1e-14 * c.blocking)
        << Describe("ErlangB", c.servers, c.load);
    EXPECT_TRUE(Close(ErlangB(c.servers, c.load), reference::ErlangB(c.servers, c.load),
                      Describe("ErlangB", c.servers, c.load)));
  }
  EXPECT_EQ(ErlangBServersNeeded(2000, 0.01).servers, 2028);
}

TEST(ErlangB, MatchesTheExactSeriesOnRandomWholeCounts) {
  RandomCases random(1501);
  for (int i = 0; i < 300; ++i) {
    double load = 0;
    // Rounding comes before the clamp, so negative draws and those that round to 0 become one
    // server.
    const double servers = std::fmax(1, std::round(RandomServers(random, load)));
    EXPECT_TRUE(Close(ErlangB(servers, load), reference::ErlangB(servers, load),
                      Describe("ErlangB", servers, load)));
  }
}

TEST(ErlangB, MatchesTheIncompleteGammaOnRandomRealCounts) {
  RandomCases random(1502);
  for (int i = 0; i < 300; ++i) {
    double load = 0;
    // A draw below 0 is replaced by a fraction of one server, which also brings counts between 0
    // and 1 into the test.
    const double servers = std::fmax(random.Uniform(0, 1), RandomServers(random, load));
    EXPECT_TRUE(Close(ErlangB(servers, load), reference::ErlangBGamma(servers, load),
                      Describe("ErlangB", servers, load)));
  }
}

// Each way of evaluating B against the reference where it is used, and a
// little beyond: the Boost pair, the continued fraction and the steps down.
TEST(ErlangB, EveryEvaluationHoldsOnItsBand) {
  struct Case {
    double servers, load;
  } cases[] = {
      {999999.5, 1e6},  {999500.25, 1e6}, {1000049.5, 1e6}, {1000050.5, 1e6},
      {24921.5, 25000}, {24900, 25000},   {25049, 25000},   {25051, 25000},
      {998.7, 1000},    {999.1, 1000},    {1000.5, 1001},   {1040, 1001},
  };
  for (const Case& c : cases) {
    const Real exact = reference::ErlangB(c.servers, c.load);
    EXPECT_TRUE(
        Close(ErlangBValue(c.servers, c.load), exact, Describe("value", c.servers, c.load)));
    // Counts above the load are left out for the continued fraction; seven of the twelve cases
    // pass.
    if (c.servers <= c.load) {
      EXPECT_TRUE(Close(ErlangBContinuedFraction(c.servers, c.load), exact,
                        Describe("fraction", c.servers, c.load)));
    }
    // The bound reaches one sqrt(load) below the load: at 25000 that is about 24842, so 24900 is
    // still checked. The cases at or below the load thus run through all three evaluations.
    if (c.servers >= c.load - std::sqrt(c.load)) {
      EXPECT_TRUE(Close(ErlangBFromAbove(c.servers, c.load), exact,
                        Describe("from above", c.servers, c.load)));
    }
  }
}

TEST(ErlangB, EdgesOfTheDomain) {
  // With no servers every call is blocked, and this holds at load 0 too: the empty group takes
  // precedence over the empty load. Any positive count, even a quarter of a server, blocks nothing
  // at load 0.
  EXPECT_EQ(ErlangB(0, 5), 1);
  EXPECT_EQ(ErlangB(0, 0), 1);
  EXPECT_EQ(ErlangB(3, 0), 0);
  EXPECT_EQ(ErlangB(0.25, 0), 0);
  // Loads near 0: B(x, A) -> A^x / Gamma(x + 1).
  EXPECT_NEAR(ErlangB(1, 1e-300), 1e-300, 1e-314);
  // Here A^2 / Gamma(3) = 1e-200 / 2; the tolerance is far below the value, so a result flushed to
  // 0 would fail.
  EXPECT_NEAR(ErlangB(2, 1e-100), 0.5e-200, 1e-214);
  EXPECT_TRUE(Close(ErlangB(0.5, 1e-8), reference::ErlangB(0.5, 1e-8), "B(0.5, 1e-8)"));
  // Far past the load the blocking leaves the double range.
  EXPECT_EQ(ErlangB(1e6, 10), 0);
  EXPECT_LT(ErlangB(5000, 1000), 1e-300);
  // Huge loads: one server blocks A / (1 + A), and the recurrence holds
  // between neighbours across every band of the evaluation.
  EXPECT_NEAR(ErlangB(1, 1e9), 1e9 / (1 + 1e9), 1e-15);
  for (const double load : {1e8, 1e9}) {
    const double root = std::sqrt(load);
    // Offsets -1 and 49 put the upper count of the pair at the load itself and 50 above it; the
    // others are scaled by sqrt(load) to reach both sides.
    for (const double offset : {-3 * root, -0.5 * root, -1.0, 49.0, 3 * root}) {
      const double n = std::round(load + offset);
      const double below = ErlangB(n, load);
      const double above = ErlangB(n + 1, load);
      // B(n + 1) = A B(n) / (n + 1 + A B(n)); from B(0) = 1 at A = 1 it gives 1 / 2. Both values
      // come from the engine, so a jump where one evaluation hands over to another shows up
      // without a reference value.
      EXPECT_NEAR(above, load * below / (n + 1 + load * below), 1e-13 * above)
          << Describe("ErlangB", n + 1, load);
    }
  }
}

TEST(ErlangB, RealCountsLieBetweenTheirWholeNeighbours) {
  RandomCases random(1503);
  for (int i = 0; i < 200; ++i) {
    double load = 0;
    const double whole = std::fmax(0, std::floor(RandomServers(random, load)));
    // Staying 0.01 away from both whole counts keeps the strict comparisons below from turning on
    // rounding.
    const double x = whole + random.Uniform(0.01, 0.99);
    const double b = ErlangB(x, load);
    const double upper = ErlangB(whole, load);
    const double lower = ErlangB(whole + 1, load);
    // Near the bottom of the double range the three values may all round to 0, and strict order
    // could no longer hold.
    if (upper < 1e-300) continue;
    EXPECT_LT(b, upper) << Describe("ErlangB", x, load);
    EXPECT_GT(b, lower) << Describe("ErlangB", x, load);
  }
}

TEST(ErlangB, CarriedLoadIsWhatIsNotBlocked) {
  EXPECT_NEAR(ErlangBCarriedLoad(10, 10), 10 * (1 - 0.214582343107347), 1e-13);
  EXPECT_EQ(ErlangBCarriedLoad(0, 7), 0);
  EXPECT_EQ(ErlangBCarriedLoad(4, 0), 0);
  // Deep in overload B is close to 1 and 1 - B would lose its digits.
  RandomCases random(1507);
  for (int i = 0; i < 200; ++i) {
    double load = 0;
    const double servers = std::fmax(random.Uniform(0.01, 1), RandomServers(random, load));
    // The load is converted first so that the subtraction and product run in Real; in double, 1 -
    // B would already have lost the digits being tested.
    const Real exact = Real(load) * (1 - reference::ErlangB(servers, load));
    EXPECT_TRUE(Close(ErlangBCarriedLoad(servers, load), exact,
                      Describe("ErlangBCarriedLoad", servers, load)));
  }
  // About 5.3 / 78418.7 = 6.8e-5 of the load is carried, so forming 1 - B from a rounded B would
  // cost some four digits.
  EXPECT_TRUE(Close(ErlangBCarriedLoad(5.3, 78418.7),
                    Real(78418.7) * (1 - reference::ErlangB(5.3, 78418.7)),
                    "ErlangBCarriedLoad(5.3, 78418.7)"));
}

::testing::AssertionResult IsSmallestCount(double servers, double load, double gos) {
  // The lambda fixes the load, leaving the check a function of the count alone.
  return reference::IsSmallestCount(
      "ErlangBServersNeeded", [&](double n) { return reference::ErlangB(n, load); }, servers, load,
      gos);
}

TEST(ErlangBServersNeeded, WorkedExamples) {
  // The columns run load, grade of service, servers. In heavy traffic the answer can be below the
  // load: at 1e6 Erlangs and 1 % blocking 990000 Erlangs are carried, and 990099 servers suffice.
  struct Case {
    double load, gos, servers;
  } cases[] = {
      {1, 0.5, 1},  // B(1, 1) = 0.5 exactly: a blocking equal to the grade of service meets it
      {2, 0.01, 7},    {5, 0.01, 11},      {10, 0.01, 18},         {100, 0.01, 117},
      {0.5, 0.1, 2},   {700, 0.001, 763},  {2000, 0.01, 2028},     {1e6, 0.01, 990099},
      {0.001, 0.5, 1}, {1e-3, 1e-300, 68}, {1e6, 1e-300, 1037185},
  };
  for (const Case& c : cases) {
    const Sizing sizing = ErlangBServersNeeded(c.load, c.gos);
    EXPECT_EQ(sizing.servers, c.servers) << Describe("ErlangBServersNeeded", c.load, c.gos);
    EXPECT_TRUE(IsSmallestCount(sizing.servers, c.load, c.gos));
    // The probability is the blocking at the returned count, not the target: 0.001 Erlangs at a
    // target of 0.5 needs one server, which blocks only about 0.000999.
    EXPECT_TRUE(Close(sizing.probability, reference::ErlangB(sizing.servers, c.load),
                      Describe("probability", c.load, c.gos)));
  }
}

TEST(ErlangBServersNeeded, IsTheExactAnswerOnRandomCases) {
  RandomCases random(1504);
  for (int i = 0; i < 300; ++i) {
    const double load = random.LogUniform(1e-3, 1e6);
    // One case in five goes to the extreme tail, which a single draw over the usual range would
    // not reach.
    const double gos = random.Uniform(0, 1) < 0.2 ? random.LogUniform(1e-300, 1e-15)
                                                  : random.LogUniform(1e-15, 0.9);
    const Sizing sizing = ErlangBServersNeeded(load, gos);
    EXPECT_TRUE(IsSmallestCount(sizing.servers, load, gos));
    EXPECT_TRUE(Close(sizing.probability, reference::ErlangB(sizing.servers, load),
                      Describe("probability", load, gos)));
  }
}

TEST(ErlangBServersNeeded, FractionalCountWhereTheWholeCountsBlockingUnderflows) {
  // B(34, 1e-9) is about 1e-345: the root is found in logs all the same.
  const Sizing whole = ErlangBServersNeeded(1e-9, 1e-300);
  const Sizing real = ErlangBServersNeeded(1e-9, 1e-300, ServerCount::kFractional);
  EXPECT_LT(ErlangB(whole.servers, 1e-9), 1e-300);
  EXPECT_GT(real.servers, whole.servers - 1);
  EXPECT_LE(real.servers, whole.servers);
  EXPECT_NEAR(real.probability, 1e-300, 1e-309);
}

TEST(ErlangBServersNeeded, FractionalCountIsTheRootWithinItsWholeCount) {
  RandomCases random(1505);
  for (int i = 0; i < 150; ++i) {
    const double load = random.LogUniform(1e-3, 1e6);
    const double gos = random.LogUniform(1e-15, 0.9);
    const Sizing whole = ErlangBServersNeeded(load, gos);
    const Sizing real = ErlangBServersNeeded(load, gos, ServerCount::kFractional);
    // Strict on this side, because a root at whole - 1 would make that smaller count sufficient.
    // The upper side allows equality: 1 Erlang at 0.5 has its root at exactly one server.
    EXPECT_GT(real.servers, whole.servers - 1);
    EXPECT_LE(real.servers, whole.servers);
    // The exact blocking crosses gos within 1e-12 of x.
    const double d = reference::kTolerance * real.servers;
    // Fewer servers block more, so the lower side must be at or above gos and the upper side at or
    // below it. For a root of 2000 the two points are only 4e-9 servers apart.
    EXPECT_GE(reference::ErlangBGamma(real.servers - d, load), Real(gos))
        << Describe("fractional", load, gos);
    EXPECT_LE(reference::ErlangBGamma(real.servers + d, load), Real(gos))
        << Describe("fractional", load, gos);
    EXPECT_NEAR(real.probability, gos, 1e-9 * gos);
  }
}

// The largest load is right when the exact blocking crosses gos within
// 1e-12 of it.
::testing::AssertionResult IsLargestLoad(double load, double servers, double gos) {
  const double d = reference::kTolerance * load;
  const Real below = reference::ErlangB(servers, load - d);
  const Real above = reference::ErlangB(servers, load + d);
  // The order is the reverse of that for server counts, since blocking rises with load. Equality
  // passes on both sides, so an exact answer is accepted.
  if (below <= Real(gos) && above >= Real(gos)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Describe("MaxLoad", servers, gos) << " = " << load << ": B below " << below.str(17)
         << ", above " << above.str(17);
}

TEST(ErlangBMaxLoad, WorkedExamples) {
  struct Case {
    double servers, gos, load;
  } cases[] = {
      {1, 0.5, 1},          {10, 0.214582343107347, 10}, {2000, 0.0176308075297673, 2000},
      {10, 0.01, 4.46117},  // 4.461 on the screens' grid
      {100, 0.01, 84.0642},
  };
  for (const Case& c : cases) {
    const double load = ErlangBMaxLoad(c.servers, c.gos);
    // The table holds about six digits, hence the loose tolerance; the crossing check that follows
    // tests the full precision.
    EXPECT_NEAR(load, c.load, 1e-5 * c.load) << Describe("ErlangBMaxLoad", c.servers, c.gos);
    EXPECT_TRUE(IsLargestLoad(load, c.servers, c.gos));
  }
}

TEST(ErlangBMaxLoad, IsTheExactAnswerOnRandomCases) {
  RandomCases random(1506);
  for (int i = 0; i < 200; ++i) {
    double servers = random.LogUniform(1, 2e6);
    // Even cases use whole counts and odd ones keep their fraction, so both kinds get the same
    // share.
    if (i % 2 == 0) servers = std::round(servers);
    const double gos = random.LogUniform(1e-15, 0.9);
    EXPECT_TRUE(IsLargestLoad(ErlangBMaxLoad(servers, gos), servers, gos));
  }
}

TEST(ErlangBMaxLoad, FractionalServersCarryBetweenTheirWholeNeighbours) {
  const double low = ErlangBMaxLoad(20, 0.01);
  const double middle = ErlangBMaxLoad(20.5, 0.01);
  const double high = ErlangBMaxLoad(21, 0.01);
  EXPECT_LT(low, middle);
  EXPECT_LT(middle, high);
}

TEST(ErlangB, RefusesArgumentsOutsideItsDomain) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The calls are plain function pointers, so the lambdas cannot capture; they can read kNaN and
  // kInf only because these are constexpr. Sizing calls return .servers to fit the common double
  // result.
  struct Case {
    const char* what;
    double (*call)();
    const char* message;
  } cases[] = {
      {"negative load", [] { return ErlangB(3, -1); },
       "the offered load must be at least 0 and at most 1e9 Erlangs"},
      {"NaN load", [] { return ErlangB(3, kNaN); },
       "the offered load must be at least 0 and at most 1e9 Erlangs"},
      {"load beyond 1e9", [] { return ErlangB(3, 2e9); },
       "the offered load must be at least 0 and at most 1e9 Erlangs"},
      {"negative servers", [] { return ErlangB(-1, 3); },
       "the number of servers must be a finite number, at least 0"},
      {"infinite servers", [] { return ErlangB(kInf, 3); },
       "the number of servers must be a finite number, at least 0"},
      {"zero load to size", [] { return ErlangBServersNeeded(0, 0.01).servers; },
       "the offered load must be above 0 and at most 1e9 Erlangs"},
      {"gos of 0", [] { return ErlangBServersNeeded(5, 0).servers; },
       "the grade of service must lie between 0 and 1 (at least 1e-300)"},
      {"gos of 1", [] { return ErlangBServersNeeded(5, 1).servers; },
       "the grade of service must lie between 0 and 1 (at least 1e-300)"},
      {"gos below 1e-300", [] { return ErlangBServersNeeded(5, 1e-301).servers; },
       "the grade of service must lie between 0 and 1 (at least 1e-300)"},
      {"NaN gos", [] { return ErlangBMaxLoad(5, kNaN); },
       "the grade of service must lie between 0 and 1 (at least 1e-300)"},
      {"no servers to load", [] { return ErlangBMaxLoad(0, 0.01); },
       "the number of servers must be above 0 and at most 1e9"},
  };
  for (const Case& c : cases) {
    // A call that returns reaches ADD_FAILURE, which records the failure and lets the remaining
    // cases run. Only std::invalid_argument is caught, so another exception type fails the test
    // too. The full message is compared, so rewording one in the engine means changing it here.
    try {
      c.call();
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
  }
}

}  // namespace
}  // namespace zx::engine
