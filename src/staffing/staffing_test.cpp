/*
 * Checks sizing, evaluation and refusals of staffing requests against references that are computed
 * another way: Erlang C in 50 digits, a walk up from one agent, ceilings in integers, and fixed
 * values. A sizing test typically asks two things of a count: that it meets the targets, and that
 * one agent fewer does not. Random cases come from generators with fixed seeds, so a failing case
 * number can be run again. Most tests start from the same 40 E example and change a field or two.
 */
#include "staffing/staffing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "staffing/max_load.h"
#include "staffing/queue_models.h"

namespace zx::staffing {
namespace {

using Real = boost::multiprecision::mpfr_float_50;

// Erlang C in 50 digits: B from the exact recurrence at whole counts, from
// A^x e^-A / Gamma(x + 1, A) at real ones.
struct ErlangCOracle {
  // The chance of waiting, the share answered within the given seconds, and the mean wait over all
  // callers in the unit of the handling time.
  Real pWait, serviceLevel, asa;
};

// The share of calls lost on as many servers as agents with no queue. Erlang C is derived from it
// in ErlangCReference. A whole count costs one step per agent, so a million agents are a million
// steps in 50 digits.
Real OracleBlocking(double agents, double load) {
  if (agents == std::floor(agents)) {
    Real b = 1;
    // Starts from B(0) = 1, since no server loses every call. With a load of 1 the steps give 1 /
    // (1 + 1) = 0.5 and then 0.5 / (2 + 0.5) = 0.2.
    for (int n = 1; n <= static_cast<int>(agents); ++n) b = Real(load) * b / (n + Real(load) * b);
    return b;
  }
  const Real a(load);
  const Real x(agents);
  // The two-argument tgamma is the upper incomplete gamma function, which carries the loss formula
  // over to real counts. The power and the exponential are joined in one exponent, so neither huge
  // factor is formed by itself.
  return exp(x * log(a) - a) / boost::math::tgamma(x + 1, a);
}

// Holds only for agents above the load: at equality the mean wait divides by zero, and below it
// the results are no longer probabilities. Callers of this function keep to that range.
ErlangCOracle ErlangCReference(double load, double agents, double ahtSeconds, double seconds) {
  const Real b = OracleBlocking(agents, load);
  const Real n(agents);
  const Real a(load);
  // Turns the blocking share into the chance of waiting. For 40 E on 46 agents B is about 0.0451,
  // and 46 * 0.0451 / (46 - 40 * 0.9549) gives about 0.266.
  const Real c = n * b / (n - a * (1 - b));
  // The wait of those who queue is exponential with rate (n - a) / aht. For 40 E, 46 agents, 240 s
  // and 20 s the exponent is 6 * 20 / 240 = 0.5, so the service level is 1 - 0.2658 * 0.6065 =
  // 0.8388 and the mean wait is 0.2658 * 240 / 6 = 10.63 s.
  return {c, 1 - c * exp(-(n - a) * Real(seconds) / Real(ahtSeconds)),
          c * Real(ahtSeconds) / (n - a)};
}

// The allowance scales with the expected value, so tiny probabilities are held to as many digits
// as large ones. An expected 0 accepts nothing but 0.
void ExpectRelative(double actual, const Real& expected, double tolerance,
                    const std::string& where) {
  const double reference = static_cast<double>(expected);
  EXPECT_LE(std::abs(actual - reference), tolerance * std::abs(reference))
      << where << ": " << actual << " against " << reference;
}

// A valid request of 40 E with one target. Tests that need another form of traffic must reset the
// calls first, because a request with both forms is refused.
StaffingRequest WorkedExample() {
  StaffingRequest request;
  request.calls = 300;
  request.intervalMinutes = 30;
  request.ahtSeconds = 240;
  request.serviceLevel = ServiceLevelTarget{80, 20};
  return request;
}

TEST(Staffing, WorkedExampleUnderErlangC) {
  // 300 calls in 30 min of 240 s are 40 E; 80 % within 20 s needs 46 agents.
  StaffingRequest request = WorkedExample();
  request.shrinkagePercent = 30;
  const StaffingRow row = AgentsNeeded(request);
  EXPECT_EQ(row.load, 40);
  EXPECT_EQ(row.calls, 300);
  EXPECT_EQ(row.agents, 46);
  EXPECT_EQ(row.scheduled, 66);  // 46 / 0.7 = 65.7
  ASSERT_TRUE(row.measures);
  EXPECT_NEAR(*row.measures->serviceLevel, 0.838789806060434, 1e-14);
  EXPECT_NEAR(row.measures->asa, 10.6316270320742, 1e-12);
  EXPECT_NEAR(row.measures->pWait, 0.265790675801855, 1e-14);
  EXPECT_DOUBLE_EQ(row.measures->occupancy, 40.0 / 46);
  // No patience means that nobody hangs up, so the abandonment is absent and not merely 0.
  EXPECT_FALSE(row.measures->abandonment);
  EXPECT_TRUE(row.meetsTargets);
  // One agent fewer misses the target.
  EXPECT_FALSE(EvaluateAgents(request, 45).meetsTargets);
  // The same traffic given in Erlangs.
  request.calls.reset();
  request.erlangs = 40;
  EXPECT_EQ(AgentsNeeded(request).agents, 46);
  // The calls are worked back from the load: 40 * 30 * 60 / 240 = 300.
  EXPECT_EQ(AgentsNeeded(request).calls, 300);
}

TEST(Staffing, ErlangCRowsAgreeWithTheOracle) {
  std::mt19937_64 random(16);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 200; ++i) {
    // Loads are spread evenly on a logarithmic scale from 0.01 to 3000 E, so small centres are
    // tried as often as large ones.
    const double load = std::exp(std::log(0.01) + unit(random) * std::log(3000 / 0.01));
    const double aht = 20 + unit(random) * 900;
    const double seconds = 1 + unit(random) * 120;
    // Begins at the first whole number above the load, which keeps the queue stable and the
    // reference defined. The spare agents grow with the square root of the load: about 99.5 E
    // gives 100 to 140 agents.
    const double agents = std::floor(load) + 1 + std::floor(unit(random) * 4 * std::sqrt(load + 1));
    StaffingRequest request;
    request.erlangs = load;
    request.ahtSeconds = aht;
    // The 50 % is not looked at here. The target is set so that the row measures a service level
    // at the chosen seconds.
    request.serviceLevel = ServiceLevelTarget{50, seconds};
    const StaffingRow row = EvaluateAgents(request, agents);
    const ErlangCOracle oracle = ErlangCReference(load, agents, aht, seconds);
    const std::string where = "load " + std::to_string(load) + " agents " + std::to_string(agents) +
                              " t " + std::to_string(seconds);
    ASSERT_TRUE(row.measures) << where;
    ExpectRelative(row.measures->pWait, oracle.pWait, 1e-12, where + " p_wait");
    ExpectRelative(*row.measures->serviceLevel, oracle.serviceLevel, 1e-12, where + " sl");
    ExpectRelative(row.measures->asa, oracle.asa, 1e-12, where + " asa");
    EXPECT_DOUBLE_EQ(row.measures->occupancy, load / agents) << where;
  }
}

// Whether the oracle's measures meet the targets, or lie within 1e-12
// (relative) of one of them, where a double may fall on either side.
enum class Verdict { kMeets, kFails, kTie };

// Judges a count by the reference alone, without the code under test. It reads the first service
// level, the ASA and the occupancy cap, and assumes Erlang C, so it is of use only for requests
// without a patience or further targets.
Verdict OracleVerdict(const StaffingRequest& request, double agents) {
  const double load = OfferedLoad(request);
  // Returns before the reference is called, whose formulas divide by the agents above the load.
  if (agents <= load) return Verdict::kFails;
  // Without a service level the 0 seconds only fill the argument; the service level that results
  // is not checked below.
  const double seconds = request.serviceLevel ? request.serviceLevel->seconds : 0;
  const ErlangCOracle oracle = ErlangCReference(load, agents, request.ahtSeconds, seconds);
  bool meets = true;
  bool tie = false;
  // Gathers the result over the targets: one miss settles meets, one near equality settles tie.
  // The flag tells whether the target is a floor, as for a service level, or a ceiling, as for the
  // ASA and the occupancy.
  auto check = [&](const Real& measure, double target, bool atLeast) {
    if (abs(measure - target) <= 1e-12 * target) tie = true;
    meets = meets && (atLeast ? measure >= target : measure <= target);
  };
  if (request.serviceLevel) check(oracle.serviceLevel, request.serviceLevel->percent / 100, true);
  if (request.asaSeconds) check(oracle.asa, *request.asaSeconds, false);
  if (request.maxOccupancyPercent) {
    check(Real(load) / agents, *request.maxOccupancyPercent / 100, false);
  }
  // A tie outranks both other verdicts, even when a different target clearly fails, so the callers
  // compare with kFails and kMeets by inequality and let a tie pass.
  if (tie) return Verdict::kTie;
  return meets ? Verdict::kMeets : Verdict::kFails;
}

TEST(Staffing, ErlangCSizingIsTheSmallestCountTheOracleAccepts) {
  std::mt19937_64 random(1616);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 300; ++i) {
    StaffingRequest request;
    request.erlangs = std::exp(std::log(0.05) + unit(random) * std::log(5000 / 0.05));
    request.ahtSeconds = 20 + unit(random) * 900;
    // Every combination of the three targets, at least one.
    const int which = 1 + i % 7;
    if (which & 1)
      request.serviceLevel = ServiceLevelTarget{50 + unit(random) * 49.9, 5 + unit(random) * 60};
    if (which & 2) request.asaSeconds = 1 + unit(random) * 60;
    if (which & 4) request.maxOccupancyPercent = 50 + unit(random) * 50;
    const StaffingRow row = AgentsNeeded(request);
    const std::string where = "case " + std::to_string(i) + " load " +
                              std::to_string(*request.erlangs) + " agents " +
                              std::to_string(row.agents);
    EXPECT_TRUE(row.meetsTargets) << where;
    // Written as inequalities so that a count within 1e-12 of a target is accepted on either side.
    // Together the two lines say that the count suffices and that one fewer does not.
    EXPECT_NE(OracleVerdict(request, row.agents), Verdict::kFails) << where;
    EXPECT_NE(OracleVerdict(request, row.agents - 1), Verdict::kMeets) << where;
  }
}

