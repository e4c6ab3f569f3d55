// The interval of a forecast from its start labels: the forms of a time,
// the most common step, gaps, midnight, clock changes and uneven steps.

#include "cli/staff/interval_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx {
namespace {

// Plain labels count seconds from midnight and dated ones from the start of 1970, so
// "1970-01-02T00:30" gives 86400 + 1800. Rows that are no time carry 0 and false only to fill the
// table.
TEST(IntervalLabels, TimesInTheirForms) {
  struct Case {
    const char* label;
    bool time;
    int seconds;
    bool dated;
  } cases[] = {
      {"8:00", true, 8 * 3600, false},
      {"08:15", true, 8 * 3600 + 900, false},
      {"23:59:30", true, 23 * 3600 + 59 * 60 + 30, false},
      {"8:00 AM", true, 8 * 3600, false},
      {"8:30pm", true, 20 * 3600 + 1800, false},
      {"12:15 AM", true, 900, false},
      {"12:15 PM", true, 12 * 3600 + 900, false},
      {" 09:00 ", true, 9 * 3600, false},
      {"1970-01-02T00:30", true, 86400 + 1800, true},
      {"1970-01-01 01:00:00", true, 3600, true},
      {"Mon 09:00", false, 0, false},
      {"9", false, 0, false},
      {"24:00", false, 0, false},
      {"13:00 PM", false, 0, false},
      {"8:5", false, 0, false},
      {"2027-02-30T08:00", false, 0, false},
      {"08:00 tomorrow", false, 0, false},
  };
  for (const Case& c : cases) {
    const std::optional<LabelTime> time = ParseLabelTime(c.label);
    // A wrong acceptance ends the whole test here, so the value is read below only when parsing
    // and the table agree that there is one.
    ASSERT_EQ(time.has_value(), c.time) << c.label;
    if (!time) continue;
    EXPECT_EQ(time->seconds, c.seconds) << c.label;
    EXPECT_EQ(time->dated, c.dated) << c.label;
  }
}

// Labels count from a quarter-hour index of the day: 32 is 32 * 15 = 480 minutes, or "08:00".
std::vector<std::string> QuarterHours(int from, int count) {
  std::vector<std::string> labels;
  for (int i = from; i < from + count; ++i) {
    // The remainder wraps past midnight: QuarterHours(88, 16) runs from "22:00" to "01:45", with
    // index 96 giving "00:00".
    const int minutes = (i * 15) % (24 * 60);
    // Adding 100 and dropping the first digit pads to two places: 8 becomes "108", then "08".
    const std::string hour = std::to_string(100 + minutes / 60).substr(1);
    labels.push_back(hour + ":" + std::to_string(100 + minutes % 60).substr(1));
  }
  return labels;
}

TEST(IntervalLabels, TheMostCommonStep) {
  std::vector<std::string> lunch = QuarterHours(32, 16);            // 08:00 to 11:45
  const std::vector<std::string> afternoon = QuarterHours(52, 16);  // 13:00 on
  // The join leaves one step of 75 minutes, from 11:45 to 13:00, which is five quarter hours and
  // so counts as a gap.
  lunch.insert(lunch.end(), afternoon.begin(), afternoon.end());
  struct Case {
    const char* what;
    std::vector<std::string> labels;
    // Empty minutes with an empty problem mean labels that are no times or fewer than two; empty
    // minutes with a problem mean times that step unevenly.
    std::optional<double> minutes;
    std::string problem;
  } cases[] = {
      {"a day of quarter hours", QuarterHours(0, 96), 15, ""},
      {"a closed lunch hour", lunch, 15, ""},
      {"past midnight", QuarterHours(88, 16), 15, ""},
      {"half-hours with AM and PM", {"11:00 AM", "11:30 AM", "12:00 PM", "12:30 PM"}, 30, ""},
      {"a clock change between ISO date-times",
       {"2027-03-28T01:00", "2027-03-28T01:30", "2027-03-28T03:00", "2027-03-28T03:30"},
       30,
       ""},
      {"the clock set back",
       {"2027-10-31T01:30", "2027-10-31T02:00", "2027-10-31T02:30", "2027-10-31T02:00",
        "2027-10-31T02:30"},
       30,
       ""},
      {"labels that are no times", {"Mon 09:00", "Mon 09:30"}, {}, ""},
      {"one label", {"09:00"}, {}, ""},
      {"uneven steps",
       {"08:00", "08:30", "09:00", "09:20"},
       {},
       "the start labels step unevenly: '09:20' follows '09:00' after steps of 30 minutes; "
       "give --interval or an interval column"},
      {"a clock change between plain times",
       {"01:00", "01:30", "03:00", "03:30", "03:45"},
       {},
       "the start labels step unevenly: '03:45' follows '03:30' after steps of 30 minutes; "
       "give --interval or an interval column"},
  };
  for (const Case& c : cases) {
    const LabelInterval found = IntervalOfLabels(c.labels);
    // Two empty optionals compare equal, so this also checks the cases without an interval.
    EXPECT_EQ(found.minutes, c.minutes) << c.what;
    EXPECT_EQ(found.problem, c.problem) << c.what;
  }
}

TEST(IntervalLabels, StepsAgainstAGivenInterval) {
  const LabelTime eight = *ParseLabelTime("08:00");
  const LabelTime quarter = *ParseLabelTime("08:15");
  const LabelTime nine = *ParseLabelTime("09:00");
  EXPECT_EQ(StepProblem("08:00", eight, "08:15", quarter, 15), "");
  EXPECT_EQ(StepProblem("08:00", eight, "09:00", nine, 15), "");  // a gap of four
  // The step is half an interval, so it is refused, and the message names the later label first.
  EXPECT_EQ(StepProblem("08:00", eight, "08:15", quarter, 30),
            "'08:15' follows '08:00': a step of 15 minutes, not a whole number of 30-minute "
            "intervals");
  // Undated times that go back wrap to the next day: 08:00 comes 23 hours after 09:00, which is 23
  // whole intervals of 60 minutes.
  EXPECT_EQ(StepProblem("09:00", nine, "08:00", eight, 60), "");  // the next day
}

}  // namespace
}  // namespace zx
