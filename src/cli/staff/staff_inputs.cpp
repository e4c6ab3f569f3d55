/*
 * Describes the inputs of a staffing calculation in one table and turns their text and numbers
 * into checked requests. The refusal functions answer with an empty string for an accepted number
 * and otherwise with the words that complete an error message. Service levels have their own list
 * type: parsing settles only the form, a separate check judges the numbers, and a position is then
 * stepped through the combinations. At the end, one case's values are copied into the request for
 * the staffing engine and into the settings of a call.
 */
#include "cli/staff/staff_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "cli/framework/case_sweep.h"
#include "engine/arguments.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

using Id = StaffInputId;
using Kind = StaffInputKind;

// The label and service level rows have a null rule, so code that follows the rule pointer must
// test it first. Service level numbers are judged by ServiceLevelList::Problem instead. The label
// also has an empty flag, as it can only be named by its column.
constexpr std::array<StaffInput, kStaffInputCount> kInputs = {{
    {Id::kStart, "start", "", Kind::kLabel, nullptr, "the interval's label, carried through"},
    {Id::kCalls, "calls", "--calls", Kind::kNumber, &kNotNegative,
     "the calls offered in one interval"},
    {Id::kErlangs, "erlangs", "--erlangs", Kind::kNumber, &kLoadErlangs,
     "the offered load in Erlangs, instead of --calls"},
    {Id::kInterval, "interval", "--interval", Kind::kNumber, &kPositive,
     "the interval's length in minutes; else from start labels that are times, or 30"},
    {Id::kAht, "aht", "--aht", Kind::kNumber, &kPositive, "the average handling time in seconds"},
    {Id::kSl, "sl", "--sl", Kind::kServiceLevel, nullptr,
     "target PERCENT/SECONDS: 80/20 is 80 % of the calls answered within 20 s; "
     "80/20+95/60 all hold"},
    {Id::kMaxAsa, "max_asa", "--asa", Kind::kNumber, &kPositive,
     "target: the average speed of answer, seconds at most"},
    {Id::kMaxOccupancyPercent, "max_occupancy_percent", "--max-occupancy-percent", Kind::kNumber,
     &kPercentage, "target: the occupancy, percent at most"},
    {Id::kMaxAbandonPercent, "max_abandon_percent", "--max-abandon-percent", Kind::kNumber,
     &kPercentage, "target with --patience: callers who hang up, percent at most"},
    {Id::kMaxWaitPercent, "max_wait_percent", "--max-wait-percent", Kind::kNumber, &kPercentage,
     "target: the callers who wait at all (p_wait), percent at most"},
    {Id::kMaxBlockingPercent, "max_blocking_percent", "--max-blocking-percent", Kind::kNumber,
     &kBlockingPercent,
     "target on finite lines: attempts blocked (every line busy), percent at most; without "
     "--lines each agent count takes the fewest lines meeting it"},
    {Id::kShrinkagePercent, "shrinkage_percent", "--shrinkage-percent", Kind::kNumber, &kShrinkage,
     "the share of paid time off the phones, 0 unless given"},
    {Id::kPatience, "patience", "--patience", Kind::kNumber, &kPositive,
     "the callers' mean patience in seconds: Erlang A (else Erlang C)"},
    {Id::kShortAbandon, "short_abandon", "--short-abandon", Kind::kNumber, &kNotNegative,
     "with --patience: callers who hang up within this many seconds are short abandons "
     "(abandoned_within; the service level's time unless given)"},
    {Id::kLines, "lines", "--lines", Kind::kNumber, &kWholeLines,
     "the trunk lines, each holding a call in service or waiting (at least the agents): an "
     "attempt that finds every line busy is blocked; M/M/N/K, with --patience M/M/N/K+M"},
    {Id::kRedialPercent, "redial_percent", "--redial-percent", Kind::kNumber, &kRedialPercent,
     "with --lines or --max-blocking-percent: the share of blocked and abandoned callers who call "
     "again, percent; the calls then count fresh callers, not attempts"},
    {Id::kAgents, "agents", "--agents", Kind::kNumber, &kWholeAgents,
     "evaluate these agent counts instead of sizing"},
    {Id::kCodecKbps, "codec_kbps", "--codec-kbps", Kind::kNumber, &kPositive,
     "with --codec: the codec's rate in kbit/s, in place of its own (needed for opus)"},
    {Id::kPtime, "ptime", "--ptime", Kind::kNumber, &kPositive,
     "with --codec: the packetisation time in ms (default 20; 30 for g723.1 and for ilbc at "
     "13.33 kbit/s)"},
}};

