/*
 * Feeds rows to DayTotal and compares the day's figures with sums worked out beside them. Most
 * rows are built by hand from the two helpers, so the weights are plain to see; the last test
 * takes its rows from the real sizing instead.
 */
#include "staffing/day_total.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "staffing/staffing.h"

namespace zx::staffing {
namespace {

// Leaves the row's agents unset, so these rows say nothing about occupancy or peak agents. Empty
// measures stand for an unstable interval.
StaffingRow Row(double calls, double intervalMinutes, double scheduled,
                std::optional<QueueMeasures> measures) {
  StaffingRow row;
  row.calls = calls;
  row.intervalMinutes = intervalMinutes;
  row.scheduled = scheduled;
  row.measures = std::move(measures);
  return row;
}

// Without abandonedCalls the abandonment stays empty, and Add then counts every offered call as
// answered.
QueueMeasures Measures(std::optional<double> serviceLevel, double asa,
                       std::optional<double> abandonedCalls = {}) {
  QueueMeasures measures;
  measures.serviceLevel = serviceLevel;
  measures.asa = asa;
  if (abandonedCalls) measures.abandonment = Abandonment{0, *abandonedCalls, 0, {}};
  return measures;
}

// The larger interval pulls the day towards itself: (90 + 210) / 400 = 0.75 for the service level
// and 10000 / 400 = 25 s for the ASA.
TEST(DayTotal, WeightsTheIntervalsByTheirCalls) {
  DayTotal total;
  total.Add(Row(100, 30, 20, Measures(0.9, 10)));
  total.Add(Row(300, 30, 50, Measures(0.7, 30)));
  total.Add(Row(0, 60, 2, Measures(1, 0)));  // no calls: counts for the hours only
  EXPECT_EQ(total.Calls(), 400);
  EXPECT_DOUBLE_EQ(total.AgentHoursScheduled(), 20 * 0.5 + 50 * 0.5 + 2 * 1);
  EXPECT_DOUBLE_EQ(*total.ServiceLevel(), (100 * 0.9 + 300 * 0.7) / 400);
  EXPECT_DOUBLE_EQ(*total.Asa(), (100 * 10 + 300 * 30) / 400.0);
  EXPECT_FALSE(total.AbandonedCalls());
}

// The ASA is weighted by answered calls, 4900 / 190 or about 25.8 s; offered calls as weights
// would give 30 s. The service level still divides by the 300 offered.
TEST(DayTotal, AsaOfTheAnsweredCallsWhenCallersHangUp) {
  DayTotal total;
  total.Add(Row(100, 30, 20, Measures(0.9, 10, 10)));   // 90 answered, waiting 10 s on average
  total.Add(Row(200, 30, 30, Measures(0.5, 40, 100)));  // 100 answered, 40 s
  EXPECT_DOUBLE_EQ(*total.Asa(), (90 * 10 + 100 * 40) / 190.0);
  EXPECT_DOUBLE_EQ(*total.AbandonedCalls(), 110);
  EXPECT_DOUBLE_EQ(*total.ServiceLevel(), (100 * 0.9 + 200 * 0.5) / 300);
}

// A missing target hides only the service level, since the ASA is still measured. With no calls at
// all both are nothing because there is nothing to divide by, not because a flag was set.
TEST(DayTotal, UnknownWhereAnIntervalHasNoFigure) {
  struct Case {
    const char* what;
    std::vector<StaffingRow> rows;
    bool serviceLevel, asa;
  } cases[] = {
      {"an unstable interval",
       {Row(100, 30, 20, Measures(0.9, 10)), Row(50, 30, 5, {})},
       false,
       false},
      {"no service-level target",
       {Row(100, 30, 20, Measures(0.9, 10)), Row(50, 30, 5, Measures({}, 10))},
       false,
       true},
      {"an unstable interval without calls",
       {Row(100, 30, 20, Measures(0.9, 10)), Row(0, 30, 0, {})},
       true,
       true},
      {"no calls at all", {Row(0, 30, 0, Measures(1, 0))}, false, false},
  };
  for (const Case& c : cases) {
    DayTotal total;
    for (const StaffingRow& row : c.rows) total.Add(row);
    EXPECT_EQ(total.ServiceLevel().has_value(), c.serviceLevel) << c.what;
    EXPECT_EQ(total.Asa().has_value(), c.asa) << c.what;
  }
}

TEST(DayTotal, ADayOfSizedIntervals) {
  // Half-hours of 0 to 470 calls sized for 80/20 with 30 % shrinkage.
  DayTotal total;
  double calls = 0, agentHours = 0, serviceLevelCalls = 0;
  for (int interval = 0; interval < 48; ++interval) {
    StaffingRequest request;
    request.calls = interval * 10;
    request.ahtSeconds = 240;
    request.serviceLevel = ServiceLevelTarget{80, 20};
    request.shrinkagePercent = 30;
    const StaffingRow row = AgentsNeeded(request);
    // No target is passed, so the list per target stays empty; ServiceLevel works from the row's
    // own measures.
    total.Add(row);
    calls += row.calls;
    agentHours += row.scheduled / 2;
    serviceLevelCalls += row.calls * *row.measures->serviceLevel;
    EXPECT_GE(*row.measures->serviceLevel, 0.8);
  }
  // 10 x (0 + 1 + ... + 47) = 10 x 1128.
  EXPECT_EQ(total.Calls(), 11280);
  EXPECT_EQ(total.AgentHoursScheduled(), agentHours);
  // A weighted mean of levels of at least 0.8 cannot fall below 0.8.
  EXPECT_GE(*total.ServiceLevel(), 0.8);
  EXPECT_DOUBLE_EQ(*total.ServiceLevel(), serviceLevelCalls / calls);
}

}  // namespace
}  // namespace zx::staffing
