// The service-level chart against the queue's exact formulas: Erlang C's
// service level and ASA in 50 digits, Erlang A's check values, the first
// count meeting the target the smallest one that does, and the refusals.

#include "charts/service_level_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/test_reference.h"
#include "text/number_text.h"

namespace zx::charts {
namespace {

namespace ref = engine::reference;
using ref::Real;

// Erlang C: SL = 1 - C e^{-(N - A) T / AHT}, ASA = C AHT / (N - A).
Real ServiceLevel(double agents, double load, double seconds, double aht) {
  // Both operands become Real before they are subtracted or divided, so no rounding to double
  // enters the reference value. With 46 agents, load 40, 20 s and AHT 240 s the exponent is -(6 *
  // 20 / 240) = -0.5. The formula holds only for more agents than the load.
  return 1 -
         ref::ErlangC(agents, load) * exp(-(Real(agents) - Real(load)) * Real(seconds) / Real(aht));
}
Real Asa(double agents, double load, double aht) {
  // The divisor is the spare capacity, so the caller must pass more agents than the load; at 40
  // agents and load 40 it would be zero. At 46 agents the wait is C * 240 / 6, about 10.63 s.
  return ref::ErlangC(agents, load) * Real(aht) / (Real(agents) - Real(load));
}

// The valid request that the tests start from and then alter in their own copy. Its load is 300
// calls * 240 s / 1800 s = 40 Erlangs, and the range 30 to 70 lies on both sides of it, so a chart
// without patience has unstable and stable counts.
ServiceLevelRequest Planner() {
  ServiceLevelRequest request;
  request.calls = {300};
  request.intervalMinutes = {30};
  request.ahtSeconds = {240};
  request.serviceLevels = {{80, 20}};
  request.from = 30;
  request.to = 70;
  return request;
}

TEST(ServiceLevelRequestTest, ErlangCPointsAndTheFirstCountMeetingTheTarget) {
  const plot::ServiceLevelChart chart = BuildServiceLevelChart(Planner());
  ASSERT_EQ(chart.cases.size(), 1U);
  EXPECT_EQ(chart.model, "Erlang C, 300 calls in 30 min, AHT 240 s");
  // No list holds several values, so there is a single case and no column is needed to tell cases
  // apart.
  EXPECT_EQ(chart.keyColumn, "");
  const plot::StaffingCurve& curve = chart.cases[0];
  // Both ends of the range are drawn: 70 - 30 + 1 = 41 counts.
  ASSERT_EQ(curve.points.size(), 41U);
  const double load = 40;
  for (const plot::StaffingPoint& p : curve.points) {
    // Counts 30 to 40 do not exceed the load, so without patience the queue grows without bound
    // and both values must be NaN. The loop must skip them before the reference formulas, because
    // Asa divides by zero at exactly 40.
    if (p.agents <= load) {
      EXPECT_TRUE(std::isnan(p.serviceLevel) && std::isnan(p.asa)) << p.agents;  // unstable
      continue;
    }
    EXPECT_TRUE(ref::Close(p.serviceLevel, ServiceLevel(p.agents, load, 20, 240), "service level"));
    EXPECT_TRUE(ref::Close(p.asa, Asa(p.agents, load, 240), "asa"));
  }
  // The worked example: 46 agents answer 83.9 % within 20 s, ASA 10.6 s.
  ASSERT_TRUE(curve.firstMeeting);
  EXPECT_EQ(curve.firstMeeting->agents, 46);
  EXPECT_NEAR(curve.firstMeeting->serviceLevel, 0.838789806060434, 1e-13);
  EXPECT_NEAR(curve.firstMeeting->asa, 10.6316270320742, 1e-11);
  // Erlang C's service level rises with the agents, so one failing count just below 46 is enough
  // to show that 46 is the smallest that meets 80 %.
  EXPECT_LT(ServiceLevel(45, load, 20, 240), Real(0.8));
  // The ASA axis shows the counts that answer a tenth of the calls or more
  // (41 agents, ASA 197 s), not the unbounded wait just above the load, in
  // the five steps of the service level's grid.
  EXPECT_EQ(chart.asaTop, 250);
}

// Patience turns the same traffic into Erlang A. Callers who give up keep the queue bounded, so
// even the counts at or below the load of 40 have values, and 46 agents reach 93.8 % where Erlang
// C gives 83.9 %.
TEST(ServiceLevelRequestTest, ErlangAPointsMatchTheCheckValues) {
  ServiceLevelRequest request = Planner();
  request.patienceSeconds = {120};
  const plot::ServiceLevelChart chart = BuildServiceLevelChart(request);
  EXPECT_EQ(chart.model, "Erlang A, 300 calls in 30 min, AHT 240 s, patience 120 s");
  const plot::StaffingCurve& curve = chart.cases[0];
  // Records that the point for 46 agents was met in the loop; without it a curve lacking that
  // count would pass with its values never compared.
  bool seen = false;
  for (const plot::StaffingPoint& p : curve.points) {
    EXPECT_TRUE(std::isfinite(p.serviceLevel)) << p.agents;  // stable at any count
    if (p.agents == 46) {
      EXPECT_NEAR(p.serviceLevel, 0.937940976370497, 1e-12);
      EXPECT_NEAR(p.asa, 2.25242176722188, 1e-11);
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
  ASSERT_TRUE(curve.firstMeeting);
  EXPECT_GE(curve.firstMeeting->serviceLevel, 0.8);
  // Together with the check above, this shows that the first meeting count is the smallest on the
  // curve: it reaches 80 % and each drawn count below it stays under.
  for (const plot::StaffingPoint& p : curve.points) {
    if (p.agents < curve.firstMeeting->agents) {
      EXPECT_LT(p.serviceLevel, 0.8) << p.agents;
    }
  }
}

// The targets that decide the count, against Erlang C in 50 digits: the
// count below the first meeting every target fails them, and only them.
TEST(ServiceLevelRequestTest, SaysWhichTargetsDecideTheCount) {
  // Has to agree with the traffic in Planner, since the reference formulas take this load while
  // the chart derives its own from the calls and the AHT.
  constexpr double kLoad = 40;  // 300 calls of 240 s in 30 min
  struct Case {
    const char* what;
    std::vector<staffing::ServiceLevelTarget> sl;
    // An empty list here or in occupancy means that the target is not asked for. The ASA is in
    // seconds, the occupancy in percent.
    std::vector<double> asa;
    std::vector<double> occupancy;
    // The first count meeting all the targets of the case. For an occupancy of at most 85 % it is
    // 48, since 40 / 47 = 0.851 is still too high and 40 / 48 = 0.833 is not.
    double agents;
    plot::BindingTargets binding;
    const char* line;  // the label of the line drawn for the deciding target
  } cases[] = {
      {"service level",
       {{80, 20}},
       {},
       {},
       46,
       {true, false, false, false},
       "target 80 % in 20 s (binding)"},
      {"asa",
       {{50, 20}},
       {5},
       {},
       48,
       {false, true, false, false},
       "ASA \xE2\x89\xA4 5 s (binding)"},
      {"asa met",
       {{80, 20}},
       {20},
       {},
       46,
       {true, false, false, false},
       "target 80 % in 20 s (binding)"},
      {"occupancy",
       {{80, 20}},
       {},
       {85},
       48,
       {false, false, true, false},
       "occupancy \xE2\x89\xA4 85 % (binding)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServiceLevelRequest request = Planner();
    request.serviceLevels = c.sl;
    request.asaSeconds = c.asa;
    request.maxOccupancyPercent = c.occupancy;
    const plot::ServiceLevelChart chart = BuildServiceLevelChart(request);
    const plot::StaffingCurve& curve = chart.cases.at(0);
    ASSERT_TRUE(curve.firstMeeting);
    const double n = curve.firstMeeting->agents;
    EXPECT_EQ(n, c.agents);
    // Gives one verdict each for service level, ASA and occupancy, in that order. A target
    // switched off by its flag counts as met, and the short circuit then also keeps the empty list
    // from being indexed. The comparisons are made in Real, so a value close to its target is not
    // decided by double rounding.
    const auto meets = [&](double agents, bool sl, bool asa, bool occupancy) {
      return std::vector<bool>{
          !sl || ServiceLevel(agents, kLoad, c.sl[0].seconds, 240) >= Real(c.sl[0].percent / 100),
          !asa || Asa(agents, kLoad, 240) <= Real(c.asa[0]),
          !occupancy || Real(kLoad) / Real(agents) <= Real(c.occupancy[0] / 100)};
    };
    EXPECT_EQ(meets(n, true, !c.asa.empty(), !c.occupancy.empty()),
              (std::vector<bool>{true, true, true}));
    // One agent fewer: whichever verdict turns false here names a target that decides the count.
    // The lowest count expected in the table is 46, so n - 1 is at least 45 and stays above the
    // load, as the formulas need.
    const std::vector<bool> below = meets(n - 1, true, !c.asa.empty(), !c.occupancy.empty());
    // The chart's flags are compared first with the verdicts of the reference formulas and then
    // with the table, so a wrong entry in the table shows up as well.
    EXPECT_EQ(curve.binding.serviceLevel, !below[0]);
    EXPECT_EQ(curve.binding.asa, !below[1]);
    EXPECT_EQ(curve.binding.occupancy, !below[2]);
    EXPECT_EQ(curve.binding.serviceLevel, c.binding.serviceLevel);
    EXPECT_EQ(curve.binding.asa, c.binding.asa);
    EXPECT_EQ(curve.binding.occupancy, c.binding.occupancy);
    const plot::Figure figure = plot::ServiceLevelFigure(chart);
    EXPECT_TRUE(std::any_of(figure.lines.begin(), figure.lines.end(),
                            [&](const plot::FigureLine& l) { return l.label == c.line; }))
        << c.line;
    // The search above only proves that the expected label is present; the count proves that no
    // second line is marked. Each case in the table has exactly one deciding target.
    const std::size_t bindingLines = std::count_if(
        figure.lines.begin(), figure.lines.end(),
        [](const plot::FigureLine& l) { return l.label.find("(binding)") != std::string::npos; });
    EXPECT_EQ(bindingLines, 1U);
    // The ASA target lies on the ASA axis, inside it; the occupancy in percent
    // on the left, drawn as a curve of its own.
    for (const plot::FigureLine& line : figure.lines) {
      // The two sides have different units: lines on the right are seconds, bounded by the top of
      // the ASA axis, while the others are fractions bounded by 1, although their labels speak of
      // percent.
      EXPECT_LE(line.y, line.side == plot::Side::kRight ? chart.asaTop : 1) << line.label;
    }
    // The occupancy curve must be there when its target is given and absent when it is not, hence
    // the comparison of two truths instead of a plain expectation.
    EXPECT_EQ(std::any_of(figure.curves.begin(), figure.curves.end(),
                          [](const plot::FigureCurve& f) { return f.yColumn == "occupancy"; }),
              !c.occupancy.empty());
  }
}

// On finite lines the blocking is drawn on the left axis with its cap, and
// the points are those of the check values (46 agents on 50 lines).
TEST(ServiceLevelRequestTest, FiniteLinesDrawTheBlockingWithItsCap) {
  struct Case {
    const char* what;
    std::vector<double> patience;
    // Left empty, the number of lines follows from the blocking cap; with a value, the lines are
    // fixed and the blocking varies with the agents.
    std::vector<double> lines;
    std::vector<staffing::ServiceLevelTarget> sl;
    // In percent, as the request takes it. The points and the drawn line hold fractions, so the
    // checks below divide by 100.
    double maxBlockingPercent;
    const char* model;
    double agents;  // the first count meeting every target
    bool blockingBinds;
  } cases[] = {
      {"sized lines",
       {120},
       {},
       {{80, 20}},
       1,
       "M/M/N/K+M, 300 calls in 30 min, AHT 240 s, patience 120 s, blocked \u2264 1 %",
       41,
       false},
      {"fixed lines, blocking falls with the agents",
       {},
       {50},
       {{50, 20}},
       2,
       "M/M/N/K, 300 calls in 30 min, AHT 240 s, 50 lines, blocked \u2264 2 %",
       48,  // blocking 0.0198 (47: 0.0211)
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServiceLevelRequest request = Planner();
    request.from = 30;
    // Equal to the 50 lines of the second case, so its range reaches the line count without
    // passing it.
    request.to = 50;
    request.patienceSeconds = c.patience;
    request.lines = c.lines;
    request.serviceLevels = c.sl;
    request.maxBlockingPercent = {c.maxBlockingPercent};
    const plot::ServiceLevelChart chart = BuildServiceLevelChart(request);
    EXPECT_EQ(chart.model, c.model);
    const plot::StaffingCurve& curve = chart.cases.at(0);
    EXPECT_TRUE(curve.onLines);
    ASSERT_TRUE(curve.firstMeeting);
    EXPECT_EQ(curve.firstMeeting->agents, c.agents);
    EXPECT_EQ(curve.binding.blocking, c.blockingBinds);
    for (const plot::StaffingPoint& p : curve.points) {
      // NaN fails both comparisons, so this also shows that each count has a blocking value,
      // including those at or below the load of 40, where a queue without a limit would be
      // unstable.
      EXPECT_TRUE(p.blocking >= 0 && p.blocking <= 1) << p.agents;
      // Where the cap decides, one agent fewer must break it: 47 agents block 0.0211, above 0.02,
      // and 48 block 0.0198. In the case where the cap does not decide, nothing is claimed about
      // the count below.
      if (p.agents == c.agents - 1 && c.blockingBinds) {
        EXPECT_GT(p.blocking, c.maxBlockingPercent / 100);
      }
    }
    const plot::Figure figure = plot::ServiceLevelFigure(chart);
    EXPECT_TRUE(std::any_of(figure.curves.begin(), figure.curves.end(),
                            [](const plot::FigureCurve& f) { return f.yColumn == "blocking"; }));
    const std::string cap = "blocked \u2264 " + RoundTripText(c.maxBlockingPercent) + " %" +
                            (c.blockingBinds ? " (binding)" : "");
    EXPECT_TRUE(std::any_of(figure.lines.begin(), figure.lines.end(),
                            [&](const plot::FigureLine& l) {
                              // The label has to match in full, so a cap wrongly marked or left
                              // unmarked as binding is not found. The height is compared exactly:
                              // 2 % must lie at 2.0 / 100 on the left axis.
                              return l.label == cap && l.side == plot::Side::kLeft &&
                                     l.y == c.maxBlockingPercent / 100;
                            }))
        << cap;
  }
  // The check values: 46 agents on 50 lines, patience 120 s.
  ServiceLevelRequest request = Planner();
  request.patienceSeconds = {120};
  // The range is Planner's 30 to 70 again, which runs past the 50 lines; the checks on the last
  // point and the note depend on that.
  request.lines = {50};
  const plot::ServiceLevelChart chart = BuildServiceLevelChart(request);
  const auto at46 = std::find_if(chart.cases[0].points.begin(), chart.cases[0].points.end(),
                                 [](const plot::StaffingPoint& p) { return p.agents == 46; });
  // Ends the test here if there is no point for 46 agents, before the end iterator would be
  // dereferenced.
  ASSERT_NE(at46, chart.cases[0].points.end());
  EXPECT_NEAR(at46->serviceLevel, 0.958458095585656, 1e-14);
  EXPECT_NEAR(at46->asa, 1.21377489078075, 1e-12);
  EXPECT_NEAR(at46->blocking, 0.0154601166526791, 1e-15);
  // No more agents than lines: the points stop at 50, and the chart says so.
  EXPECT_EQ(chart.cases[0].points.back().agents, 50);
  const plot::Figure figure = plot::ServiceLevelFigure(chart);
  EXPECT_NE(std::find(figure.notes.begin(), figure.notes.end(), "at most 50 agents on 50 lines"),
            figure.notes.end());
  for (const std::string& note : figure.notes) {
    // The counts from 51 up are missing because of the lines, and no note may put it down to an
    // unstable queue.
    EXPECT_EQ(note.find("unstable"), std::string::npos) << note;
  }
}

TEST(ServiceLevelRequestTest, TheListedOptionMakesTheCases) {
  struct Case {
    const char* what;
    ServiceLevelRequest request;
    const char* keyColumn;
    // The values expected in the key column, one for each case and in the order of the list; their
    // number is also the number of cases.
    std::vector<double> keys;
    std::vector<std::string> names;
  };
  ServiceLevelRequest calls = Planner();
  calls.calls = {300, 330};
  // Only the seconds differ between the two targets, so the seconds are the key; in the next
  // request only the percent differs, and it takes that role.
  ServiceLevelRequest seconds = Planner();
  seconds.serviceLevels = {{80, 20}, {80, 30}};
  ServiceLevelRequest percents = Planner();
  percents.serviceLevels = {{80, 20}, {90, 20}};
  // Percent and seconds both change, so neither alone describes a case, and the key is the running
  // number of the case, starting at 1.
  ServiceLevelRequest both = Planner();
  both.serviceLevels = {{80, 20}, {90, 30}};
  ServiceLevelRequest patience = Planner();
  patience.patienceSeconds = {60, 120, 300};
  const Case cases[] = {
      {"calls", calls, "calls", {300, 330}, {"300 calls", "330 calls"}},
      {"sl seconds", seconds, "sl_seconds", {20, 30}, {"80 % in 20 s", "80 % in 30 s"}},
      {"sl percents", percents, "sl_percent", {80, 90}, {"80 % in 20 s", "90 % in 20 s"}},
      {"sl both", both, "sl_case", {1, 2}, {"80 % in 20 s", "90 % in 30 s"}},
      {"patience",
       patience,
       "patience",
       {60, 120, 300},
       {"patience 60 s", "patience 120 s", "patience 300 s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plot::ServiceLevelChart chart = BuildServiceLevelChart(c.request);
    EXPECT_EQ(chart.keyColumn, c.keyColumn);
    // Stops before the loop indexes the cases by the number of expected keys.
    ASSERT_EQ(chart.cases.size(), c.keys.size());
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(chart.cases[i].key, c.keys[i]);
      EXPECT_EQ(chart.cases[i].name, c.names[i]);
    }
  }
}

// Each request departs from the valid Planner only in what its case is about, so the refusal can
// be put down to that change.
TEST(ServiceLevelRequestTest, WhatCannotBeDrawnIsRefused) {
  struct Case {
    const char* what;
    ServiceLevelRequest request;
    const char* message;
  };
  ServiceLevelRequest five = Planner();
  five.calls = {100, 200, 300, 400, 500};
  // Two values are allowed in either list on its own; the refusal comes from both listing several
  // at once.
  ServiceLevelRequest two = Planner();
  two.calls = {100, 200};
  two.ahtSeconds = {200, 240};
  // The highest count equals the load of 40 Erlangs. Stability needs more agents than the load, so
  // no count from 1 to 40 can be drawn.
  ServiceLevelRequest unstable = Planner();
  unstable.from = 1;
  unstable.to = 40;
  ServiceLevelRequest backwards = Planner();
  backwards.from = 70;
  backwards.to = 30;
  ServiceLevelRequest noTraffic = Planner();
  noTraffic.calls = {};
  ServiceLevelRequest noTarget = Planner();
  noTarget.serviceLevels = {};
  ServiceLevelRequest zeroSeconds = Planner();
  zeroSeconds.serviceLevels = {{80, 0}};
  // An explicit 0 differs from an empty list: empty means callers who wait without limit, 0 is
  // refused.
  ServiceLevelRequest noPatience = Planner();
  noPatience.patienceSeconds = {0};
  const Case cases[] = {
      {"five cases", five, "--calls gives 5 values: this chart draws at most 4"},
      {"two lists", two, "--calls and --aht both list several values"},
      {"unstable everywhere", unstable, "the queue is unstable at every agent count"},
      {"backwards", backwards, "--agents 70:30 runs backwards"},
      {"no traffic", noTraffic, "give the traffic"},
      {"no target", noTarget, "--sl PERCENT/SECONDS"},
      {"no seconds", zeroSeconds, "the service level time must be above 0 seconds"},
      {"patience 0", noPatience, "the patience must be above 0 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      (void)ServiceLevelFigureOf(c.request);
      // Reached only when nothing was thrown; without it an accepted request would pass unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // The expected text is a fragment, so the wording around it may change. An exception of
      // another type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zx::charts