// The item count is tested first, so LastIndex(0) is asked only when item 0 exists. A last index
// of 0 means that the item holds one value and is no range.
bool SingleNumber(const NumberList& list) {
  return list.ItemCount() == 1 && list.LastIndex(0) == 0;
}

// Strips blanks only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

const std::array<StaffInput, kStaffInputCount>& StaffInputs() { return kInputs; }

// The header is compared with the column names, not the flags; one that matches no row gives
// nullopt, which leaves the caller to decide what an unknown column means.
std::optional<StaffInputId> StaffInputNamed(std::string_view header) {
  for (const StaffInput& input : kInputs) {
    if (SameName(input.column, header)) return input.id;
  }
  return std::nullopt;
}

// Written as the condition for acceptance, so NaN, which fails both comparisons, is refused as
// well.
std::string LoadErlangsRefusal(double value) {
  return value >= 0 && value <= engine::kMaxLoad
             ? ""
             : "must be at least 0 and at most " + staffing::BoundText() + " Erlangs";
}

std::string BoundedAgentsRefusal(double value) {
  return value >= 0 && value <= engine::kMaxLoad
             ? ""
             : "must be at least 0 and at most " + staffing::BoundText() + " agents";
}

// Unlike an agent count, 0 is refused here. The floor comparison turns down fractions: 2.5 has the
// floor 2 and fails, 3 passes.
std::string WholeLinesRefusal(double value) {
  return value >= 1 && value <= engine::kMaxLoad && std::floor(value) == value
             ? ""
             : "must be a whole number of lines, at least 1 and at most " + staffing::BoundText();
}

// Rules are recognised by address, not by content. The caller must pass the named rule object
// itself; a copy of it would fall through to the plain range text without the upper bound.
std::string BoundedRange(const Rule& rule) {
  if (&rule == &kWholeLines) return "(a whole number >= 1, <= " + staffing::BoundText() + ")";
  if (&rule == &kLoadErlangs || &rule == &kBoundedAgents) {
    return "(>= 0, <= " + staffing::BoundText() + ")";
  }
  if (&rule == &kWholeAgents) return "(a whole number >= 0, <= " + staffing::BoundText() + ")";
  return std::string(rule.range);
}

// Samples each item instead of walking it, so a long range costs no more than a short one. A last
// index of 8 tests the positions 0, 1 and 8; a last index of 0 tests position 0 three times, since
// the minimum keeps the second probe inside the item. The first problem found is returned.
std::string ShareProblem(const NumberList& list) {
  for (std::size_t item = 0; item < list.ItemCount(); ++item) {
    const std::uint64_t last = list.LastIndex(item);
    for (const std::uint64_t k : {std::uint64_t{0}, std::min<std::uint64_t>(1, last), last}) {
      std::string problem = staffing::ShareGivenAsPercent(list.At({item, k}));
      if (!problem.empty()) return problem;
    }
  }
  return {};
}

// 100 itself is excluded, as it would leave no paid time on the phones.
std::string ShrinkageRefusal(double value) {
  return value >= 0 && value < 100 ? "" : "must be at least 0 and less than 100";
}

std::string ServiceLevelPercentRefusal(double value) {
  return value > 0 && value < 100 ? "" : "must be greater than 0 and less than 100";
}

// Wholeness and sign are judged first, so 2.5 gets the message about whole numbers. What passes on
// can fail only the upper bound.
std::string WholeAgentsRefusal(double value) {
  if (!(value >= 0 && std::floor(value) == value)) {
    return "must be a whole number of agents, at least 0 (real counts need --fractional)";
  }
  return BoundedAgentsRefusal(value);
}

