#pragma once

// The length of a forecast's intervals read from its start labels, where
// they are times: "8:00", "08:00", "08:00:00", "8:00 AM", "8:00pm" or ISO
// date-times ("2027-03-28T02:00", "2027-03-28 02:00:00"). The interval is
// the most common step between consecutive labels; a step that is a whole
// multiple of it is a gap (a closed lunch hour, the night), a time of day
// below the one before wraps past midnight, and between ISO date-times a
// step one hour longer or shorter is a clock change. Pure.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// A start label as a time: seconds from midnight, or with a date from the
// start of 1970 (the clock's own seconds, not UTC).
struct LabelTime {
  long long seconds = 0;
  bool dated = false;
};

// The label as a time; nothing for a label that is not one.
std::optional<LabelTime> ParseLabelTime(std::string_view label);

// Why the step from one label to the next does not fit intervals of
// `minutes` ("08:20 follows 08:00: a step of 20 minutes, not a whole number
// of 15-minute intervals"); the empty text when it does.
std::string StepProblem(std::string_view before, const LabelTime& from, std::string_view after,
                        const LabelTime& to, double minutes);

struct LabelInterval {
  // The interval in minutes; nothing when some label is not a time or there
  // are fewer than two.
  std::optional<double> minutes;
  // Why labels that are times step unevenly; the empty text otherwise.
  std::string problem;
};

LabelInterval IntervalOfLabels(const std::vector<std::string>& labels);

}  // namespace zx