TEST(Staffing, FractionalAgentsMeetTheBindingTargetExactly) {
  struct Case {
    double erlangs;
    std::optional<ServiceLevelTarget> serviceLevel;
    std::optional<double> asaSeconds;
    std::optional<double> maxOccupancyPercent;
  } cases[] = {
      {40, ServiceLevelTarget{80, 20}, {}, {}},
      {40, {}, 10, {}},
      {40, {}, {}, 85},
      {40, ServiceLevelTarget{80, 20}, 5, 85},  // the ASA binds
      {2.5, ServiceLevelTarget{90, 15}, {}, {}},
      {700.3, ServiceLevelTarget{95, 10}, 3, {}},
  };
  for (const Case& c : cases) {
    StaffingRequest request;
    request.erlangs = c.erlangs;
    request.ahtSeconds = 240;
    request.serviceLevel = c.serviceLevel;
    request.asaSeconds = c.asaSeconds;
    request.maxOccupancyPercent = c.maxOccupancyPercent;
    request.shrinkagePercent = 30;
    // Sized in whole agents first, with the same targets, to bracket the real count: it must lie
    // above whole - 1 and at most at whole, or one of the two searches has missed the minimum.
    const double whole = AgentsNeeded(request).agents;
    request.fractional = true;
    const StaffingRow row = AgentsNeeded(request);
    const std::string where = "load " + std::to_string(c.erlangs);
    EXPECT_GT(row.agents, whole - 1) << where;
    EXPECT_LE(row.agents, whole) << where;
    EXPECT_NE(row.agents, std::floor(row.agents)) << where;
    EXPECT_DOUBLE_EQ(row.scheduled, row.agents / 0.7) << where;
    EXPECT_TRUE(row.meetsTargets) << where;
    // The oracle at the real count: the binding target met to the last digits.
    const double seconds = c.serviceLevel ? c.serviceLevel->seconds : 0;
    const ErlangCOracle oracle = ErlangCReference(c.erlangs, row.agents, 240, seconds);
    // Keeps the smallest relative gap between a measure and its target. At the smallest real count
    // one target is met with equality, so the gap must vanish; a larger value would mean that
    // agents could still be saved. The other targets may be met with room to spare.
    double closest = std::numeric_limits<double>::infinity();
    if (c.serviceLevel) {
      const double target = c.serviceLevel->percent / 100;
      closest = std::min(closest, static_cast<double>(abs(oracle.serviceLevel - target) / target));
      ExpectRelative(*row.measures->serviceLevel, oracle.serviceLevel, 1e-12, where + " sl");
    }
    if (c.asaSeconds) {
      closest =
          std::min(closest, static_cast<double>(abs(oracle.asa - *c.asaSeconds) / *c.asaSeconds));
      ExpectRelative(row.measures->asa, oracle.asa, 1e-12, where + " asa");
    }
    if (c.maxOccupancyPercent) {
      const double target = *c.maxOccupancyPercent / 100;
      closest = std::min(closest, std::abs(c.erlangs / row.agents - target) / target);
    }
    EXPECT_LE(closest, 1e-12) << where;
  }
}