// Splits at commas first, then at +, then at the slash: "80/20+95/60,90/10" gives two items, the
// first with 95/60 joined to it. Throws std::invalid_argument on bad form; whether the numbers are
// acceptable is left to Problem.
ServiceLevelList ServiceLevelList::Parse(std::string_view text) {
  ServiceLevelList list;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    // Without a further comma the length computed from npos is huge, and substr cuts it to the
    // rest of the text.
    const std::string_view whole = Trimmed(text.substr(from, comma - from));
    // Targets joined with + must all hold: the first may be ranges, the
    // others are single targets.
    const std::size_t plus = whole.find('+');
    const std::string_view item = Trimmed(whole.substr(0, plus));
    // Demands exactly one slash, so an empty part, as left by a trailing comma or +, is refused
    // here too.
    auto sides = [](std::string_view part) {
      const std::size_t slash = part.find('/');
      if (slash == std::string_view::npos || part.find('/', slash + 1) != std::string_view::npos) {
        throw std::invalid_argument(Quoted(part) +
                                    " is no service level: give PERCENT/SECONDS, as in 80/20");
      }
      return std::pair{NumberList::Parse(Trimmed(part.substr(0, slash))),
                       NumberList::Parse(Trimmed(part.substr(slash + 1)))};
    };
    auto [percent, seconds] = sides(item);
    // The text is copied into a string because the views point into the caller's argument, which
    // the list may outlive.
    Item parsed{std::string(whole), std::move(percent), std::move(seconds), {}, {}};
    // Here at stands on a + sign, or is npos when nothing is joined. For "80/20+95/60" it starts
    // at 5, the next search finds nothing, the part is "95/60" and the loop ends.
    for (std::size_t at = plus; at != std::string_view::npos;) {
      const std::size_t next = whole.find('+', at + 1);
      const std::string_view part = Trimmed(whole.substr(at + 1, next - at - 1));
      const auto [morePercent, moreSeconds] = sides(part);
      if (!SingleNumber(morePercent) || !SingleNumber(moreSeconds)) {
        throw std::invalid_argument("a target joined with + is one PERCENT/SECONDS, not " +
                                    Quoted(part));
      }
      // Both vectors grow together, because Problem uses one index for a target and its text.
      parsed.more.push_back({morePercent.At({}), moreSeconds.At({})});
      parsed.moreTexts.emplace_back(part);
      at = next;
    }
    list.items.push_back(std::move(parsed));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return list;
}

// Gives only the item's first target; those joined to it are held in the item's more. The position
// must lie within the list, as the index is not checked.
staffing::ServiceLevelTarget ServiceLevelList::At(const Position& at) const {
  const Item& item = items[at.item];
  return {item.percent.At(at.percent), item.seconds.At(at.seconds)};
}

// Advances like an odometer: seconds turn fastest, then percents, then items. Two percents with
// two times each give both times for the first percent before the second begins. False means that
// the last combination has been reached.
bool ServiceLevelList::Next(Position& at) const {
  const Item& item = items[at.item];
  if (item.seconds.Next(at.seconds)) return true;
  if (item.percent.Next(at.percent)) {
    // The new percent must start again from its first time, or its earlier combinations would be
    // skipped.
    at.seconds = {};
    return true;
  }
  if (at.item + 1 >= items.size()) return false;
  at = {at.item + 1, {}, {}};
  return true;
}

// Joined targets don't count against it, as they add conditions and not cases: "80/20+95/60" is
// single.
bool ServiceLevelList::Single() const {
  return items.size() == 1 && SingleNumber(items[0].percent) && SingleNumber(items[0].seconds);
}

// Counts the targets beyond the first, so "80/20+95/60,90/10" gives 1 and an empty list 0.
std::size_t ServiceLevelList::MostJoined() const {
  std::size_t most = 0;
  for (const Item& item : items) most = std::max(most, item.more.size());
  return most;
}

