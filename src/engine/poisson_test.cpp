/*
 * Checks the Poisson functions against an independent reference rather than against one another.
 * Blocking is compared with it directly, at worked examples and at random points. The inverses,
 * servers from load and load from servers, are checked by putting their answer back into the
 * reference and asking whether the target is met on one side and missed on the other. The random
 * ranges are wide so that the different evaluation routes for small, large and far-tail arguments
 * are reached.
 */
#include "engine/poisson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/test_reference.h"

namespace zx::engine {
namespace {

using reference::Close;
using reference::Describe;
using reference::RandomCases;
using reference::Real;

// The printed values have five decimals, hence half a unit of the fifth as tolerance; the
// reference then checks the same cases to full precision. At 0 servers and load 0 the answer is 1,
// not 0, because the test for no servers comes first. The last check, at 1e-16, is narrower than
// the spacing of doubles near 0.632, so it asks for the identical double.
TEST(PoissonBlocking, WorkedExamples) {
  struct Case {
    double servers, load, blocking;  // the blocking to the screens' five decimals
  } cases[] = {
      {0, 1, 1},        {1, 1, 0.63212},   {4, 1, 0.01899},   {5, 1, 0.00366},
      {12, 5, 0.00545}, {22, 10, 0.00070}, {1, 0.5, 0.39347}, {2500, 2500, 0.50266},
      {3, 0, 0},        {0, 0, 1},
  };
  for (const Case& c : cases) {
    const double blocking = PoissonBlocking(c.servers, c.load);
    EXPECT_NEAR(blocking, c.blocking, 5e-6) << Describe("PoissonBlocking", c.servers, c.load);
    EXPECT_TRUE(Close(blocking, reference::Poisson(c.servers, c.load),
                      Describe("PoissonBlocking", c.servers, c.load)));
  }
  EXPECT_NEAR(PoissonBlocking(1, 1), 1 - std::exp(-1.0), 1e-16);
}

TEST(PoissonBlocking, MatchesTheReferenceOnRandomCases) {
  RandomCases random(1511);
  for (int i = 0; i < 400; ++i) {
    const double load = random.LogUniform(1e-3, 1e6);
    // Forty deviations either way reach both the far tail and the region where P is close to 1.
    // Below load 1600 the lower end can be negative, so the count is held at 0.01 or more.
    double servers = std::fmax(0.01, load + random.Uniform(-40, 40) * std::sqrt(load));
    // Even cases use whole counts of at least 1; odd ones keep the real count.
    if (i % 2 == 0) servers = std::fmax(1, std::round(servers));
    EXPECT_TRUE(Close(PoissonBlocking(servers, load), reference::Poisson(servers, load),
                      Describe("PoissonBlocking", servers, load)));
  }
}

TEST(PoissonBlocking, RealCountsLieBetweenTheirWholeNeighbours) {
  for (const double load : {0.3, 7.0, 2500.0, 1e6}) {
    // One deviation above the load P changes visibly from one count to the next, so strict
    // comparisons hold even at 1e6 Erlangs.
    const double n = std::round(load + std::sqrt(load));
    const double x = n + 0.5;
    EXPECT_LT(PoissonBlocking(x, load), PoissonBlocking(n, load));
    EXPECT_GT(PoissonBlocking(x, load), PoissonBlocking(n + 1, load));
  }
}

::testing::AssertionResult IsSmallestCount(double servers, double load, double gos) {
  // The count is judged by the reference's P, so an error in the engine's own P cannot hide a
  // wrong count.
  return reference::IsSmallestCount(
      "PoissonServersNeeded", [&](double n) { return reference::Poisson(n, load); }, servers, load,
      gos);
}

// At load 1 and target 0.01, four servers give 0.01899 and five give 0.00366, so the answer is 5.
// The case with 68 servers works near the bottom of the range of doubles: P is about 4e-301 there
// and about 3e-296 at 67.
TEST(PoissonServersNeeded, WorkedExamplesAndRandomCases) {
  struct Case {
    double load, gos, servers;
  } cases[] = {
      {1, 0.01, 5}, {5, 0.01, 12}, {10, 0.001, 22}, {0.5, 0.5, 1}, {1e-3, 1e-300, 68},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PoissonServersNeeded(c.load, c.gos).servers, c.servers)
        << Describe("PoissonServersNeeded", c.load, c.gos);
  }
  RandomCases random(1512);
  for (int i = 0; i < 300; ++i) {
    const double load = random.LogUniform(1e-3, 1e6);
    const double gos = random.Uniform(0, 1) < 0.2 ? random.LogUniform(1e-300, 1e-15)
                                                  : random.LogUniform(1e-15, 0.9);
    const Sizing sizing = PoissonServersNeeded(load, gos);
    EXPECT_TRUE(IsSmallestCount(sizing.servers, load, gos));
    EXPECT_TRUE(Close(sizing.probability, reference::Poisson(sizing.servers, load),
                      Describe("probability", load, gos)));
    if (i % 3 == 0) {
      const Sizing real = PoissonServersNeeded(load, gos, ServerCount::kFractional);
      const double d = reference::kTolerance * real.servers;
      // Strict below, because P at one server fewer is above the target; equality is allowed
      // above, because a whole count that meets the target exactly is returned as it is.
      EXPECT_GT(real.servers, sizing.servers - 1);
      EXPECT_LE(real.servers, sizing.servers);
      // P falls as servers grow, so a step d down must give at least the target and a step d up at
      // most the target.
      EXPECT_GE(reference::Poisson(real.servers - d, load), Real(gos))
          << Describe("fractional", load, gos);
      EXPECT_LE(reference::Poisson(real.servers + d, load), Real(gos))
          << Describe("fractional", load, gos);
    }
  }
}

TEST(PoissonMaxLoad, IsTheExactAnswerOnRandomCases) {
  RandomCases random(1513);
  for (int i = 0; i < 200; ++i) {
    double servers = random.LogUniform(1, 2e6);
    if (i % 2 == 0) servers = std::round(servers);
    const double gos = random.LogUniform(1e-15, 0.9);
    const double load = PoissonMaxLoad(servers, gos);
    const double d = reference::kTolerance * load;
    // The signs are the reverse of the sizing's, since P rises with the load.
    EXPECT_LE(reference::Poisson(servers, load - d), Real(gos))
        << Describe("PoissonMaxLoad", servers, gos) << " = " << load;
    EXPECT_GE(reference::Poisson(servers, load + d), Real(gos))
        << Describe("PoissonMaxLoad", servers, gos) << " = " << load;
  }
  // One server: 1 - e^-A = gos.
  EXPECT_NEAR(PoissonMaxLoad(1, 0.05), -std::log1p(-0.05), 1e-16);
}

// A load of 0 is valid for blocking but not for sizing, and 0 servers likewise have a blocking of
// 1 but no largest load.
TEST(Poisson, RefusesArgumentsOutsideItsDomain) {
  EXPECT_THROW(PoissonBlocking(-1, 2), std::invalid_argument);
  EXPECT_THROW(PoissonBlocking(1, -2), std::invalid_argument);
  EXPECT_THROW(PoissonServersNeeded(0, 0.1), std::invalid_argument);
  EXPECT_THROW(PoissonServersNeeded(5, 1.5), std::invalid_argument);
  EXPECT_THROW(PoissonMaxLoad(0, 0.1), std::invalid_argument);
  EXPECT_THROW(PoissonMaxLoad(3, 0), std::invalid_argument);
}

}  // namespace
}  // namespace zx::engine