TEST(Staffing, ErlangCOnTooFewAgentsIsUnstable) {
  StaffingRequest request = WorkedExample();
  // No agent, one below the load, and exactly the load. Equality counts as unstable too, since a
  // queue without any spare capacity still grows without end.
  for (const double agents : {0.0, 39.0, 40.0}) {
    const StaffingRow row = EvaluateAgents(request, agents);
    EXPECT_TRUE(row.Unstable()) << agents;
    EXPECT_FALSE(row.meetsTargets) << agents;
    EXPECT_EQ(row.load, 40) << agents;
  }
  EXPECT_FALSE(EvaluateAgents(request, 41).Unstable());
  request.fractional = true;
  EXPECT_TRUE(EvaluateAgents(request, 40).Unstable());
  // With real counts a quarter of an agent above the load is enough for a steady state, so the
  // limit is the load itself and not the next whole number.
  EXPECT_FALSE(EvaluateAgents(request, 40.25).Unstable());
}

TEST(Staffing, EvaluatedCountsMeetTheTargetsFromTheSizedCountOn) {
  StaffingRequest request = WorkedExample();
  request.asaSeconds = 15;
  request.maxOccupancyPercent = 85;  // 40 / 0.85 = 47.06: the occupancy binds
  const double needed = AgentsNeeded(request).agents;
  EXPECT_EQ(needed, 48);
  // Begins at 41, the first stable count for 40 E. The verdict must change once, at 48, and stay
  // true up to 60, which shows that evaluation and sizing agree on the targets.
  for (double agents = 41; agents <= 60; ++agents) {
    EXPECT_EQ(EvaluateAgents(request, agents).meetsTargets, agents >= needed) << agents;
  }
  // Without targets every stable count meets them.
  StaffingRequest bare = WorkedExample();
  bare.serviceLevel.reset();
  EXPECT_TRUE(EvaluateAgents(bare, 41).meetsTargets);
  // There is no time to measure against once the target is gone, so the service level is absent.
  EXPECT_FALSE(EvaluateAgents(bare, 41).measures->serviceLevel);
}

TEST(Staffing, ScheduledAgentsRoundUpExactly) {
  struct Case {
    double agents, shrinkagePercent, scheduled;
  } cases[] = {
      {7, 30, 10},  // 7 / 0.7 is 10.000000000000002 in doubles
      {46, 30, 66}, {46, 0, 46}, {1, 99.5, 200}, {0, 50, 0},
  };
  // The last two cases are edges. One agent at 99.5 % shrinkage is 100 / 0.5 = 200 to schedule,
  // and no agents stay none whatever the shrinkage.
  for (const Case& c : cases) {
    StaffingRequest request = WorkedExample();
    request.shrinkagePercent = c.shrinkagePercent;
    EXPECT_EQ(ScheduledAgents(request, c.agents), c.scheduled) << c.agents;
  }
}

TEST(Staffing, NoCallsNeedNoAgents) {
  StaffingRequest request = WorkedExample();
  request.calls = 0;
  request.asaSeconds = 10;
  // The second round adds a patience to the same request. The row stays the same, but for an
  // abandonment that now exists.
  for (const bool patient : {false, true}) {
    if (patient) request.patienceSeconds = 120;
    const StaffingRow row = AgentsNeeded(request);
    EXPECT_EQ(row.agents, 0);
    EXPECT_EQ(row.scheduled, 0);
    ASSERT_TRUE(row.measures);
    EXPECT_EQ(*row.measures->serviceLevel, 1);
    EXPECT_EQ(row.measures->asa, 0);
    EXPECT_EQ(row.measures->occupancy, 0);
    EXPECT_EQ(row.measures->pWait, 0);
    EXPECT_EQ(row.measures->abandonment.has_value(), patient);
    EXPECT_TRUE(row.meetsTargets);
  }
}

TEST(Staffing, ErlangARowOfTheCheckValues) {
  StaffingRequest request = WorkedExample();
  request.patienceSeconds = 120;
  const StaffingRow row = EvaluateAgents(request, 46);
  ASSERT_TRUE(row.measures && row.measures->abandonment);
  const Abandonment& abandonment = *row.measures->abandonment;
  EXPECT_NEAR(row.measures->pWait, 0.164752300891083, 1e-14);
  EXPECT_NEAR(*row.measures->serviceLevel, 0.937940976370497, 1e-14);
  EXPECT_NEAR(row.measures->asa, 2.25242176722188, 1e-13);
  EXPECT_NEAR(abandonment.abandon, 0.0206422824351459, 1e-15);
  // The abandoned calls are the abandoned share of the 300 offered, about 6.2 calls.
  EXPECT_NEAR(abandonment.abandonedCalls, 300 * 0.0206422824351459, 1e-12);
  EXPECT_NEAR(abandonment.meanWait, 2.47707389221751, 1e-13);
  // The callers who hang up occupy nobody.
  EXPECT_NEAR(row.measures->occupancy, 40 * (1 - 0.0206422824351459) / 46, 1e-15);
}

// The smallest count meeting every target, by walking up from one agent.
int WalkedErlangAAgents(const StaffingRequest& request) {
  // Has no upper limit, so the request must have targets that some count meets. It judges each
  // count with EvaluateAgents, which makes it a check on the search and not on the measures. It
  // never answers 0, so it does not suit a load of 0.
  for (int agents = 1;; ++agents) {
    if (EvaluateAgents(request, agents).meetsTargets) return agents;
  }
}