// Returns the first problem, looking at an item's joined targets before its leading one. The share
// check precedes the range rule so that its more specific message wins.
std::string ServiceLevelList::Problem() const {
  for (const Item& item : items) {
    for (std::size_t i = 0; i < item.more.size(); ++i) {
      const NumberList percent = NumberList::Of(item.more[i].percent);
      const NumberList seconds = NumberList::Of(item.more[i].seconds);
      std::string problem = ShareProblem(percent);
      if (problem.empty()) problem = ListProblem(kServiceLevelPercent, percent);
      if (!problem.empty()) {
        return Joined({"the percent of ", Quoted(item.moreTexts[i]), ": ", problem});
      }
      problem = ListProblem(kPositive, seconds);
      if (!problem.empty()) {
        return Joined({"the seconds of ", Quoted(item.moreTexts[i]), ": ", problem});
      }
    }
    std::string problem = ShareProblem(item.percent);
    if (!problem.empty()) return Joined({"the percent of ", Quoted(item.text), ": ", problem});
    problem = ListProblem(kServiceLevelPercent, item.percent);
    if (!problem.empty()) return Joined({"the percent of ", Quoted(item.text), ": ", problem});
    problem = ListProblem(kPositive, item.seconds);
    if (!problem.empty()) return Joined({"the seconds of ", Quoted(item.text), ": ", problem});
  }
  return {};
}

std::size_t ServiceLevelList::EchoWidth() const {
  std::size_t width = 0;
  for (const Item& item : items) {
    // The zx:: is needed because the member function of the same name hides the free one. The
    // added 1 is the slash, and below it is the plus: "80/20+95/60" takes 5 + 1 + 5 = 11
    // characters.
    std::size_t joined = zx::EchoWidth(item.percent) + 1 + zx::EchoWidth(item.seconds);
    for (const staffing::ServiceLevelTarget& more : item.more) {
      joined += 1 + ServiceLevelText(more).size();
    }
    width = std::max(width, joined);
  }
  return width;
}

std::size_t EchoWidth(const NumberList& list) {
  std::size_t width = 0;
  for (const double x : list.WidestValues()) width = std::max(width, RoundTripText(x).size());
  return width;
}

std::string ServiceLevelText(const staffing::ServiceLevelTarget& target) {
  return Joined({RoundTripText(target.percent), "/", RoundTripText(target.seconds)});
}

// Joins with + and no blanks, a form that Parse accepts.
std::string ServiceLevelText(const staffing::ServiceLevelTarget& target,
                             const std::vector<staffing::ServiceLevelTarget>& more) {
  std::string text = ServiceLevelText(target);
  for (const staffing::ServiceLevelTarget& next : more) text += "+" + ServiceLevelText(next);
  return text;
}

// Missing time and percentage inputs with a fallback become 0, while a missing interval keeps the
// request's own default. The others are passed on as they come, so that absent stays distinct from
// 0. The agent counts are not copied.
staffing::StaffingRequest RequestOf(const StaffCase& c, bool fractional) {
  staffing::StaffingRequest request;
  request.calls = c.Number(Id::kCalls);
  request.erlangs = c.Number(Id::kErlangs);
  request.intervalMinutes = c.Number(Id::kInterval).value_or(request.intervalMinutes);
  request.ahtSeconds = c.Number(Id::kAht).value_or(0);
  request.serviceLevel = c.serviceLevel;
  request.moreServiceLevels = c.moreServiceLevels;
  request.asaSeconds = c.Number(Id::kMaxAsa);
  request.maxOccupancyPercent = c.Number(Id::kMaxOccupancyPercent);
  request.maxAbandonPercent = c.Number(Id::kMaxAbandonPercent);
  request.maxWaitPercent = c.Number(Id::kMaxWaitPercent);
  request.shrinkagePercent = c.Number(Id::kShrinkagePercent).value_or(0);
  request.patienceSeconds = c.Number(Id::kPatience);
  request.shortAbandonSeconds = c.Number(Id::kShortAbandon);
  request.lines = c.Number(Id::kLines);
  request.maxBlockingPercent = c.Number(Id::kMaxBlockingPercent);
  request.redialPercent = c.Number(Id::kRedialPercent).value_or(0);
  request.fractional = fractional;
  return request;
}

// Works on a copy, so the shared settings serve the next case unchanged. Both fields are assigned
// even when the case lacks them, so their shared values never carry over.
bandwidth::CallSettings CaseCall(const bandwidth::CallSettings& shared, const StaffCase& c) {
  bandwidth::CallSettings call = shared;
  call.codecKbps = c.Number(Id::kCodecKbps);
  call.ptime = c.Number(Id::kPtime);
  return call;
}

}  // namespace zx
