/*
 * Tests the Engset evaluation, its sizing and its largest-load search against fixed values, the
 * reference sums and the Erlang B limit. The random tests draw arguments inside the domain from a
 * fixed seed, and Describe puts them in the failure text. The two inverse functions are judged by
 * evaluating the reference at and beside their answers, so no second search is needed.
 */
#include "engine/engset.h"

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

TEST(Engset, CheckValues) {
  // 20 sources offering 8 Erlangs in all to 12 servers.
  const EngsetResult result = Engset(20, 12, 8);
  // The three values hang together: with S - N = 8 and a share of 8 / 20 = 0.4 per source, the
  // carried load is 0.4 (20 - 8 x 0.03626) = 7.88397 and the call congestion 8 x 0.03626 / (20 -
  // 7.88397) = 0.02394.
  EXPECT_NEAR(result.timeCongestion, 0.0362599473598601, 1e-15);
  EXPECT_NEAR(result.callCongestion, 0.0239417973567452, 1e-15);
  EXPECT_NEAR(result.carriedLoad, 7.88396816844845, 1e-13);
  // The carried load is the mean occupancy, not A (1 - call congestion).
  EXPECT_GT(std::fabs(result.carriedLoad - 8 * (1 - result.callCongestion)), 1e-3);
}

TEST(Engset, MatchesTheExactSumsOnRandomCases) {
  RandomCases random(1531);
  for (int i = 0; i < 200; ++i) {
    const double sources = std::round(random.LogUniform(1, i % 10 == 0 ? 1e5 : 3000));
    const double load = sources * random.Uniform(0.001, 0.999);
    // Up to two servers more than sources, so that the zero congestion beyond S is drawn too, but
    // not far past the load: 100 sources with 20 Erlangs stop at 40 servers, 10 sources with 5
    // Erlangs at 12.
    const double servers = std::round(random.Uniform(0, std::fmin(sources + 2, 1.5 * load + 10)));
    const EngsetResult result = Engset(sources, servers, load);
    const reference::EngsetValues exact = reference::Engset(sources, servers, load);
    const std::string what = Describe("Engset", sources, servers, load);
    EXPECT_TRUE(Close(result.timeCongestion, exact.timeCongestion, what + " time"));
    EXPECT_TRUE(Close(result.callCongestion, exact.callCongestion, what + " call"));
    EXPECT_TRUE(Close(result.carriedLoad, exact.carriedLoad, what + " carried"));
  }
}

TEST(Engset, EdgesOfTheDomain) {
  // In the last row beta = 0.5 / (1 - 0.5) = 1, so one step of the recurrence gives 1 / (1 + 1) =
  // 0.5. The call congestion is still 0, as no other source is left to call while the only one is
  // busy.
  struct Case {
    double sources, servers, load, time, call, carried;
  } cases[] = {
      {10, 0, 4, 1, 1, 0},                   // no servers: everything blocked
      {10, 3, 0, 0, 0, 0},                   // no load
      {10, 10, 4, std::pow(0.4, 10), 0, 4},  // a server per source: nothing blocked
      {10, 12, 4, 0, 0, 4},                  // more servers than sources
      {1, 0, 0.5, 1, 1, 0},                  // one source, no server
      {1, 1, 0.5, 0.5, 0, 0.5},              // one source, one server: busy half the time
  };
  for (const auto& c : cases) {
    const EngsetResult result = Engset(c.sources, c.servers, c.load);
    const std::string what = Describe("Engset", c.sources, c.servers, c.load);
    // Absolute tolerances, because several expected values are 0 and a relative error means
    // nothing there.
    EXPECT_NEAR(result.timeCongestion, c.time, 1e-15) << what;
    EXPECT_NEAR(result.callCongestion, c.call, 1e-15) << what;
    EXPECT_NEAR(result.carriedLoad, c.carried, 1e-14) << what;
  }
}

TEST(Engset, ManySourcesApproachErlangB) {
  // With the load held, the call congestion of S sources tends to B(N, A) as
  // S grows, from below, by a gap of order 1 / S (0.37 / S here).
  const double erlangB = ErlangB(12, 8);
  // Above any difference of two probabilities met here, so the first pass only sets the mark for
  // the next.
  double previousGap = 1;
  for (const double sources : {100.0, 1e4, 1e6}) {
    const double gap = erlangB - Engset(sources, 12, 8).callCongestion;
    EXPECT_GT(gap, 0) << sources;
    EXPECT_LT(gap * sources, 0.5) << sources;
    EXPECT_LT(gap, previousGap);
    previousGap = gap;
  }
}