TEST(Staffing, ErlangASizingIsTheFirstCountOfAWalk) {
  std::mt19937_64 random(4616);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 120; ++i) {
    StaffingRequest request;
    request.erlangs = std::exp(std::log(0.05) + unit(random) * std::log(400 / 0.05));
    request.ahtSeconds = 30 + unit(random) * 600;
    // The patience runs from a twentieth of the handling time to 200 times it. The short end is a
    // queue that empties itself by hanging up, the long end is close to Erlang C.
    request.patienceSeconds =
        request.ahtSeconds * std::exp(std::log(0.05) + unit(random) * std::log(200 / 0.05));
    // Four bits this time, with 8 for the abandonment cap, so the values 1 to 15 cover each
    // combination that has a target. The loads stop at 400 E to keep the walks short.
    const int which = 1 + i % 15;
    if (which & 1)
      request.serviceLevel = ServiceLevelTarget{30 + unit(random) * 69, 5 + unit(random) * 60};
    if (which & 2) request.asaSeconds = 1 + unit(random) * 60;
    if (which & 4) request.maxOccupancyPercent = 50 + unit(random) * 50;
    if (which & 8) request.maxAbandonPercent = 0.5 + unit(random) * 20;
    const StaffingRow row = AgentsNeeded(request);
    EXPECT_EQ(row.agents, WalkedErlangAAgents(request))
        << "case " << i << " load " << *request.erlangs << " patience " << *request.patienceSeconds;
    EXPECT_TRUE(row.meetsTargets) << "case " << i;
  }
}

TEST(Staffing, LargeCentresAreSizedToTheSmallestCount) {
  struct Case {
    double erlangs;
    std::optional<double> patienceSeconds;
    std::optional<double> maxAbandonPercent;
  } cases[] = {
      {2000, 120, 5}, {10000, 120, {}}, {10000, 3600, 1}, {1e5, {}, {}}, {1e6, {}, {}},
  };
  for (const Case& c : cases) {
    StaffingRequest request;
    request.erlangs = c.erlangs;
    request.ahtSeconds = 240;
    request.serviceLevel = ServiceLevelTarget{80, 20};
    request.asaSeconds = 15;
    request.patienceSeconds = c.patienceSeconds;
    // Set only in cases that also have a patience, because an abandonment cap without one is
    // refused.
    request.maxAbandonPercent = c.maxAbandonPercent;
    const StaffingRow row = AgentsNeeded(request);
    const std::string where = "load " + std::to_string(c.erlangs);
    EXPECT_TRUE(row.meetsTargets) << where;
    EXPECT_FALSE(EvaluateAgents(request, row.agents - 1).meetsTargets) << where;
    // The reference knows no hanging up, so only the Erlang C cases can be held against it. The
    // others rely on the two lines above.
    if (!c.patienceSeconds) {
      EXPECT_NE(OracleVerdict(request, row.agents), Verdict::kFails) << where;
      EXPECT_NE(OracleVerdict(request, row.agents - 1), Verdict::kMeets) << where;
    }
  }
}

TEST(Staffing, ErlangAWithImpatientCallersCanNeedFewerAgentsThanErlangs) {
  StaffingRequest request;
  request.erlangs = 100;
  request.ahtSeconds = 300;
  request.patienceSeconds = 30;
  request.maxAbandonPercent = 20;
  const StaffingRow row = AgentsNeeded(request);
  // Callers who hang up take no agent's time. With up to 20 % lost, as little as 80 E may be left
  // to serve, so a count below the offered 100 E can hold a steady queue. Under Erlang C the same
  // count would be unstable.
  EXPECT_LT(row.agents, 100);
  EXPECT_EQ(row.agents, WalkedErlangAAgents(request));
}

// Each case makes one change to a fresh copy of the valid example and expects the exact sentence,
// so rewording a message means changing it here as well. Where a change sets two fields, the extra
// one gets past an earlier check or supplies the conflict that is tested.
TEST(Staffing, RefusesRequestsOutsideTheModels) {
  struct Case {
    const char* what;
    void (*change)(StaffingRequest&);
    const char* message;
  } cases[] = {
      {"80/0",
       [](StaffingRequest& r) {
         r.serviceLevel = ServiceLevelTarget{80, 0};
       },
       "the service level time must be above 0 seconds (PERCENT/SECONDS, as in 80/20)"},
      {"above 100 %",
       [](StaffingRequest& r) {
         r.serviceLevel = ServiceLevelTarget{101, 20};
       },
       "the service level must lie above 0 % and below 100 % (no number of agents answers every "
       "call within a time)"},
      {"100 %",
       [](StaffingRequest& r) {
         r.serviceLevel = ServiceLevelTarget{100, 20};
       },
       "the service level must lie above 0 % and below 100 % (no number of agents answers every "
       "call within a time)"},
      {"0 %",
       [](StaffingRequest& r) {
         r.serviceLevel = ServiceLevelTarget{0, 20};
       },
       "the service level must lie above 0 % and below 100 % (no number of agents answers every "
       "call within a time)"},
      {"patience 0", [](StaffingRequest& r) { r.patienceSeconds = 0; },
       "the patience must be above 0 seconds"},
      {"shrinkage 100", [](StaffingRequest& r) { r.shrinkagePercent = 100; },
       "the shrinkage must be at least 0 % and below 100 %"},
      {"shrinkage -1", [](StaffingRequest& r) { r.shrinkagePercent = -1; },
       "the shrinkage must be at least 0 % and below 100 %"},
      {"aht 0", [](StaffingRequest& r) { r.ahtSeconds = 0; },
       "the handling time must be above 0 seconds"},
      {"aht nan", [](StaffingRequest& r) { r.ahtSeconds = std::nan(""); },
       "the handling time must be above 0 seconds"},
      {"interval 0", [](StaffingRequest& r) { r.intervalMinutes = 0; },
       "the interval must be longer than 0 minutes"},
      {"no traffic", [](StaffingRequest& r) { r.calls.reset(); },
       "give the traffic: the calls of an interval or the offered Erlangs"},
      {"both", [](StaffingRequest& r) { r.erlangs = 40; },
       "give the traffic as calls or as Erlangs, not both"},
      {"negative calls", [](StaffingRequest& r) { r.calls = -1; },
       "the number of calls must be finite and at least 0"},
      {"infinite load",
       [](StaffingRequest& r) {
         r.calls.reset();
         r.erlangs = std::numeric_limits<double>::infinity();
       },
       "the offered load must be a finite number of Erlangs, at least 0"},
      {"asa 0", [](StaffingRequest& r) { r.asaSeconds = 0; },
       "the ASA target must be above 0 seconds"},
      {"occupancy 0", [](StaffingRequest& r) { r.maxOccupancyPercent = 0; },
       "the maximum occupancy must be above 0 % and at most 100 %"},
      {"occupancy 101", [](StaffingRequest& r) { r.maxOccupancyPercent = 101; },
       "the maximum occupancy must be above 0 % and at most 100 %"},
      {"abandon without patience", [](StaffingRequest& r) { r.maxAbandonPercent = 5; },
       "a maximum abandonment needs the callers' patience (without it nobody hangs up)"},
      {"abandon 0",
       [](StaffingRequest& r) {
         // The patience has to be there, or the missing patience would be reported before the 0 %.
         r.patienceSeconds = 120;
         r.maxAbandonPercent = 0;
       },
       "the maximum abandonment must be above 0 % and at most 100 %"},
      {"fractional with patience",
       [](StaffingRequest& r) {
         r.patienceSeconds = 120;
         r.fractional = true;
       },
       "fractional agents are Erlang C only; callers who hang up take whole agents"},
      {"no target", [](StaffingRequest& r) { r.serviceLevel.reset(); },
       "give at least one target: a service level, an ASA, a maximum occupancy, a maximum "
       "abandonment, a maximum share of callers who wait or a maximum blocking"},
      {"lines 0", [](StaffingRequest& r) { r.lines = 0; },
       "the lines must be a whole number, at least 1 and at most 1e9"},
      {"lines 45.5", [](StaffingRequest& r) { r.lines = 45.5; },
       "the lines must be a whole number, at least 1 and at most 1e9"},
      {"blocking 100", [](StaffingRequest& r) { r.maxBlockingPercent = 100; },
       "the maximum blocking must be above 0 % and below 100 %"},
      {"redials 100",
       [](StaffingRequest& r) {
         r.lines = 50;
         r.redialPercent = 100;
       },
       "the share of callers who call again must be at least 0 % and below 100 %"},
      {"redials without lines", [](StaffingRequest& r) { r.redialPercent = 50; },
       "redials are of blocked and abandoned callers on finite lines: give the lines or a "
       "maximum blocking"},
      {"fractional on lines",
       [](StaffingRequest& r) {
         r.lines = 50;
         r.fractional = true;
       },
       "fractional agents are Erlang C only; finite lines take whole agents"},
      {"lines too few",
       [](StaffingRequest& r) {
         // Passes CheckRequest and fails in the sizing. Even with an agent on each of the 45 lines
         // about 5.4 % of 40 E are blocked, far above 1 %, and fewer agents hold the lines longer.
         r.lines = 45;
         r.maxBlockingPercent = 1;
       },
       "no agent count meets every target on 45 lines"},
  };
  for (const Case& c : cases) {
    StaffingRequest request = WorkedExample();
    c.change(request);
    try {
      AgentsNeeded(request);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "no error for " << c.what;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message) << c.what;
    }
  }
}

