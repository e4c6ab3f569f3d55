// The staff command's own inputs: service-level targets as PERCENT/SECONDS,
// their lists and ranges, the refusals, the header names, and the rows'
// pictures and total line.

#include "cli/staff/staff_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/staff/staff_rows.h"

namespace zx {
namespace {

// Reads before it moves: a default Position already stands on the first target, and Next returns
// false at the end and leaves the position where it was. A while loop on Next would lose the first
// target. The pairs let EXPECT_EQ compare whole lists.
std::vector<std::pair<double, double>> Targets(const ServiceLevelList& list) {
  std::vector<std::pair<double, double>> targets;
  ServiceLevelList::Position at;
  do {
    const staffing::ServiceLevelTarget target = list.At(at);
    targets.emplace_back(target.percent, target.seconds);
  } while (list.Next(at));
  return targets;
}

// Expands each text through Targets and checks Single and Problem on the same list. A range counts
// by its targets, not by its items: "70:90:10/20" is one item but three targets, 70, 80 and 90 at
// 20 s, so it is not single.
TEST(ServiceLevelList, ListsAndRangesOnEitherSide) {
  struct Case {
    std::string text;
    std::vector<std::pair<double, double>> targets;
    bool single;
  } cases[] = {
      {"80/20", {{80, 20}}, true},
      {"80/20,90/30", {{80, 20}, {90, 30}}, false},
      {" 80 / 20 , 90/30 ", {{80, 20}, {90, 30}}, false},
      {"70:90:10/20", {{70, 20}, {80, 20}, {90, 20}}, false},
      {"80/10:30:10", {{80, 10}, {80, 20}, {80, 30}}, false},
      // The seconds turn faster than the percents.
      {"80:90:10/10:20:10", {{80, 10}, {80, 20}, {90, 10}, {90, 20}}, false},
      {"87.5/15,95/60", {{87.5, 15}, {95, 60}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ServiceLevelList list = ServiceLevelList::Parse(c.text);
    EXPECT_EQ(Targets(list), c.targets);
    EXPECT_EQ(list.Single(), c.single);
    EXPECT_EQ(list.Problem(), "");
  }
}

// Refusals of the form, thrown by Parse itself; a well-formed target with a value out of range
// gets through Parse and is left to Problem, tested below. A comma at the end leaves an empty last
// item, quoted as ''. "80/" has its slash, so it passes as an item and fails on the empty number
// after it.
TEST(ServiceLevelList, RefusesWhatIsNoTarget) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      // A percent alone is never taken for a target of some default time.
      {"80", "'80' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {"80/20,90", "'90' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {"80/20/30", "'80/20/30' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {"", "'' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {"80/20,", "'' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {"x/20", "'x' is not a number"},
      {"80/", "'' is not a number"},
      {"80/20s", "'20s' is not a number"},
      {"90:70:10/20", "the range '90:70:10' runs backwards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // Reaching the line after this call means that nothing was thrown. ADD_FAILURE does not stop
      // the test, so the remaining cases still run.
      ServiceLevelList::Parse(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& refused) {
      EXPECT_EQ(refused.what(), c.message);
    }
  }
}

// These texts all parse, and Problem then names the side, the whole item as typed and the first
// value out of range. In "70:110:20/20" the percents are 70, 90 and 110, so 110 is named; in
// "80/20,90/-5" only the second item is quoted.
TEST(ServiceLevelList, ProblemNamesTheFirstTargetRefused) {
  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {"80/0", "the seconds of '80/0': 0 is refused: must be greater than 0"},
      {"100/20",
       "the percent of '100/20': 100 is refused: must be greater than 0 and less than 100"},
      {"0/20", "the percent of '0/20': 0 is refused: must be greater than 0 and less than 100"},
      {"120/20",
       "the percent of '120/20': 120 is refused: must be greater than 0 and less than 100"},
      {"80/20,90/-5", "the seconds of '90/-5': -5 is refused: must be greater than 0"},
      // Found inside a range without expanding it.
      {"70:110:20/20",
       "the percent of '70:110:20/20': 110 is refused: must be greater than 0 and less than 100"},
      {"80/0:20:10", "the seconds of '80/0:20:10': 0 is refused: must be greater than 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ServiceLevelList::Parse(c.text).Problem(), c.problem);
  }
}

// The echo must be the text the user could give again. At({}) takes the default position, the
// first target, and with one target the width is just its length: 7 for "87.5/15".
TEST(ServiceLevelList, EchoTextReadsBack) {
  for (const std::string text : {"80/20", "87.5/15", "99.9/0.5"}) {
    const ServiceLevelList list = ServiceLevelList::Parse(text);
    EXPECT_EQ(ServiceLevelText(list.At({})), text);
    EXPECT_EQ(list.EchoWidth(), text.size());
  }
}

// Only case and dashes are forgiven. A shortened name ("shrinkage" for shrinkage_percent) or a
// space at the end finds nothing.
TEST(StaffInputs, HeadersMatchWithoutCaseAndWithDashesAsUnderscores) {
  struct Case {
    std::string header;
    std::optional<StaffInputId> id;
  } cases[] = {
      {"start", StaffInputId::kStart},
      {"AHT", StaffInputId::kAht},
      {"Max-Occupancy-Percent", StaffInputId::kMaxOccupancyPercent},
      {"shrinkage_percent", StaffInputId::kShrinkagePercent},
      {"max_asa", StaffInputId::kMaxAsa},
      {"SL", StaffInputId::kSl},
      // The ASA achieved is a result, not the target.
      {"asa", std::nullopt},
      {"shrinkage", std::nullopt},
      {"calls ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(StaffInputNamed(c.header), c.id);
  }
}

// PercentText takes a share from 0 to 1, SecondsText plain seconds. Both round to one decimal and
// keep it when it is zero: 0.86956... becomes "87.0 %", 0.04 s becomes "0.0 s".
TEST(StaffRows, PercentAndSecondsPictures) {
  EXPECT_EQ(PercentText(0.838789806060434), "83.9 %");
  EXPECT_EQ(PercentText(0.8695652173913043), "87.0 %");
  EXPECT_EQ(PercentText(1), "100.0 %");
  EXPECT_EQ(PercentText(0), "0.0 %");
  EXPECT_EQ(SecondsText(10.6316270320742), "10.6 s");
  EXPECT_EQ(SecondsText(0.04), "0.0 s");
}

// A half-hour row with agents equal to those scheduled, so each adds half its agents in hours.
// `abandoned` is a count of calls, turned into a share of `calls` for the measures. Occupancy is
// not set, hence the 0.0 % in the expected lines.
staffing::StaffingRow Row(double calls, double scheduled, std::optional<double> serviceLevel,
                          double asa, std::optional<double> abandoned) {
  staffing::StaffingRow row;
  row.calls = calls;
  row.intervalMinutes = 30;
  row.scheduled = scheduled;
  row.agents = scheduled;
  staffing::QueueMeasures measures;
  measures.serviceLevel = serviceLevel;
  measures.asa = asa;
  if (abandoned)
    measures.abandonment = staffing::Abandonment{*abandoned / calls, *abandoned, 0, {}};
  row.measures = measures;
  return row;
}

// Averages are weighted by calls. First day: (300 x 0.8 + 100 x 0.6) / 400 = 75 %, ASA (300 x 10 +
// 100 x 30) / 400 = 15 s, and 86 agents for half an hour are 43 hours. Second day: the service
// level still counts all 400 calls, but the ASA only the 280 and 80 answered, (280 x 2 + 80 x 10)
// / 360 = 3.8 s.
TEST(StaffRows, TotalLineOfADay) {
  struct Case {
    std::vector<staffing::StaffingRow> rows;
    int failed;
    std::string line;
  } cases[] = {
      {{Row(300, 66, 0.8, 10, std::nullopt), Row(100, 20, 0.6, 30, std::nullopt)},
       0,
       "total of 2 intervals: 400 calls, 43.0 agent-hours scheduled, service level 75.0 %, ASA "
       "15.0 s, peak 66 agents (66 scheduled), occupancy 0.0 %"},
      // The ASA of answered calls: those who hang up are not weighted.
      {{Row(300, 46, 0.9, 2, 20), Row(100, 20, 0.7, 10, 20)},
       1,
       "total of 2 intervals (1 interval failed, not counted): 400 calls, 33.0 agent-hours "
       "scheduled, service level 85.0 %, ASA 3.8 s, 40.0 abandoned calls, peak 46 agents (46 "
       "scheduled), occupancy 0.0 %"},
      {{Row(12.5, 3, std::nullopt, 1, std::nullopt)},
       0,
       "total of 1 interval: 12.5 calls, 1.5 agent-hours scheduled, service level not known, ASA "
       "1.0 s, peak 3 agents (3 scheduled), occupancy 0.0 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    staffing::DayTotal total;
    for (const staffing::StaffingRow& row : c.rows) {
      // A row without a service level is added without a target, which makes the day's level "not
      // known" in the third case.
      total.Add(row, row.measures->serviceLevel
                         ? std::optional<staffing::ServiceLevelTarget>({80, 20})
                         : std::nullopt);
    }
    EXPECT_EQ(StaffTotalLine(total, static_cast<int>(c.rows.size()), c.failed), c.line);
  }
}

}  // namespace
}  // namespace zx
