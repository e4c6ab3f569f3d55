/*
 * Turns the text labels of consecutive intervals into seconds and works out, or checks, the
 * spacing between them. A label is parsed into a count of seconds plus a flag telling whether it
 * carried a date, and the difference of two such times is the step that the rest works on. One
 * entry point infers the interval from a whole list of labels; the other tests a single pair
 * against an interval already given in minutes. Both share the same rules for passing midnight and
 * for clock changes.
 */
#include "cli/staff/interval_labels.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <map>

#include "cli/framework/case_sweep.h"
#include "cli/io/number_list.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {
namespace {

constexpr long long kHour = 3600;
constexpr long long kDay = 24 * kHour;

// Reads `digits` (1 or 2 for the first field, else exactly 2) decimal digits.
bool ReadNumber(std::string_view& text, int least, int most, int& value) {
  // Digits beyond `most` stay in text for the caller to trip over: "123:00" gives 12, and the
  // colon expected next is not found. Digits already read are gone from text even when the result
  // is false.
  int count = 0;
  value = 0;
  while (count < most && !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
    ++count;
  }
  return count >= least;
}

// Removes c only when it is there, so a caller can try for an optional part and go on if it is
// missing.
bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "H:MM", "HH:MM:SS", with an optional AM or PM; the rest of the text in text.
std::optional<long long> TimeOfDay(std::string_view& text) {
  int hours = 0, minutes = 0, seconds = 0;
  if (!ReadNumber(text, 1, 2, hours) || !Take(text, ':') || !ReadNumber(text, 2, 2, minutes)) {
    return std::nullopt;
  }
  if (Take(text, ':') && !ReadNumber(text, 2, 2, seconds)) return std::nullopt;
  if (Take(text, '.')) {  // fractions of a second
    int ignored = 0;
    if (!ReadNumber(text, 1, 9, ignored)) return std::nullopt;
  }
  // Works on a copy, so text moves on only if AM or PM really follows; anything else is left for
  // the caller to reject.
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.size() >= 2) {
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[1])));
    if ((first == 'A' || first == 'P') && second == 'M') {
      if (hours < 1 || hours > 12) return std::nullopt;
      // 12 counts as zero before the half day is added: 12 AM gives 0, 12 PM gives 12, 1 PM gives
      // 13.
      hours = hours % 12 + (first == 'P' ? 12 : 0);
      rest.remove_prefix(2);
      text = rest;
    }
  }
  if (hours > 23 || minutes > 59 || seconds > 60) return std::nullopt;
  return hours * kHour + minutes * 60LL + seconds;
}

std::string MinutesText(long long seconds) { return RoundTripText(seconds / 60.0); }

// The steps that fit intervals of `interval` seconds: the step itself, and
// between dated labels the step an hour shorter or longer (a clock change).
bool Fits(long long step, long long interval, bool dated) {
  // With an interval of 900, dated labels going from 01:45 back to 01:00 step by -2700; an hour
  // added makes 900, which fits.
  auto whole = [&](long long s) { return s > 0 && s % interval == 0; };
  return whole(step) || (dated && (whole(step - kHour) || whole(step + kHour)));
}

long long Step(const LabelTime& from, const LabelTime& to) {
  long long step = to.seconds - from.seconds;
  if (!from.dated && !to.dated && step <= 0) step += kDay;  // past midnight
  return step;
}

}  // namespace

std::optional<LabelTime> ParseLabelTime(std::string_view label) {
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  std::string_view text = label;
  LabelTime time;
  int year = 0, month = 0, day = 0;
  // The length test comes first, so that label[4] exists.
  if (label.size() > 10 && label[4] == '-') {
    if (!ReadNumber(text, 4, 4, year) || !Take(text, '-') || !ReadNumber(text, 2, 2, month) ||
        !Take(text, '-') || !ReadNumber(text, 2, 2, day) || !(Take(text, 'T') || Take(text, ' '))) {
      return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    time.dated = true;
    // Days since 1970-01-01 with no time zone applied, so a clock change shows up as a step an
    // hour off.
    time.seconds = std::chrono::sys_days{date}.time_since_epoch().count() * kDay;
  }
  const std::optional<long long> clock = TimeOfDay(text);
  if (!clock || !text.empty()) return std::nullopt;
  time.seconds += *clock;
  return time;
}

std::string StepProblem(std::string_view before, const LabelTime& from, std::string_view after,
                        const LabelTime& to, double minutes) {
  const double seconds = minutes * 60;
  const long long step = Step(from, to);
  // The cast and the remainder in Fits need a whole interval of at least one second; 0.5 minutes
  // passes as 30.
  if (seconds == std::floor(seconds) && seconds >= 1 &&
      Fits(step, static_cast<long long>(seconds), from.dated && to.dated)) {
    return {};
  }
  return Joined({Quoted(after), " follows ", Quoted(before), ": a step of ", MinutesText(step),
                 " minutes, not a whole number of ", RoundTripText(minutes), "-minute intervals"});
}

LabelInterval IntervalOfLabels(const std::vector<std::string>& labels) {
  std::vector<LabelTime> times;
  for (const std::string& label : labels) {
    const std::optional<LabelTime> time = ParseLabelTime(label);
    if (!time) return {};
    times.push_back(*time);
  }
  if (times.size() < 2) return {};
  std::map<long long, int> counts;
  for (std::size_t i = 1; i < times.size(); ++i) ++counts[Step(times[i - 1], times[i])];
  // The most common step; of equally common ones the shortest.
  long long interval = 0;
  int most = 0;
  // The map runs from the shortest step up, so the strict comparison keeps the shorter of two
  // equally common steps.
  for (const auto& [step, count] : counts) {
    if (step > 0 && count > most) {
      interval = step;
      most = count;
    }
  }
  if (interval == 0) {
    return {std::nullopt, "the start labels do not rise: give --interval or an interval column"};
  }
  // Larger steps pass if they are multiples: 900, 900, 1800 gives 900 and fits, while 1800, 1800,
  // 900 gives 1800 and fails at the last.
  for (std::size_t i = 1; i < times.size(); ++i) {
    const bool dated = times[i - 1].dated && times[i].dated;
    if (!Fits(Step(times[i - 1], times[i]), interval, dated)) {
      return {std::nullopt,
              Joined({"the start labels step unevenly: ", Quoted(labels[i]), " follows ",
                      Quoted(labels[i - 1]), " after steps of ", MinutesText(interval),
                      " minutes; give --interval or an interval column"})};
    }
  }
  return {interval / 60.0, ""};
}

}  // namespace zx