// The counts are refused for three separate reasons: not whole, not finite or negative, and above
// the bound. Infinity gets the message about finite numbers, while 1e307 is finite and gets the
// one about the bound. The last case shows that the bound also holds with a patience.
TEST(Staffing, RefusesAgentCountsOutsideTheModels) {
  struct Case {
    double agents;
    bool patient;
    const char* message;
  } cases[] = {
      {45.5, false, "the agent count must be a whole number (real counts need fractional agents)"},
      {-1, false, "the agent count must be finite and at least 0"},
      {std::numeric_limits<double>::infinity(), false,
       "the agent count must be finite and at least 0"},
      {1e307, false, "the agent count 1e307 is above the bound of 1e9 agents"},
      {2e9, true, "the agent count 2e9 is above the bound of 1e9 agents"},
  };
  for (const Case& c : cases) {
    StaffingRequest request = WorkedExample();
    if (c.patient) request.patienceSeconds = 120;
    try {
      EvaluateAgents(request, c.agents);
      ADD_FAILURE() << "no error for " << c.agents;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message) << c.agents;
    }
  }
}

TEST(Staffing, AnOccupancyCapMetExactlyInDecimalsIsMet) {
  // 2.1 E at 70 % is 3 agents exactly; in doubles 2.1 / 3 is 0.7000000000000001.
  StaffingRequest request;
  request.erlangs = 2.1;
  request.ahtSeconds = 60;
  request.maxOccupancyPercent = 70;
  EXPECT_EQ(AgentsNeeded(request).agents, 3);
  EXPECT_TRUE(EvaluateAgents(request, 3).meetsTargets);
  // Two agents fall below the 2.1 E offered, so the queue is unstable and fails whatever the cap.
  EXPECT_FALSE(EvaluateAgents(request, 2).meetsTargets);
  // Every load k / 10 up to 200 E against every cap 50..99 %: the count is
  // the ceiling of the exact quotient 10 k / cap, in integers.
  int ties = 0;
  for (int k = 1; k <= 2000; ++k) {
    for (int cap = 50; cap <= 99; ++cap) {
      request.erlangs = k / 10.0;
      request.maxOccupancyPercent = cap;
      // Adding cap - 1 before the integer division rounds up: 21 tenths at 70 % give (210 + 69) /
      // 70 = 3. No double is involved, so whole quotients stay whole.
      const long exact = (10L * k + cap - 1) / cap;
      // The smallest whole number above the load, as Erlang C needs: 2.0 E takes 3 agents, 2.1 E
      // takes 3 too.
      const long stable = k / 10 + 1;
      const double expected = static_cast<double>(std::max(exact, stable));
      const StaffingRow row = AgentsNeeded(request);
      // An assertion and not an expectation, so that a fault ends the test at once and does not
      // print up to 100000 lines.
      ASSERT_EQ(row.agents, expected) << k / 10.0 << " E at " << cap << " %";
      EXPECT_TRUE(row.meetsTargets);
      // Counts the loads whose quotient is whole, the only ones where rounding in doubles could
      // add an agent. The check after the loops makes sure that the sweep really met thousands of
      // them.
      if (10L * k % cap == 0) ++ties;
    }
  }
  EXPECT_GT(ties, 3000);
  // Calls as typed: 300 calls of 168 s in 30 min are 28 E, 40 agents at 70 %.
  StaffingRequest calls;
  calls.calls = 300;
  calls.ahtSeconds = 168;
  calls.maxOccupancyPercent = 70;
  EXPECT_EQ(AgentsNeeded(calls).agents, 40);
  EXPECT_TRUE(EvaluateAgents(calls, 40).meetsTargets);
}