TEST(EngsetServersNeeded, IsTheExactAnswerOnRandomCases) {
  EXPECT_EQ(EngsetServersNeeded(20, 8, 0.0239417973567452).servers, 12);
  EXPECT_EQ(EngsetServersNeeded(20, 8, 0.0239417973567453).servers, 12);
  // This grade of service lies about 4.5e-14 below the congestion of 12 servers, enough to require
  // a thirteenth.
  EXPECT_EQ(EngsetServersNeeded(20, 8, 0.0239417973567).servers, 13);
  EXPECT_EQ(EngsetServersNeeded(5, 4.99, 1e-300).servers, 5);  // as many servers as sources
  RandomCases random(1532);
  for (int i = 0; i < 150; ++i) {
    const double sources = std::round(random.LogUniform(2, 3000));
    const double load = sources * random.Uniform(0.001, 0.999);
    const double gos = random.LogUniform(1e-15, 0.9);
    const Sizing sizing = EngsetServersNeeded(sources, load, gos);
    const std::string what = Describe("EngsetServersNeeded", sources, load, gos);
    const Real at = reference::Engset(sources, sizing.servers, load).callCongestion;
    // One server fewer must miss the grade of service, which proves the count is the smallest. The
    // sizing starts at 1, so this asks for 0 servers at the least. The tolerance admits either
    // side when the congestion practically equals gos.
    const Real below = reference::Engset(sources, sizing.servers - 1, load).callCongestion;
    EXPECT_LE(at, Real(gos) * (1 + reference::kTolerance)) << what;
    EXPECT_GT(below, Real(gos) * (1 - reference::kTolerance)) << what;
    EXPECT_TRUE(Close(sizing.probability, at, what));
  }
}

TEST(EngsetMaxLoad, IsTheExactAnswerOnRandomCases) {
  EXPECT_NEAR(EngsetMaxLoad(20, 12, 0.0239417973567452), 8, 1e-13);
  RandomCases random(1533);
  for (int i = 0; i < 150; ++i) {
    const double sources = std::round(random.LogUniform(2, 3000));
    // From 1 to S - 1 servers, the range the search accepts; hence at least 2 sources above.
    const double servers = std::round(random.Uniform(1, sources - 1));
    const double gos = random.LogUniform(1e-15, 0.9);
    const double load = EngsetMaxLoad(sources, servers, gos);
    // The call congestion rises with the load, so meeting gos at load - d and reaching it at load
    // + d encloses the exact answer within d.
    const double d = reference::kTolerance * load;
    const std::string what = Describe("EngsetMaxLoad", sources, servers, gos);
    EXPECT_LT(load, sources) << what;
    EXPECT_LE(reference::Engset(sources, servers, load - d).callCongestion, Real(gos)) << what;
    EXPECT_GE(reference::Engset(sources, servers, load + d).callCongestion, Real(gos)) << what;
  }
}

TEST(Engset, RefusesArgumentsOutsideItsDomain) {
  // Some values are refused only by the inverse functions: Engset itself takes a load of 0, or as
  // many servers as sources.
  struct Case {
    const char* what;
    void (*call)();
  } cases[] = {
      {"fractional sources", [] { Engset(10.5, 3, 2); }},
      {"no sources", [] { Engset(0, 0, 0); }},
      {"fractional servers", [] { Engset(10, 3.5, 2); }},
      {"negative servers", [] { Engset(10, -1, 2); }},
      {"load of all sources", [] { Engset(10, 3, 10); }},
      {"negative load", [] { Engset(10, 3, -1); }},
      {"sizing without load", [] { EngsetServersNeeded(10, 0, 0.1); }},
      {"sizing at gos 1", [] { EngsetServersNeeded(10, 2, 1); }},
      {"reverse on as many servers as sources", [] { EngsetMaxLoad(10, 10, 0.1); }},
      {"reverse on no servers", [] { EngsetMaxLoad(10, 0, 0.1); }},
  };
  for (const auto& c : cases) EXPECT_THROW(c.call(), std::invalid_argument) << c.what;
}

}  // namespace
}  // namespace zx::engine
