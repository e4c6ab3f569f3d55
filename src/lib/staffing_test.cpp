/*
 * Checks the staffing and bandwidth functions of the library against fixed figures. The staffing
 * tests start from one shared request, alter the fields they are about, and pass it to
 * AgentsNeeded, which searches for a head count, or to EvaluateAgents, which takes the count as
 * given. The resulting rows are also added up into a day's total. Requests carry percentages while
 * results carry shares, so a target of 80 is compared with figures such as 0.8388.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "zephrolantimax/zephrolantimax.h"

namespace zephrolantimax {
namespace {

// 300 calls in 30 minutes at 240 s: 40 Erlangs.
StaffingRequest FortyErlangs() {
  StaffingRequest request;
  request.calls = 300;
  request.ahtSeconds = 240;
  request.serviceLevels = {{.percent = 80, .seconds = 20}};
  return request;
}

// The worked examples of the models' reference, in 60-digit arithmetic.
TEST(LibraryStaffing, ErlangCSizesFortyErlangsAt80In20) {
  const Staffing row = AgentsNeeded(FortyErlangs());
  EXPECT_EQ(row.agents, 46);
  EXPECT_EQ(row.load, 40);
  // An ASSERT leaves the test on failure, so the measures below are not dereferenced when the row
  // has none.
  ASSERT_TRUE(row.Stable());
  EXPECT_NEAR(row.measures->serviceLevels.at(0), 0.838789806060434, 1e-14);
  EXPECT_NEAR(row.measures->asa, 10.6316270320742, 1e-13);
  EXPECT_NEAR(row.measures->pWait, 0.265790675801855, 1e-14);
  EXPECT_TRUE(row.meetsTargets);
  // One agent fewer misses the target, which proves 46 is the smallest sufficient number and not
  // merely a sufficient one.
  EXPECT_FALSE(EvaluateAgents(FortyErlangs(), 45).meetsTargets);
}

TEST(LibraryStaffing, ErlangAWithPatience) {
  StaffingRequest request = FortyErlangs();
  request.patienceSeconds = 120;
  const Staffing row = EvaluateAgents(request, 46);
  ASSERT_TRUE(row.measures && row.measures->abandonment);
  EXPECT_NEAR(row.measures->pWait, 0.164752300891083, 1e-13);
  EXPECT_NEAR(row.measures->abandonment->abandon, 0.0206422824351459, 1e-13);
  // Mean wait is the abandoned share times the patience: 0.0206423 * 120 s = 2.47707 s.
  EXPECT_NEAR(row.measures->abandonment->meanWait, 2.47707389221751, 1e-12);
  EXPECT_NEAR(row.measures->serviceLevels.at(0), 0.937940976370497, 1e-13);
  EXPECT_NEAR(row.measures->asa, 2.25242176722188, 1e-12);
  // The bases differ in how they count callers who give up. Answered divides by the answered
  // share: 0.937941 / (1 - 0.020642) = 0.957710. Counting short abandons as met adds their share,
  // 0.016007, giving 0.953948; excluding them divides by 1 - 0.016007 instead, giving 0.953199.
  struct Case {
    ServiceLevelBasis basis;
    double serviceLevel;
  } cases[] = {
      {ServiceLevelBasis::kAnswered, 0.957710302934725},
      {ServiceLevelBasis::kExcludingShortAbandons, 0.953198608430527},
      {ServiceLevelBasis::kShortAbandonsMet, 0.953947747598533},
  };
  for (const Case& c : cases) {
    request.basis = c.basis;
    EXPECT_NEAR(EvaluateAgents(request, 46).measures->serviceLevels.at(0), c.serviceLevel, 1e-13);
  }
}

TEST(LibraryStaffing, FiniteLinesWithPatienceAndRedials) {
  // Without redials the lost share is blocking plus abandonment. With 50 % redialling, the repeat
  // attempts raise the offered load from 40 to 40.614 Erlangs; blocking rises with it, yet fewer
  // callers are lost for good, 0.01535 against 0.02609.
  struct Case {
    double lines;
    std::optional<double> redialPercent;
    double blocking;
    double totalOffered;
    double lostShare;
  } cases[] = {
      {50, std::nullopt, 0.0154601166526791, 40, 0.0154601166526791 + 0.0106317289705893},
      {50, 50, 0.0181694140646333, 40.6140572025242, 0.0153514300631061},
  };
  for (const Case& c : cases) {
    StaffingRequest request = FortyErlangs();
    request.patienceSeconds = 120;
    request.lines = c.lines;
    request.redialPercent = c.redialPercent;
    const Staffing row = EvaluateAgents(request, 46);
    EXPECT_EQ(row.lines, c.lines);
    ASSERT_TRUE(row.measures && row.measures->lines);
    EXPECT_NEAR(row.measures->lines->blocking, c.blocking, 1e-14);
    EXPECT_NEAR(row.measures->lines->totalOffered, c.totalOffered, 1e-12);
    EXPECT_NEAR(row.measures->lines->lostShare, c.lostShare, 1e-13);
  }
  StaffingRequest sized = FortyErlangs();
  sized.patienceSeconds = 120;
  // Here the lines are an output: a blocking limit of 1 % makes the sizing choose them, whereas
  // the plain request below leaves them unset.
  sized.maxBlockingPercent = 1;
  const Staffing row = AgentsNeeded(sized);
  ASSERT_TRUE(row.lines && row.measures && row.measures->lines);
  EXPECT_LE(row.measures->lines->blocking, 0.01);
  EXPECT_FALSE(AgentsNeeded(FortyErlangs()).lines);
}

TEST(LibraryStaffing, AQueueThatGrowsWithoutEndHasNoMeasures) {
  // 40 agents for 40 Erlangs is the boundary case: load equal to the head count already counts as
  // unstable.
  const Staffing row = EvaluateAgents(FortyErlangs(), 40);
  EXPECT_FALSE(row.Stable());
  EXPECT_FALSE(row.meetsTargets);
}

TEST(LibraryStaffing, RefusalsNameTheArgument) {
  struct Case {
    // Each change spoils an otherwise valid request. The lambdas capture nothing, so they convert
    // to plain function pointers.
    void (*change)(StaffingRequest&);
    const char* argument;
    const char* message;
  } cases[] = {
      {[](StaffingRequest& r) { r.ahtSeconds = 0; }, "aht",
       "aht: 0 is refused: must be greater than 0"},
      {[](StaffingRequest& r) { r.serviceLevels[0].seconds = 0; }, "sl",
       "sl: the seconds of '80/0': 0 is refused: must be greater than 0"},
      {[](StaffingRequest& r) { r.shrinkagePercent = 100; }, "shrinkage_percent",
       "shrinkage_percent: 100 is refused: must be at least 0 and less than 100"},
      {[](StaffingRequest& r) { r.maxOccupancyPercent = 0.8; }, "max_occupancy_percent",
       "max_occupancy_percent: 0.8 looks like a share: give 80 for 80 %"},
      {[](StaffingRequest& r) { r.lines = 45.5; }, "lines",
       "lines: 45.5 is refused: must be a whole number of lines, at least 1 and at most 1e9"},
      {[](StaffingRequest& r) { r.calls.reset(); }, "",
       "give the traffic: the calls of an interval or the offered Erlangs"},
  };
  for (const Case& c : cases) {
    StaffingRequest request = FortyErlangs();
    c.change(request);
    try {
      AgentsNeeded(request);
      // Reached only if nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.message;
    } catch (const InvalidArgument& refused) {
      EXPECT_EQ(refused.Argument(), c.argument);
      EXPECT_EQ(std::string(refused.what()), c.message);
    }
  }
}

TEST(LibraryStaffing, TheDayIsTheSumOfItsIntervals) {
  std::vector<StaffingRequest> day(2, FortyErlangs());
  day[1].calls = 150;
  std::vector<Staffing> rows;
  rows.reserve(day.size());
  for (const StaffingRequest& r : day) rows.push_back(AgentsNeeded(r));
  const DayTotal total = TotalOfDay(day, rows);
  EXPECT_EQ(total.calls, 450);
  EXPECT_EQ(total.agentHours, (rows[0].scheduled + rows[1].scheduled) * 30 / 60);
  EXPECT_EQ(total.peakAgents, 46);
  ASSERT_EQ(total.serviceLevels.size(), 1U);
  ASSERT_TRUE(total.serviceLevel);
  // Intervals weigh by their calls, so the 300-call one counts twice as much as the 150-call one;
  // a plain average would differ.
  const double weighted =
      (300 * rows[0].measures->serviceLevels[0] + 150 * rows[1].measures->serviceLevels[0]) / 450;
  EXPECT_DOUBLE_EQ(*total.serviceLevel, weighted);
  // One row for two requests is refused rather than summed in part.
  EXPECT_THROW(TotalOfDay(day, std::span<const Staffing>(rows).first(1)), InvalidArgument);
}

TEST(LibraryBandwidth, BytesCountedByHand) {
  struct Case {
    CallSettings settings;
    // The rates follow from 50 packets a second: 78 bytes * 8 * 50 = 31.2 kbit/s.
    int packetBytes;
    double kbpsPerCall;
  } cases[] = {
      {{.codec = "g729"}, 78, 31.2},
      {{.codec = "g711", .link = "ip"}, 200, 80},
      {{.codec = "g729", .link = "ppp", .crtp = true}, 28, 11.2},
  };
  for (const Case& c : cases) {
    const CallBandwidth b = BandwidthPerCall(c.settings);
    EXPECT_EQ(b.packetBytes, c.packetBytes) << c.settings.codec;
    EXPECT_DOUBLE_EQ(b.kbpsPerCall, c.kbpsPerCall) << c.settings.codec;
  }
  EXPECT_EQ(GroupKbps(BandwidthPerCall({.codec = "g729"}), 10), 312);
  // Rounded down to whole calls: 1000 / 31.2 is about 32.05.
  EXPECT_EQ(CallsThatFit(BandwidthPerCall({.codec = "g729"}), 1000), 32);
  // A prefix common to g711 and g729 is refused, not resolved to either.
  EXPECT_THROW(BandwidthPerCall({.codec = "g7"}), InvalidArgument);
  EXPECT_THROW(BandwidthPerCall({.codec = "opus"}), InvalidArgument);
}

}  // namespace
}  // namespace zephrolantimax