TEST(Staffing, ShrinkageQuotientsWholeInDecimalsAreNotRoundedUp) {
  // 112 / 0.896 = 125 exactly; agents / (1 - k / 1000) for every shrinkage of
  // one decimal, against the ceiling in integers.
  StaffingRequest request = WorkedExample();
  request.shrinkagePercent = 10.4;
  EXPECT_EQ(ScheduledAgents(request, 112), 125);
  for (int agents = 0; agents <= 200; agents += 1) {
    for (int k = 0; k < 1000; k += 1) {
      request.shrinkagePercent = k / 10.0;
      // The ceiling of 1000 * agents / (1000 - k) in integers. For 112 agents and k = 104 it is
      // (112000 + 895) / 896 = 125. The largest k is 999, so the divisor never reaches 0.
      const long whole = (1000L * agents + (1000 - k) - 1) / (1000 - k);
      ASSERT_EQ(ScheduledAgents(request, agents), static_cast<double>(whole))
          << agents << " agents at " << k / 10.0 << " %";
    }
  }
}

TEST(Staffing, SharesNeverPassOne) {
  // A service level within a hair of 1: the part not answered in time keeps
  // its digits.
  StaffingRequest request;
  // These calls are about 18553 E. At such a size the chance of a long wait is tiny, and a service
  // level formed carelessly could round to just above 1.
  request.calls = 106147;
  request.intervalMinutes = 15;
  request.ahtSeconds = 157.31;
  request.serviceLevel = ServiceLevelTarget{88, 226};
  request.asaSeconds = 2.1;
  const StaffingRow row = AgentsNeeded(request);
  EXPECT_LE(*row.measures->serviceLevel, 1);
  EXPECT_LE(row.measures->occupancy, 1);
  std::mt19937_64 random(2424);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 400; ++i) {
    StaffingRequest r;
    r.erlangs = std::exp(std::log(0.1) + unit(random) * std::log(1e5 / 0.1));
    r.ahtSeconds = 30 + unit(random) * 600;
    r.serviceLevel = ServiceLevelTarget{50 + unit(random) * 49, 1 + unit(random) * 600};
    if (i % 2 == 1) r.patienceSeconds = 10 + unit(random) * 600;
    // Between half and two and a half times the load, but at least one agent, so both overloaded
    // and idle centres occur.
    const double agents = std::max(1.0, std::floor(*r.erlangs * (0.5 + 2 * unit(random))));
    const StaffingRow evaluated = EvaluateAgents(r, agents);
    // Overloaded cases without a patience have no measures to test. With a patience, as in the odd
    // cases, overload is still a steady queue.
    if (!evaluated.measures) continue;
    const QueueMeasures& m = *evaluated.measures;
    for (const double share : {*m.serviceLevel, m.occupancy, m.pWait}) {
      EXPECT_GE(share, 0) << i;
      EXPECT_LE(share, 1) << i;
    }
    if (m.abandonment) {
      EXPECT_GE(m.abandonment->abandon, 0) << i;
      EXPECT_LE(m.abandonment->abandon, 1) << i;
    }
  }
}

TEST(Staffing, NoAgentWithAPatienceLetsEveryCallerHangUp) {
  StaffingRequest request = WorkedExample();
  request.patienceSeconds = 60;
  const StaffingRow row = EvaluateAgents(request, 0);
  ASSERT_TRUE(row.measures && row.measures->abandonment);
  EXPECT_EQ(*row.measures->serviceLevel, 0);
  // Everyone waits and nobody is answered. The ASA counts answered callers only and is 0, while
  // the mean wait is the full patience of 60 s.
  EXPECT_EQ(row.measures->pWait, 1);
  EXPECT_EQ(row.measures->occupancy, 0);
  EXPECT_EQ(row.measures->asa, 0);
  EXPECT_EQ(row.measures->abandonment->abandon, 1);
  EXPECT_EQ(row.measures->abandonment->abandonedCalls, 300);
  EXPECT_EQ(row.measures->abandonment->meanWait, 60);
  EXPECT_FALSE(row.meetsTargets);
}

TEST(Staffing, SizingsBeyondTheBoundAreRefusedNotWalked) {
  struct Case {
    double erlangs, aht;
    std::optional<double> asa, occupancyPercent;
    std::optional<double> agents;  // nothing: refused
  } cases[] = {
      {1e9, 240, {}, 2, {}},         // 5e10 agents
      {1e8, 240, {}, 1, {}},         // 1e10 agents
      {1e7, 1e300, 1e-300, {}, {}},  // answered in a bounded number of steps
      {40, 240, 1e-3, {}, {}},
  };
  // A case may end in one of two ways. Either a count within the bound is found, and then it must
  // be the smallest, or the sizing is refused with this one message. The first two need 1e9 / 0.02
  // and 1e8 / 0.01 agents, both above the bound. The third pairs a huge handling time with a tiny
  // ASA, where a search one agent at a time would take far too long.
  for (const Case& c : cases) {
    StaffingRequest request;
    request.erlangs = c.erlangs;
    request.ahtSeconds = c.aht;
    request.asaSeconds = c.asa;
    request.maxOccupancyPercent = c.occupancyPercent;
    try {
      const StaffingRow row = AgentsNeeded(request);
      EXPECT_TRUE(row.meetsTargets) << c.erlangs;
      EXPECT_FALSE(EvaluateAgents(request, row.agents - 1).meetsTargets) << c.erlangs;
      EXPECT_LE(row.agents, 1e9);
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(),
                   "the targets need more than 1e9 agents, the bound of agents and Erlangs")
          << c.erlangs;
    }
  }
}

TEST(Staffing, PercentsBelowOneAreTakenForShares) {
  struct Case {
    double percent;
    const char* message;
  } cases[] = {
      {0.8, "0.8 looks like a share: give 80 for 80 %"},
      {0.85, "0.85 looks like a share: give 85 for 85 %"},
      {1, ""},
      {80, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShareGivenAsPercent(c.percent), c.message) << c.percent;
    StaffingRequest request = WorkedExample();
    request.serviceLevel->percent = c.percent;
    // An empty message means that the percent is taken as it stands. 1 is the edge: it is read as
    // 1 % and accepted, while 0.85 is refused.
    if (*c.message == 0) {
      EXPECT_NO_THROW(CheckRequest(request));
    } else {
      EXPECT_THROW(CheckRequest(request), std::invalid_argument);
    }
  }
}

