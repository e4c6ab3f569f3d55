#include "engine/finite_lines_sizing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zx::engine {
namespace {

FiniteLinesTargets EightyTwenty(std::optional<double> maxBlocking) {
  FiniteLinesTargets targets;
  targets.serviceLevel = 0.8;
  targets.answerTime = 20;
  targets.maxBlocking = maxBlocking;
  return targets;
}

// 300 calls in 30 minutes (40 E), 240 s handling.
TEST(FiniteLinesSizing, AgentsAndLinesTogether) {
  const FiniteLinesSizing s = SizeFiniteLines({40, 240, 120, 0, 0, 0}, EightyTwenty(0.01));
  EXPECT_EQ(s.agents, 41);
  EXPECT_EQ(s.lines, 50);
  EXPECT_NEAR(s.result.blocking, 0.00829248966924906, 1e-15);
  EXPECT_NEAR(s.result.serviceLevel, 0.818415122148955, 1e-14);
}

// Every answer is the first count of a full scan that meets every target,
// with its fewest lines: nothing below it does.
TEST(FiniteLinesSizing, TheFewestAgentsOfAFullScan) {
  struct Case {
    double load, patience, redial;
    int lines;
    std::optional<double> maxBlocking, maxAbandon, maxAsa;
  } cases[] = {
      {40, 120, 0, 0, 0.01, std::nullopt, std::nullopt},
      {40, 120, 0.5, 0, 0.01, std::nullopt, std::nullopt},
      {40, 0, 0, 0, 0.02, std::nullopt, std::nullopt},
      {40, 120, 0, 50, std::nullopt, std::nullopt, std::nullopt},
      {40, 120, 0, 50, 0.01, std::nullopt, std::nullopt},
      {40, 120, 0, 0, 0.01, 0.02, 15.0},
      {100, 60, 0.3, 0, 0.005, std::nullopt, 10.0},
      {10, 600, 0, 14, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    FiniteLinesTargets targets = EightyTwenty(c.maxBlocking);
    targets.maxAbandon = c.maxAbandon;
    targets.maxAsa = c.maxAsa;
    const FiniteLinesCentre centre{c.load, 240, c.patience, c.redial, 0, c.lines};
    const FiniteLinesSizing s = SizeFiniteLines(centre, targets);
    EXPECT_TRUE(MeetsTargets(s.result, targets));
    for (int agents = 1; agents < s.agents; ++agents) {
      FiniteLinesCentre at = centre;
      at.agents = agents;
      if (c.lines == 0) {
        const std::optional<int> lines = FewestLines(at, *c.maxBlocking);
        if (!lines) continue;
        at.lines = *lines;
      }
      EXPECT_FALSE(MeetsTargets(FiniteLines(at, 20), targets))
          << agents << " agents already meet every target at " << c.load << " E";
    }
  }
}

// Excluding the short abandons counts more as met than over every attempt,
// counting them as met or over the answered attempts more still: the agents
// do not rise from one to the next, and one fewer misses.
TEST(FiniteLinesSizing, ServiceLevelBases) {
  auto size = [](ServiceLevelBasis basis) {
    FiniteLinesTargets targets = EightyTwenty(0.01);
    targets.basis = basis;
    const FiniteLinesSizing s = SizeFiniteLines({40, 240, 120, 0, 0, 0}, targets);
    FiniteLinesCentre fewer{40, 240, 120, 0, s.agents - 1, 0};
    if (const std::optional<int> lines = FewestLines(fewer, 0.01)) {
      fewer.lines = *lines;
      EXPECT_FALSE(MeetsTargets(FiniteLines(fewer, 20), targets)) << static_cast<int>(basis);
    }
    return s.agents;
  };
  const int offered = size(ServiceLevelBasis::kOffered);
  const int excluding = size(ServiceLevelBasis::kExcludingShortAbandons);
  EXPECT_EQ(offered, 41);
  EXPECT_LE(excluding, offered);
  EXPECT_LE(size(ServiceLevelBasis::kShortAbandonsMet), excluding);
  EXPECT_LE(size(ServiceLevelBasis::kAnswered), excluding);
}

TEST(FiniteLinesSizing, SaysWhenNoAgentCountMeetsEveryTarget) {
  // On 50 lines the blocking rises with the agents past 0.5 % before the
  // service level is met.
  try {
    SizeFiniteLines({40, 240, 120, 0, 0, 50}, EightyTwenty(0.005));
    FAIL() << "sized";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "no agent count meets every target on 50 lines");
  }
}

TEST(FiniteLinesSizing, RefusesWhatItCannotSize) {
  FiniteLinesTargets none;
  FiniteLinesTargets badLevel = EightyTwenty(0.01);
  badLevel.serviceLevel = 1;
  FiniteLinesTargets badBlocking = EightyTwenty(0);
  struct Case {
    FiniteLinesCentre centre;
    FiniteLinesTargets targets;
  } cases[] = {
      {{40, 240, 120, 0, 0, 0}, none},
      {{40, 240, 120, 0, 0, 0}, EightyTwenty(std::nullopt)},  // neither lines nor a cap
      {{40, 240, 120, 0, 0, 0}, badLevel},
      {{40, 240, 120, 0, 0, 0}, badBlocking},
      {{0, 240, 120, 0, 0, 0}, EightyTwenty(0.01)},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(SizeFiniteLines(c.centre, c.targets), std::invalid_argument);
  }
}

}  // namespace
}  // namespace zx::engine
