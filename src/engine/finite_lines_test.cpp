/*
 * Checks the model of a centre whose agents share a limited number of lines, from several
 * independent sides. Fixed check values pin single results, and at the two limits, lines equal to
 * agents and lines without end, the model must agree with Erlang B and Erlang A. Between the
 * limits a 50-digit chain gives the exact answer, with the same random or extreme centre fed to
 * both. At the largest loads invariants and a known limit take its place. The search for the
 * fewest lines is verified by evaluating the model again at its answer, and bad input must throw.
 */
#include "engine/finite_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/erlang_a.h"
#include "engine/erlang_b.h"
#include "engine/extended_erlang_b.h"
#include "engine/finite_lines_reference.h"
#include "engine/test_reference.h"

namespace zx::engine {
namespace {

using reference::Close;
using reference::Real;
using Measures = reference::FiniteLinesValues;
using reference::ChainReference;
using reference::RedialReference;

// The check values: 300 calls in 30 minutes (40 E), 240 s handling, 20 s.
TEST(FiniteLines, CheckValues) {
  // NAN stands for a measure without a check value. In the second row half of the lost calls
  // redial: 40.614 E x (0.01817 + 0.01207) = 1.228 E is blocked or hung up. Half of that, 0.614 E,
  // comes back on top of the 40, and the other half over 40 is the lost share 0.01535.
  struct Case {
    double patience, redial;
    int agents, lines;
    double totalOffered, blocking, pWait, abandon, meanWait, serviceLevel, asa, occupancy,
        lostShare;
  } cases[] = {
      {120, 0, 46, 50, 40, 0.0154601166526791, 0.122618050201561, 0.0106317289705893,
       1.27580747647071, 0.958458095585656, 1.21377489078075, 0.846876655979767,
       0.0260918456232683},
      {120, 0.5, 46, 50, 40.6140572025242, 0.0181694140646333, 0.138169889103239,
       0.0120692394863878, NAN, 0.95209864874449, 1.38332662207119, NAN, 0.0153514300631061},
      {0, 0, 46, 50, 40, 0.0228399210818342, 0.131155534571804, 0, NAN, 0.952444030134076,
       1.62904118181031, NAN, 0.0228399210818342},
      // On fixed lines more agents can block more (patience below the handling time).
      {120, 0, 40, 50, 40, 0.0069982839448091, NAN, NAN, NAN, NAN, NAN, NAN, NAN},
      {120, 0, 50, 50, 40, 0.0186906711096323, NAN, NAN, NAN, NAN, NAN, NAN, NAN},
      {120, 0, 41, 50, 40, 0.00829248966924906, NAN, NAN, NAN, 0.818415122148955, NAN, NAN, NAN},
  };
  for (const Case& c : cases) {
    // The centre lists load in Erlangs, handling time and patience in seconds, redial share,
    // agents and lines. A patience of 0 means callers who never hang up, not callers who hang up
    // at once.
    const FiniteLinesResult got =
        FiniteLines({40, 240, c.patience, c.redial, c.agents, c.lines}, 20);
    // Both arrays must keep the same order: the index i alone pairs them, and it is what a failure
    // message prints for the measure.
    const double expected[] = {c.totalOffered, c.blocking, c.pWait,     c.abandon,  c.meanWait,
                               c.serviceLevel, c.asa,      c.occupancy, c.lostShare};
    const double values[] = {got.totalOffered, got.blocking,  got.pWait,
                             got.abandon,      got.meanWait,  got.serviceLevel,
                             got.asa,          got.occupancy, got.lostShare};
    for (std::size_t i = 0; i < std::size(values); ++i) {
      if (std::isnan(expected[i])) continue;
      // The tolerance is relative, so an expected 0 leaves no room: the abandonment without
      // patience must come out as exactly 0.
      EXPECT_NEAR(values[i], expected[i], 1e-13 * expected[i])
          << "measure " << i << " at " << c.agents << " agents, " << c.lines << " lines, patience "
          << c.patience << ", redial " << c.redial;
    }
  }
}

// Lines equal to agents: nobody waits, and the blocking is Erlang B's; with
// redials Extended Erlang B's at that share of retries.
TEST(FiniteLines, LinesEqualToAgentsAreErlangB) {
  const FiniteLinesResult b = FiniteLines({40, 240, 120, 0, 46, 46}, 20);
  EXPECT_NEAR(b.blocking, 0.0450895509459069, 1e-15);
  EXPECT_NEAR(b.blocking, ErlangB(46, 40), 1e-15);
  // Exact zeros, since 46 lines for 46 agents leave no line on which a caller could wait.
  EXPECT_EQ(b.pWait, 0);
  EXPECT_EQ(b.asa, 0);
  // Half of the blocked calls redial, so the total is 40 / (1 - 0.5 x 0.05568) = 41.145 E, and the
  // share lost for good is 41.145 x 0.05568 x 0.5 / 40 = 0.02864.
  const FiniteLinesResult e = FiniteLines({40, 240, 0, 0.5, 46, 46}, 20);
  const ExtendedErlangBResult x = ExtendedErlangB(46, 40, 0.5);
  struct Case {
    double got, engine, check;
  } cases[] = {
      {e.blocking, x.blocking, 0.0556773482698055},
      {e.totalOffered, x.totalOffered, 41.1454343386939},
      {e.lostShare, x.lostShare, 0.0286358584673485},
  };
  // Held against the other model and a fixed number, so that an error shared by both functions
  // still shows.
  for (const Case& c : cases) {
    EXPECT_NEAR(c.got, c.engine, 1e-13 * c.check);
    EXPECT_NEAR(c.got, c.check, 1e-13 * c.check);
  }
}

// With N + 10^4 lines nobody is blocked any more: Erlang A.
TEST(FiniteLines, EndlessLinesAreErlangA) {
  // The loads lie on both sides of the agents. Every case has a patience, because without one the
  // queue of 30 agents at 40 E would grow without end and Erlang A would have no steady state to
  // compare with.
  struct Case {
    double load, patience;
    int agents;
  } cases[] = {{40, 120, 46}, {40, 120, 30}, {400, 60, 380}, {2000, 120, 2040}, {5, 600, 3}};
  for (const Case& c : cases) {
    const FiniteLinesResult f =
        FiniteLines({c.load, 240, c.patience, 0, c.agents, c.agents + 10000}, 20);
    const ErlangAResult a = ErlangA({c.load, 240, c.patience, c.agents}, 20);
    // Compared with 0 itself: the chance that 10000 waiting places are all taken is below the
    // smallest double in these cases.
    EXPECT_EQ(f.blocking, 0) << c.agents;
    EXPECT_NEAR(f.pWait, a.pWait, 1e-12 * a.pWait) << c.agents;
    EXPECT_NEAR(f.abandon, a.abandon, 1e-12 * a.abandon) << c.agents;
    EXPECT_NEAR(f.meanWait, a.meanWait, 1e-12 * a.meanWait) << c.agents;
    EXPECT_NEAR(f.serviceLevel, a.serviceLevel, 1e-12 * a.serviceLevel) << c.agents;
    EXPECT_NEAR(f.asa, a.asa, 1e-12 * a.asa) << c.agents;
  }
  // The service-level bases of Erlang A's example: 46 agents, patience 120 s,
  // T = S = 20 s.
  const FiniteLinesResult f = FiniteLines({40, 240, 120, 0, 46, 10046}, 20);
  // The bases hang together. The service level over all calls is answered x answeredLevel =
  // 0.97936 x 0.95771 = 0.93794. Divided by 1 - 0.01601, which drops the short abandons from the
  // calls counted, it gives 0.95320; with the 0.01601 added, which counts them as met, it gives
  // 0.95395.
  struct Basis {
    double got, expected;
  } bases[] = {
      {f.shortAbandon, 0.0160067712280363},    {f.answered, 0.979357717564854},
      {f.answeredLevel, 0.957710302934725},    {f.excludingShortAbandons, 0.953198608430527},
      {f.shortAbandonsMet, 0.953947747598533},
  };
  for (const Basis& b : bases) EXPECT_NEAR(b.got, b.expected, 1e-13 * b.expected);
  // A short-abandon time of its own: 0 s hangs nobody up within it.
  const FiniteLinesResult none = FiniteLines({40, 240, 120, 0, 46, 50}, 20, 0.0);
  // Also exact: with no short abandons to add, counting them as met must leave the service level
  // unchanged to the last bit.
  EXPECT_EQ(none.shortAbandon, 0);
  EXPECT_EQ(none.shortAbandonsMet, none.serviceLevel);
}

// Every measure but the occupancy against the 50-digit chain, the times in
// holding times there.
void ExpectAgrees(const FiniteLinesResult& got, const Measures& exact, double aht,
                  const std::string& what) {
  EXPECT_TRUE(Close(got.totalOffered, exact.totalOffered, what + " total offered"));
  EXPECT_TRUE(Close(got.blocking, exact.blocking, what + " blocking"));
  EXPECT_TRUE(Close(got.pWait, exact.pWait, what + " p(wait)"));
  EXPECT_TRUE(Close(got.abandon, exact.abandon, what + " abandonment"));
  EXPECT_TRUE(Close(got.meanWait / aht, exact.meanWait, what + " mean wait"));
  EXPECT_TRUE(Close(got.serviceLevel, exact.serviceLevel, what + " service level"));
  EXPECT_TRUE(Close(got.asa / aht, exact.asa, what + " asa"));
  EXPECT_TRUE(Close(got.lostShare, exact.lostShare, what + " lost share"));
  // Hung up within the time: a difference of shares, to an absolute 1e-14;
  // the bases that use it to a relative 1e-12.
  EXPECT_NEAR(got.shortAbandon, static_cast<double>(exact.shortAbandon), 1e-14) << what;
  // Here the short abandons are taken from 1 or added to the service level, so their small
  // absolute error hardly shows and a relative comparison is possible again.
  EXPECT_TRUE(Close(got.excludingShortAbandons, exact.serviceLevel / (1 - exact.shortAbandon),
                    what + " excluding short abandons"));
  EXPECT_TRUE(Close(got.shortAbandonsMet, exact.serviceLevel + exact.shortAbandon,
                    what + " short abandons met"));
}

TEST(FiniteLines, RandomCasesAgainstTheChainIn50Digits) {
  reference::RandomCases random(25);
  for (int i = 0; i < 300; ++i) {
    const int agents = static_cast<int>(random.Uniform(1, 60));
    // Lines are never fewer than agents, which would be refused; a draw below 1 leaves no waiting
    // places at all.
    const int lines = agents + static_cast<int>(random.Uniform(0, 40));
    // The upper end passes the agents on purpose of overload: 20 agents get up to 35 E.
    const double load = random.LogUniform(0.5, 1.5 * agents + 5);
    // r is the handling time over the patience, with 0 for callers who never hang up. At 180 s of
    // handling, 0.05 is a patience of 3600 s and 8 one of 22.5 s.
    const double r = random.Uniform(0, 1) < 0.25 ? 0 : random.LogUniform(0.05, 8);
    // Stays below 1, the redial share that is refused, as then no lost call would ever give up.
    const double redial = random.Uniform(0, 1) < 0.5 ? 0 : random.Uniform(0, 0.95);
    // The answer time in handling times; the zeros cover the service level of calls answered at
    // once.
    const double tau = random.Uniform(0, 1) < 0.1 ? 0 : random.LogUniform(0.01, 2);
    const double aht = 180;
    const FiniteLinesResult got =
        FiniteLines({load, aht, r == 0 ? 0 : aht / r, redial, agents, lines}, tau * aht);
    const Measures exact = RedialReference(load, r, redial, agents, lines, tau);
    const std::string what = reference::Describe("FiniteLines", load, agents, lines) + " r " +
                             std::to_string(r) + " R " + std::to_string(redial) + " tau " +
                             std::to_string(tau);
    ExpectAgrees(got, exact, aht, what);
    EXPECT_TRUE(Close(got.occupancy, exact.occupancy, what + " occupancy"));
  }
}

// Long queues in overload, whose terms pass the double range and are held
// scaled, and a deep tail carried on to the last line.
TEST(FiniteLines, LongQueuesAgainstTheChainIn50Digits) {
  // At 100 E on 50 agents without patience each waiting place doubles the term, and 2^1500 is past
  // the largest double, near 2^1024. At 30 E on 40 agents each place multiplies it by 0.75, so the
  // last of 1000 places is about 10^-125 of the first.
  struct Case {
    double load, r, redial;
    int agents, lines;
    double tau;
  } cases[] = {
      {100, 0, 0, 50, 1550, 0.05},      {300, 0.01, 0, 100, 3100, 0.1},
      {300, 0.01, 0.5, 100, 3100, 0.1}, {80, 0.5, 0, 100, 2100, 0.2},
      {30, 0, 0, 40, 1040, 0.3},        {400, 2, 0, 250, 900, 0.02},
  };
  for (const Case& c : cases) {
    const double aht = 300;
    const FiniteLinesResult got = FiniteLines(
        {c.load, aht, c.r == 0 ? 0 : aht / c.r, c.redial, c.agents, c.lines}, c.tau * aht);
    const Measures exact = RedialReference(c.load, c.r, c.redial, c.agents, c.lines, c.tau);
    const std::string what = reference::Describe("FiniteLines", c.load, c.agents, c.lines);
    ExpectAgrees(got, exact, aht, what);
  }
}

// Far beyond the double range of the terms: thousands of Erlangs, overload,
// lines by the thousand; every share stays a share.
TEST(FiniteLines, LargeLoadsStayInRange) {
  struct Case {
    double load, patience, redial;
    int agents, lines;
  } cases[] = {
      {2000, 120, 0, 2030, 2100},   {2000, 120, 0.5, 1800, 4000},    {2000, 0, 0, 1500, 30000},
      {2000, 0, 0.9, 2100, 2100},   {1e6, 120, 0, 1000000, 1000500}, {1e6, 0, 0, 999000, 1100000},
      {5000, 1e6, 0, 4000, 400000},
  };
  for (const Case& c : cases) {
    const FiniteLinesResult f =
        FiniteLines({c.load, 240, c.patience, c.redial, c.agents, c.lines}, 20);
    // The bounds have no tolerance, so a share that rounding pushes past 1 fails, and so does a
    // NaN, for which both comparisons are false.
    for (const double share : {f.blocking, f.pWait, f.abandon, f.serviceLevel, f.answered,
                               f.answeredLevel, f.occupancy, f.lostShare}) {
      EXPECT_TRUE(share >= 0 && share <= 1) << share << " at " << c.agents;
    }
    // Each call offered ends in exactly one of three ways: blocked, hung up while waiting, or
    // answered.
    EXPECT_NEAR(f.blocking + f.abandon + f.answered, 1, 1e-12) << c.agents;
    EXPECT_TRUE(std::isfinite(f.meanWait) && std::isfinite(f.asa) && f.linesInUse <= c.lines);
  }
  // Without patience in overload the blocking tends to 1 - N / A.
  EXPECT_NEAR(FiniteLines({2000, 240, 0, 0, 1500, 30000}, 20).blocking, 0.25, 1e-12);
}

TEST(FiniteLines, FewestLines) {
  // The second and third caps lie just above and just below the blocking on 50 lines, so the
  // answer moves from 50 to 51. A loose cap of 0.5 still gives 46, since the lines never go below
  // the agents. In the last row 39 agents carry at most 39 of 40 E or more, which blocks at least
  // 0.025, above the cap of 0.02.
  struct Case {
    double patience, redial;
    int agents;
    double cap;
    int lines;  // -1: none
  } cases[] = {
      {120, 0, 41, 0.01, 50},
      {120, 0, 46, 0.01547, 50},  // blocking 0.0154601166526791 on 50 lines
      {120, 0, 46, 0.01545, 51},
      {120, 0, 46, 0.5, 46},
      {0, 0, 30, 0.2, -1},  // 1 - 30 / 40 = 0.25 at best
      {0, 0.5, 39, 0.02, -1},
  };
  for (const Case& c : cases) {
    // The centre's own line count is left at 0, as it is what the search finds.
    const std::optional<int> lines =
        FewestLines({40, 240, c.patience, c.redial, c.agents, 0}, c.cap);
    EXPECT_EQ(lines.value_or(-1), c.lines) << c.agents << " agents, cap " << c.cap;
  }
  // The fewest lines: one less blocks more than the cap, with redials too.
  struct Group {
    double load;
    int agents;
  } groups[] = {{300, 310}, {300, 250}, {40, 30}, {40, 41}, {2000, 1800}};
  for (const Group& g : groups) {
    for (const double redial : {0.0, 0.3, 0.9}) {
      for (const double patience : {0.0, 60.0, 600.0}) {
        const FiniteLinesCentre centre{g.load, 240, patience, redial, g.agents, 0};
        const std::optional<int> lines = FewestLines(centre, 0.01);
        // Callers who never hang up leave at least 1 - N / A blocked however many lines there are:
        // 0.1 for 1800 agents at 2000 E, far above the cap of 0.01. Redials only add load.
        if (patience == 0 && g.agents < g.load) {
          EXPECT_FALSE(lines.has_value()) << g.load << " on " << g.agents;
          continue;
        }
        // An assertion rather than an expectation, because the value is read from the optional
        // just below.
        ASSERT_TRUE(lines.has_value()) << g.load << " on " << g.agents << ", " << redial;
        FiniteLinesCentre at = centre;
        at.lines = *lines;
        EXPECT_LE(FiniteLinesLosses(at).blocking, 0.01);
        at.lines = *lines - 1;
        // When the answer equals the agents there is no smaller valid centre to compare with.
        if (at.lines >= at.agents) {
          EXPECT_GT(FiniteLinesLosses(at).blocking, 0.01) << g.load << " on " << g.agents;
        }
      }
    }
  }
}

TEST(FiniteLines, RefusesWhatItCannotAnswer) {
  // Each case spoils one value of a valid centre or the answer time, so a throw can be traced to
  // that value. The lines of 45 are one below the 46 agents.
  struct Case {
    FiniteLinesCentre centre;
    double answerTime;
  } cases[] = {
      {{-1, 240, 120, 0, 46, 50}, 20},  {{40, 0, 120, 0, 46, 50}, 20},
      {{40, 240, -1, 0, 46, 50}, 20},   {{40, 240, 120, 1, 46, 50}, 20},
      {{40, 240, 120, 0, 0, 50}, 20},   {{40, 240, 120, 0, 46, 45}, 20},
      {{40, 240, 120, 0, 46, 50}, -1},  {{NAN, 240, 120, 0, 46, 50}, 20},
      {{2e9, 240, 120, 0, 46, 50}, 20},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(FiniteLines(c.centre, c.answerTime), std::invalid_argument);
  }
  // A load of 0 is valid input, not an error: with no calls the shares need fixed values instead
  // of a division by the load, and the service level counts as fully met.
  const FiniteLinesResult idle = FiniteLines({0, 240, 120, 0.5, 3, 5}, 20);
  EXPECT_EQ(idle.serviceLevel, 1);
  EXPECT_EQ(idle.blocking, 0);
  EXPECT_EQ(idle.lostShare, 0);
}

}  // namespace
}  // namespace zx::engine