TEST(Staffing, EveryQueueModelIsARowThatSizesAndMeasures) {
  struct Case {
    std::optional<double> patience;
    const char* name;
    bool hangUp;
    std::optional<double> lines;
    std::optional<double> maxBlockingPercent;
  } cases[] = {
      {{}, "erlang-c", false, {}, {}},
      {120, "erlang-a", true, {}, {}},
      {120, "finite-lines-patience", true, 50, {}},
      {120, "finite-lines-patience", true, {}, 1},
      {{}, "finite-lines", false, 50, {}},
      {{}, "finite-lines", false, {}, 2},
  };
  for (const Case& c : cases) {
    StaffingRequest request = WorkedExample();
    request.patienceSeconds = c.patience;
    request.lines = c.lines;
    request.maxBlockingPercent = c.maxBlockingPercent;
    // The lines, the blocking target and the patience alone choose the model. A blocking target
    // without given lines picks the same model as given lines do.
    const QueueModel& model = QueueModelOf(request);
    EXPECT_EQ(model.name, c.name);
    EXPECT_EQ(model.callersHangUp, c.hangUp);
    const Targets targets = TargetsOf(request);
    // The model's functions are called directly with the load of 40 E that the example's calls
    // amount to. The last check of the loop then compares the answer with AgentsNeeded, which
    // shows that the public function adds nothing to the model's count.
    const double agents = model.agentsNeeded(request, targets, 40);
    const std::optional<QueueMeasures> measures = model.measures(request, targets, 40, agents);
    ASSERT_TRUE(measures) << c.name;
    EXPECT_TRUE(MeetsTargets(*measures, targets, agents)) << c.name;
    EXPECT_EQ(measures->abandonment.has_value(), c.hangUp) << c.name;
    EXPECT_EQ(measures->lines.has_value(), request.OnLines()) << c.name;
    EXPECT_EQ(AgentsNeeded(request).agents, agents) << c.name;
  }
  std::size_t rows = 0;
  for (const QueueModel& model : QueueModels()) {
    EXPECT_FALSE(model.title.empty());
    ++rows;
  }
  // The six cases above name four different models, and the table must hold just these. A new
  // model needs a case there and a new number here.
  EXPECT_EQ(rows, 4U);
}

TEST(Staffing, AMaximumShareOfCallersWhoWait) {
  // The smallest count whose P(wait) is at most the target, against the
  // 50-digit reference, with and without other targets and under Erlang A.
  struct Case {
    double erlangs, maxWaitPercent;
    std::optional<double> patience;
    bool fractional;
  } cases[] = {
      {40, 20, {}, false}, {40, 5, {}, false},   {2000, 10, {}, false}, {0.5, 1, {}, false},
      {40, 20, {}, true},  {40, 20, 120, false}, {500, 3, 60, false},
  };
  for (const Case& c : cases) {
    StaffingRequest request;
    request.erlangs = c.erlangs;
    request.ahtSeconds = 240;
    request.maxWaitPercent = c.maxWaitPercent;
    request.patienceSeconds = c.patience;
    request.fractional = c.fractional;
    const StaffingRow row = AgentsNeeded(request);
    const std::string where = std::to_string(c.erlangs) + " E, " + std::to_string(c.maxWaitPercent);
    EXPECT_TRUE(row.meetsTargets) << where;
    EXPECT_LE(row.measures->pWait, c.maxWaitPercent / 100) << where;
    // The steps below compare with one whole agent fewer and with the reference at whole counts,
    // so a real count stops here after its target has been checked.
    if (c.fractional) continue;
    EXPECT_FALSE(EvaluateAgents(request, row.agents - 1).meetsTargets) << where;
    if (!c.patience) {
      // At 0 seconds only the chance of waiting is of interest, and that does not depend on the
      // time.
      EXPECT_LE(ErlangCReference(c.erlangs, row.agents, 240, 0).pWait, c.maxWaitPercent / 100)
          << where;
      // One agent fewer may be at or below the load, where the reference has no meaning.
      // EvaluateAgents has already reported such a count as failing.
      if (row.agents - 1 > c.erlangs) {
        EXPECT_GT(ErlangCReference(c.erlangs, row.agents - 1, 240, 0).pWait, c.maxWaitPercent / 100)
            << where;
      }
    }
  }
}

TEST(Staffing, TheLargestCallsAStaffTakes) {
  // 46 agents, 240 s, 80/20 in 30 minutes: 40.6168735871062 E, 304 calls.
  StaffingRequest request = WorkedExample();
  // The traffic is what is looked for, so the request goes in without any.
  request.calls.reset();
  const LoadLimit limit = MaxLoad(request, 46);
  EXPECT_NEAR(limit.maxLoad, 40.6168735871062, 1e-12);
  // 40.6168 E are 40.6168 * 1800 / 240 = 304.6 calls, and only whole calls count. The 305th would
  // bring 40.667 E and a service level of 79.66 %, below the target.
  EXPECT_EQ(limit.maxCalls, 304);
  EXPECT_NEAR(*limit.row.measures->serviceLevel, 0.805669930314799, 1e-14);
  request.calls = 305;
  EXPECT_NEAR(*EvaluateAgents(request, 46).measures->serviceLevel, 0.796555191410261, 1e-14);
  // Random cases against the 50-digit reference: the load found meets the
  // target, the next double up does not (within the reference's resolution).
  std::mt19937_64 random(1124);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 60; ++i) {
    StaffingRequest r;
    r.ahtSeconds = 30 + unit(random) * 600;
    r.serviceLevel = ServiceLevelTarget{50 + unit(random) * 45, 5 + unit(random) * 60};
    if (i % 3 == 1) r.asaSeconds = 2 + unit(random) * 30;
    if (i % 3 == 2) r.patienceSeconds = 30 + unit(random) * 300;
    // Staffs from 3 to about 5000 agents, spread on a logarithmic scale.
    const double agents = std::floor(2 + std::exp(unit(random) * std::log(5000.0)));
    const LoadLimit found = MaxLoad(r, agents);
    const std::string where = "case " + std::to_string(i);
    ASSERT_GT(found.maxLoad, 0) << where;
    StaffingRequest at = r;
    at.erlangs = found.maxLoad;
    EXPECT_TRUE(EvaluateAgents(at, agents).meetsTargets) << where;
    // The second argument only gives the direction, so this is the very next double above the
    // load. It points upwards only for a load above 0, which the assertion before it ensures.
    at.erlangs = std::nextafter(found.maxLoad, 2 * found.maxLoad);
    EXPECT_FALSE(EvaluateAgents(at, agents).meetsTargets) << where;
    if (!r.patienceSeconds) {
      const ErlangCOracle oracle =
          ErlangCReference(found.maxLoad, agents, r.ahtSeconds, r.serviceLevel->seconds);
      // The reference works in 50 digits and may see the target missed by the rounding of a
      // double, hence the small allowance.
      EXPECT_GE(oracle.serviceLevel, r.serviceLevel->percent / 100 * (1 - 1e-12)) << where;
    }
    StaffingRequest calls = r;
    // The same limit in whole calls. The request goes back to the one without traffic, since calls
    // and Erlangs together would be refused.
    calls.calls = found.maxCalls;
    EXPECT_TRUE(EvaluateAgents(calls, agents).meetsTargets) << where;
    calls.calls = found.maxCalls + 1;
    EXPECT_FALSE(EvaluateAgents(calls, agents).meetsTargets) << where;
  }
}

