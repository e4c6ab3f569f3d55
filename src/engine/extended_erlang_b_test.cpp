/*
 * Tests the blocking model in which a share R of blocked calls tries again, so that the total load
 * T solves T = A + R B(x, T) T. Fixed values and 50-digit reference results pin the forward
 * calculation. The two inverses are then checked by putting their answers back into the reference,
 * or into the forward calculation for real counts. The random cases come from fixed seeds, so each
 * run draws the same sequence.
 */
#include "engine/extended_erlang_b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/erlang_b.h"
#include "engine/test_reference.h"

namespace zx::engine {
namespace {

using reference::Close;
using reference::Describe;
using reference::RandomCases;
using reference::Real;

TEST(ExtendedErlangB, CheckValues) {
  // 20 Erlangs on 25 servers, half of the blocked calls trying again.
  const ExtendedErlangBResult result = ExtendedErlangB(25, 20, 0.5);
  // With B = 0.05993 the retries add 0.5 * 0.05993 * 20.6178 = 0.6178 Erlangs to the 20 offered,
  // which gives T again. The servers carry T (1 - B) = 19.382, and the half that gives up loses
  // 0.6178 of 20, or 3.089 %.
  EXPECT_NEAR(result.blocking, 0.0599317489347057, 1e-15);
  EXPECT_NEAR(result.totalOffered, 20.6178313459003, 1e-12);
  EXPECT_NEAR(result.carriedLoad, 19.3821686540997, 1e-12);
  EXPECT_NEAR(result.lostShare, 0.0308915672950151, 1e-15);
}

TEST(ExtendedErlangB, MatchesTheReferenceOnRandomCases) {
  RandomCases random(1541);
  for (int i = 0; i < 60; ++i) {
    const double load = random.LogUniform(1e-3, 1000);
    // Counts run from 3 square roots of the load below it to 6 above, where blocking goes from
    // heavy to tiny. The floor of 0.5 keeps small loads from giving zero or negative counts, and
    // rounds to 1.
    double servers = std::fmax(0.5, load + random.Uniform(-3, 6) * std::sqrt(load));
    // Even cases use whole counts, which the reference sums as an exact series; the others mostly
    // stay fractional and go through its incomplete gamma functions.
    if (i % 2 == 0) servers = std::round(servers);
    // Up to 99.99 %, where plain iteration would need tens of thousands of steps.
    const double retry = i % 5 == 0 ? 0.9999 : random.Uniform(0, 0.99);
    const ExtendedErlangBResult result = ExtendedErlangB(servers, load, retry);
    const Real total = reference::ExtendedTotalOffered(servers, load, retry);
    // The reference takes its load as a double, so T is rounded here; that error is small beside
    // the 1e-12 tolerance.
    const Real blocking = reference::ErlangB(servers, static_cast<double>(total));
    const std::string what = Describe("ExtendedErlangB", servers, load, retry);
    EXPECT_TRUE(Close(result.totalOffered, total, what + " total"));
    EXPECT_TRUE(Close(result.blocking, blocking, what + " blocking"));
    EXPECT_TRUE(Close(result.carriedLoad, total * (1 - blocking), what + " carried"));
    // A call is lost when it is blocked and does not retry, hence (1 - R) B T, as a share of the
    // fresh load A and not of T.
    EXPECT_TRUE(
        Close(result.lostShare, (1 - Real(retry)) * blocking * total / Real(load), what + " lost"));
  }
}

TEST(ExtendedErlangB, WithoutRetriesIsErlangB) {
  for (const double load : {0.5, 20.0, 3000.0}) {
    for (const double servers : {1.0, 25.5, 3100.0}) {
      const ExtendedErlangBResult result = ExtendedErlangB(servers, load, 0);
      // With R = 0 the equation reduces to T = A, so the load and blocking must match to the last
      // bit. The lost share is allowed a few ulps, as B T / A may round.
      EXPECT_EQ(result.totalOffered, load);
      EXPECT_EQ(result.blocking, ErlangB(servers, load));
      EXPECT_DOUBLE_EQ(result.lostShare, result.blocking);
      EXPECT_EQ(ExtendedErlangBServersNeeded(load, 0, 0.01).servers,
                ErlangBServersNeeded(load, 0.01).servers);
      EXPECT_EQ(ExtendedErlangBMaxLoad(servers, 0, 0.01), ErlangBMaxLoad(servers, 0.01));
    }
  }
}

TEST(ExtendedErlangB, EdgesOfTheDomain) {
  // No servers: every attempt is blocked and retried at rate R.
  const ExtendedErlangBResult none = ExtendedErlangB(0, 10, 0.5);
  EXPECT_EQ(none.blocking, 1);
  // T = 10 / (1 - 0.5) = 20, and the lost share is 0.5 * 1 * 20 / 10 = 1.
  EXPECT_EQ(none.totalOffered, 20);
  EXPECT_EQ(none.carriedLoad, 0);
  EXPECT_EQ(none.lostShare, 1);
  // No load.
  const ExtendedErlangBResult idle = ExtendedErlangB(5, 0, 0.5);
  EXPECT_EQ(idle.blocking, 0);
  EXPECT_EQ(idle.totalOffered, 0);
  // The share's formula divides by the load and would be 0 / 0 here, so the result for an idle
  // group is pinned to 0.
  EXPECT_EQ(idle.lostShare, 0);
  // Deep overload close to R = 1: T is about (A - x R) / (1 - R), far beyond
  // the largest load the engine sizes for.
  const ExtendedErlangBResult overload = ExtendedErlangB(5, 1e9, 0.99);
  EXPECT_TRUE(Close(overload.totalOffered, reference::ExtendedTotalOffered(5, 1e9, 0.99),
                    "ExtendedErlangB(5, 1e9, 0.99)"));
  // T is about 1e11 and B within 5e-11 of 1, so an error of 1e-16 in B would become about 1e-5 in
  // T (1 - B), more than this tolerance allows.
  EXPECT_NEAR(overload.carriedLoad, 5, 1e-6);
  // Retries only add load: the blocking rises with R.
  EXPECT_GT(ExtendedErlangB(25, 20, 0.9).blocking, ExtendedErlangB(25, 20, 0.5).blocking);
}

TEST(ExtendedErlangBServersNeeded, IsTheExactAnswerOnRandomCases) {
  RandomCases random(1542);
  for (int i = 0; i < 40; ++i) {
    const double load = random.LogUniform(1e-3, 300);
    const double retry = random.Uniform(0, 0.999);
    const double gos = random.LogUniform(1e-12, 0.5);
    const Sizing sizing = ExtendedErlangBServersNeeded(load, retry, gos);
    const std::string what = Describe("ExtendedErlangBServersNeeded", load, retry, gos);
    // T depends on the blocking and so on the count; it has to be solved afresh for each n rather
    // than reused from the sizing.
    auto exactBlocking = [&](double n) {
      return reference::ErlangB(
          n, static_cast<double>(reference::ExtendedTotalOffered(n, load, retry)));
    };
    const Real at = exactBlocking(sizing.servers);
    EXPECT_LE(at, Real(gos) * (1 + 1e-10)) << what;
    // A count of 1 needs no check below it: with zero servers the blocking is 1, above any grade
    // of service drawn here.
    if (sizing.servers > 1) {
      EXPECT_GT(exactBlocking(sizing.servers - 1), Real(gos)) << what;
    }
    EXPECT_TRUE(Close(sizing.probability, at, what));
    const Sizing real = ExtendedErlangBServersNeeded(load, retry, gos, ServerCount::kFractional);
    // The real count is checked by a round trip through the engine's own forward calculation,
    // whose accuracy the tests above compare with the reference.
    EXPECT_NEAR(ExtendedErlangB(real.servers, load, retry).blocking, gos, 1e-9 * gos) << what;
  }
}

TEST(ExtendedErlangBMaxLoad, MeetsTheGradeOfServiceExactly) {
  RandomCases random(1543);
  for (int i = 0; i < 40; ++i) {
    const double servers = random.LogUniform(1, 500);
    const double retry = random.Uniform(0, 0.999);
    const double gos = random.LogUniform(1e-12, 0.5);
    const double load = ExtendedErlangBMaxLoad(servers, retry, gos);
    const std::string what = Describe("ExtendedErlangBMaxLoad", servers, retry, gos);
    const Real total = reference::ExtendedTotalOffered(servers, load, retry);
    // The blocking at the returned load must equal the grade of service, not merely stay below it:
    // blocking rises with load, so a lower value would mean that more load still fits.
    EXPECT_TRUE(Close(gos, reference::ErlangB(servers, static_cast<double>(total)), what));
  }
}

TEST(ExtendedErlangB, RefusesArgumentsOutsideItsDomain) {
  // At R = 1 the bound A / (1 - R) on the total load is infinite, so the range of R excludes 1.
  EXPECT_THROW(ExtendedErlangB(5, 2, 1), std::invalid_argument);
  EXPECT_THROW(ExtendedErlangB(5, 2, -0.1), std::invalid_argument);
  EXPECT_THROW(ExtendedErlangB(-5, 2, 0.1), std::invalid_argument);
  EXPECT_THROW(ExtendedErlangBServersNeeded(2, 0.5, 0), std::invalid_argument);
  EXPECT_THROW(ExtendedErlangBMaxLoad(0, 0.5, 0.1), std::invalid_argument);
  EXPECT_THROW(ExtendedErlangB(2e9, 5, 0.5), std::invalid_argument);
  try {
    // The load itself is at the limit, but 1e9 / (1 - 0.5 * 0.01) is about 1.005e9, so the total
    // exceeds it.
    ExtendedErlangBServersNeeded(1e9, 0.5, 0.01);
    ADD_FAILURE() << "a total offered load beyond 1e9 Erlangs was sized";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "the load offered with the retries, A / (1 - R GoS), must be at most 1e9 Erlangs");
  }
  try {
    // The same arguments head the EXPECT_THROW list, which already fails if nothing is thrown;
    // this block pins the wording shown to the user.
    ExtendedErlangB(5, 2, 1);
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "the share of blocked calls that retry must be at least 0 % and below 100 %");
  }
}

}  // namespace
}  // namespace zx::engine