TEST(Staffing, ServiceLevelsJoinedMustAllHold) {
  // The count for several service levels is the largest of the counts for
  // each alone, under Erlang C (whole and real) and Erlang A.
  std::mt19937_64 random(924);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 90; ++i) {
    StaffingRequest request;
    request.erlangs = std::exp(std::log(0.5) + unit(random) * std::log(3000 / 0.5));
    request.ahtSeconds = 60 + unit(random) * 400;
    if (i % 3 == 1) request.patienceSeconds = 30 + unit(random) * 300;
    // The remainder of i by 3 picks the model: 0 is Erlang C in whole agents, 1 is Erlang A, 2 is
    // Erlang C in real agents. A patience and fractional agents never meet, as that pair is
    // refused.
    request.fractional = i % 3 == 2;
    const ServiceLevelTarget first{50 + unit(random) * 40, 5 + unit(random) * 30};
    const ServiceLevelTarget second{80 + unit(random) * 19, 30 + unit(random) * 120};
    request.serviceLevel = first;
    const double alone = AgentsNeeded(request).agents;
    request.serviceLevel = second;
    const double secondAlone = AgentsNeeded(request).agents;
    request.serviceLevel = first;
    request.moreServiceLevels = {second};
    const StaffingRow row = AgentsNeeded(request);
    const std::string where = "case " + std::to_string(i);
    // A service level rises with the agents, so once a count reaches the harder target it also
    // holds the easier one. The joint count is thus the larger of the two and must equal it
    // exactly, for real counts too.
    EXPECT_EQ(row.agents, std::max(alone, secondAlone)) << where;
    ASSERT_EQ(row.measures->moreServiceLevels.size(), 1U) << where;
    EXPECT_GE(*row.measures->serviceLevel, first.percent / 100) << where;
    EXPECT_GE(row.measures->moreServiceLevels[0], second.percent / 100) << where;
    if (!request.patienceSeconds && !request.fractional) {
      const ErlangCOracle oracle =
          ErlangCReference(*request.erlangs, row.agents, request.ahtSeconds, second.seconds);
      ExpectRelative(row.measures->moreServiceLevels[0], oracle.serviceLevel, 1e-12, where);
    }
  }
}

TEST(Staffing, ServiceLevelBasesUnderErlangA) {
  struct Case {
    ServiceLevelBasis basis;
    double serviceLevel;  // of 46 agents, MODELS.md
  } cases[] = {
      {ServiceLevelBasis::kOffered, 0.937940976370497},
      {ServiceLevelBasis::kAnswered, 0.957710302934725},
      {ServiceLevelBasis::kExcludingShortAbandons, 0.953198608430527},
      {ServiceLevelBasis::kShortAbandonsMet, 0.953947747598533},
  };
  // The expected values follow from one another. With 2.064 % abandoning, the answered basis is
  // 0.93794 / 0.97936 = 0.95771. With 1.601 % hanging up within 20 s, leaving them out gives
  // 0.93794 / 0.98399 = 0.95320, and counting them as met gives 0.93794 + 0.01601 = 0.95395.
  for (const Case& c : cases) {
    StaffingRequest request = WorkedExample();
    request.patienceSeconds = 120;
    request.basis = c.basis;
    const StaffingRow row = EvaluateAgents(request, 46);
    EXPECT_NEAR(*row.measures->serviceLevel, c.serviceLevel, 1e-14);
    EXPECT_NEAR(*row.measures->abandonment->abandonedWithin, 0.0160067712280363, 1e-15);
    // Sizing on the basis: the count meets it, one fewer does not.
    request.serviceLevel = ServiceLevelTarget{95, 20};
    const StaffingRow sized = AgentsNeeded(request);
    EXPECT_TRUE(sized.meetsTargets);
    EXPECT_FALSE(EvaluateAgents(request, sized.agents - 1).meetsTargets);
    EXPECT_EQ(sized.agents, WalkedErlangAAgents(request));
    // Without a patience every basis is Erlang C's.
    request.patienceSeconds.reset();
    // With nobody hanging up the four bases count the same callers, so 95 % within 20 s takes 50
    // agents in each round.
    EXPECT_EQ(AgentsNeeded(request).agents, 50);
  }
  // A short-abandon time of its own.
  StaffingRequest request = WorkedExample();
  request.patienceSeconds = 120;
  request.shortAbandonSeconds = 5;
  request.basis = ServiceLevelBasis::kShortAbandonsMet;
  const StaffingRow row = EvaluateAgents(request, 46);
  // Fewer callers have hung up after 5 s than after the 20 s of the service level, which was the
  // limit used above. The service level still counts answers within 20 s and only adds the smaller
  // share.
  EXPECT_LT(*row.measures->abandonment->abandonedWithin, 0.0160067712280363);
  EXPECT_NEAR(*row.measures->serviceLevel,
              0.937940976370497 + *row.measures->abandonment->abandonedWithin, 1e-14);
  // No agent: those who hang up within S are those whose patience ends by then.
  EXPECT_NEAR(*EvaluateAgents(request, 0).measures->abandonment->abandonedWithin,
              -std::expm1(-5.0 / 120), 1e-16);
}

TEST(Staffing, ErlangASizesVeryLargePatientQueues) {
  // 1e8 E with an hour's patience: the probes below the load hold millions
  // waiting, which fail the service level; the search moves up past them.
  StaffingRequest request;
  request.erlangs = 1e8;
  request.ahtSeconds = 240;
  request.patienceSeconds = 3600;
  request.serviceLevel = ServiceLevelTarget{80, 20};
  const StaffingRow row = AgentsNeeded(request);
  EXPECT_TRUE(row.meetsTargets);
  EXPECT_GE(*row.measures->serviceLevel, 0.8);
  // One agent is a hundred-millionth of this staff, yet the verdict must still change between two
  // neighbouring counts.
  EXPECT_FALSE(EvaluateAgents(request, row.agents - 1).meetsTargets);
}

}  // namespace
}  // namespace zx::staffing
