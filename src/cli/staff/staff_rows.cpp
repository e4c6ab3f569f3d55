/*
 * Turns staffing results into table columns and named fields, and a day's total into a sentence or
 * rows. StaffColumns picks the columns from the layout alone, while StaffInputFields and
 * StaffResultFields make the fields of one case, leaving out what it does not have. The two sides
 * meet through the names in the ResultColumn constants and the input table, so a result added to
 * one needs the same name, place and condition in the other. Measured fields carry the full value
 * beside a rounded text.
 */
#include "cli/staff/staff_rows.h"

#include <cmath>
#include <deque>

#include "cli/framework/command_table.h"
#include "cli/io/number_list.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

using Id = StaffInputId;

// The widths of the results in the text form, for the values of a large
// centre ("1234.56" Erlangs, "999.9 s").
constexpr ResultColumn kLoad{"load", 7};
constexpr ResultColumn kAgents{"agents", 6};
constexpr ResultColumn kScheduled{"scheduled", 6};
constexpr ResultColumn kServiceLevel{"service_level", 7};
constexpr ResultColumn kAsa{"asa", 7};
constexpr ResultColumn kOccupancy{"occupancy", 7};
constexpr ResultColumn kPWait{"p_wait", 7};
constexpr ResultColumn kAbandon{"abandon", 7};
constexpr ResultColumn kAbandonedCalls{"abandoned_calls", 7};
constexpr ResultColumn kAbandonedWithin{"abandoned_within", 7};
constexpr ResultColumn kMeanWait{"mean_wait", 7};
constexpr ResultColumn kMeetsTargets{"meets_targets", 5};
constexpr ResultColumn kStable{"stable", 5};
constexpr ResultColumn kAgentHours{"agent_hours", 7};
constexpr ResultColumn kMaxCalls{"max_calls", 9};
constexpr ResultColumn kMaxLoad{"max_load", 8};
constexpr ResultColumn kPeakAgents{"peak_agents", 6};
constexpr ResultColumn kPeakScheduled{"peak_scheduled", 6};
constexpr ResultColumn kLines{"lines", 6};
constexpr ResultColumn kBlocking{"blocking", 7};
constexpr ResultColumn kTotalOffered{"total_offered", 7};
constexpr ResultColumn kLostShare{"lost_share", 7};
constexpr ResultColumn kKbpsPerCall{"kbps_per_call", 7};
constexpr ResultColumn kPeakKbps{"peak_kbps", 9};
constexpr ResultColumn kMeanKbps{"mean_kbps", 9};

// Takes the place of a plain "false" in kStable. It is far wider than that column's 5 characters,
// but it is the last field of the row that carries it.
constexpr std::string_view kUnstableText = "false: agents <= load, the queue grows without end";

Field Share(const ResultColumn& result, double share) {
  return {result.name, share, PercentText(share)};
}

// "service_level_2" for the first target joined with +; the names live as
// long as the program.
std::string_view JoinedLevelName(std::size_t i) {
  // A deque, since its push_back leaves the existing elements where they are. In a vector, growth
  // would move the strings and leave the views handed out earlier dangling. Names are made on
  // demand: asking for i = 2 first creates service_level_2, _3 and _4.
  static std::deque<std::string> names;
  while (names.size() <= i) names.push_back("service_level_" + std::to_string(names.size() + 2));
  return names[i];
}

Field Seconds(const ResultColumn& result, double seconds) {
  return {result.name, seconds, SecondsText(seconds)};
}

// The value is 1 or 0; the caller gives the text, because an unstable row shows a reason and not
// just "false".
Field Truth(const ResultColumn& result, bool truth, std::string shown) {
  return {result.name, truth ? 1.0 : 0.0, std::move(shown), -1, FieldKind::kTruth};
}

std::string TruthText(bool truth) { return truth ? "true" : "false"; }

}  // namespace

// For display only: 0.79996 shows as "80.0 %" though it misses 80 %. Whether targets are met is
// therefore taken from the row and never from this text.
std::string PercentText(double share) { return FixedText(100 * share, 1) + " %"; }

std::string SecondsText(double seconds) { return FixedText(seconds, 1) + " s"; }

// Decides without seeing a row, so a column may stay without a field in some rows, as when a queue
// is unstable. The order here follows the order in which the field functions below push.
std::vector<Column> StaffColumns(const StaffLayout& layout) {
  std::vector<Column> columns;
  for (const StaffInput& input : StaffInputs()) {
    if (layout.Has(input.id)) {
      columns.push_back(
          {std::string(input.column), layout.widths[static_cast<std::size_t>(input.id)]});
    }
  }
  auto add = [&](const ResultColumn& result) {
    columns.push_back({std::string(result.name), result.width});
  };
  // First among the results, as StaffLimitFields puts these two before the fields of the row.
  if (layout.solve) {
    add(kMaxCalls);
    add(kMaxLoad);
  }
  add(kLoad);
  // When agents are evaluated they are an input and already echoed above; a second column would
  // repeat the name.
  if (!layout.evaluate) add(kAgents);
  // The same holds for lines: a count that was sized gets a column only if lines is no input. In
  // an input file with a lines column, a blank cell stays blank even when the lines of that row
  // were sized.
  if (layout.lines && !layout.Has(Id::kLines)) add(kLines);
  add(kScheduled);
  if (layout.Has(Id::kSl)) add(kServiceLevel);
  // One column for each further target joined with +: a count of 2 adds service_level_2 and
  // service_level_3.
  for (std::size_t i = 0; i < layout.moreServiceLevels; ++i) {
    columns.push_back({std::string(JoinedLevelName(i)), kServiceLevel.width});
  }
  add(kAsa);
  add(kOccupancy);
  add(kPWait);
  if (layout.lines) add(kBlocking);
  if (layout.redials) {
    add(kTotalOffered);
    add(kLostShare);
  }
  if (layout.abandonment) {
    add(kAbandon);
    if (layout.Has(Id::kSl) || layout.Has(Id::kShortAbandon)) add(kAbandonedWithin);
    add(kAbandonedCalls);
    add(kMeanWait);
  }
  if (layout.bandwidth) {
    add(kKbpsPerCall);
    add(kPeakKbps);
    add(kMeanKbps);
  }
  // Sized agents and solved loads are found by meeting the targets, so only a plain evaluation
  // needs a verdict. Stability is a question for Erlang C alone, where nobody hangs up and the
  // queue can grow without end.
  if (layout.evaluate && !layout.solve) {
    add(kMeetsTargets);
    if (layout.erlangC) add(kStable);
  }
  // Filled by the rows of StaffTotalRows; the fields of a single interval never include these
  // three.
  if (layout.total) {
    add(kAgentHours);
    add(kPeakAgents);
    add(kPeakScheduled);
  }
  return columns;
}

// Goes by what the case holds and not by the layout: an input that was not given yields no field.
Fields StaffInputFields(const StaffCase& c) {
  Fields fields;
  for (const StaffInput& input : StaffInputs()) {
    switch (input.kind) {
      case StaffInputKind::kLabel:
        if (c.label) {
          fields.push_back({input.column, 0, *c.label, -1, FieldKind::kText});
        }
        break;
      case StaffInputKind::kServiceLevel:
        if (c.serviceLevel) {
          fields.push_back({input.column, 0, ServiceLevelText(*c.serviceLevel, c.moreServiceLevels),
                            -1, FieldKind::kText});
        }
        break;
      case StaffInputKind::kNumber:
        // Tests whether a number is present, not whether it is nonzero, so a shrinkage of 0 is
        // still echoed as "0".
        if (const std::optional<double> x = c.Number(input.id)) {
          fields.push_back({input.column, *x, RoundTripText(*x)});
        }
        break;
    }
  }
  return fields;
}

// `call` may be null, and then the bandwidth fields are left out; they also need a row with finite
// lines.
Fields StaffResultFields(const staffing::StaffingRow& row, const StaffLayout& layout,
                         const bandwidth::CallBandwidth* call) {
  Fields fields = {EngineField(kLoad.name, row.load)};
  if (!layout.evaluate) fields.push_back(EngineField(kAgents.name, row.agents));
  // Null when the row has no measures or its measures have no lines. Every use of the lines below
  // checks this pointer first.
  const staffing::LineMeasures* lines =
      row.measures && row.measures->lines ? &*row.measures->lines : nullptr;
  if (lines != nullptr && !layout.Has(Id::kLines))
    fields.push_back(EngineField(kLines.name, lines->lines));
  fields.push_back(EngineField(kScheduled.name, row.scheduled));
  // No measures means agents <= load, so there is no steady queue to describe. The row ends with
  // two false verdicts, whatever the layout says, and this return is what makes the dereference
  // below valid.
  if (!row.measures) {
    fields.push_back(Truth(kMeetsTargets, false, TruthText(false)));
    fields.push_back(Truth(kStable, false, std::string(kUnstableText)));
    return fields;
  }
  const staffing::QueueMeasures& measures = *row.measures;
  if (measures.serviceLevel) fields.push_back(Share(kServiceLevel, *measures.serviceLevel));
  // The index picks the same name as in StaffColumns. A case with fewer joined targets than the
  // layout allows for leaves the later columns without a field.
  for (std::size_t i = 0; i < measures.moreServiceLevels.size(); ++i) {
    const double share = measures.moreServiceLevels[i];
    fields.push_back({JoinedLevelName(i), share, PercentText(share)});
  }
  fields.push_back(Seconds(kAsa, measures.asa));
  fields.push_back(Share(kOccupancy, measures.occupancy));
  fields.push_back(Share(kPWait, measures.pWait));
  if (lines != nullptr) {
    fields.push_back(Share(kBlocking, lines->blocking));
    if (layout.redials) {
      fields.push_back(EngineField(kTotalOffered.name, lines->totalOffered));
      fields.push_back(Share(kLostShare, lines->lostShare));
    }
  }
  if (measures.abandonment) {
    const staffing::Abandonment& abandonment = *measures.abandonment;
    fields.push_back(Share(kAbandon, abandonment.abandon));
    if (abandonment.abandonedWithin) {
      fields.push_back(Share(kAbandonedWithin, *abandonment.abandonedWithin));
    }
    fields.push_back({kAbandonedCalls.name, abandonment.abandonedCalls,
                      FixedText(abandonment.abandonedCalls, 1)});
    fields.push_back(Seconds(kMeanWait, abandonment.meanWait));
  }
  // The peak takes every line as busy, the mean only the lines in use on average: 50 lines at 87.2
  // kbit/s make a peak of 4360.
  if (lines != nullptr && call != nullptr) {
    fields.push_back(EngineField(kKbpsPerCall.name, call->kbpsPerCall));
    fields.push_back(EngineField(kPeakKbps.name, bandwidth::GroupKbps(*call, lines->lines)));
    fields.push_back(EngineField(kMeanKbps.name, bandwidth::GroupKbps(*call, lines->linesInUse)));
  }
  // A row that gets here has measures, so for Erlang C it is stable by now.
  if (layout.evaluate && !layout.solve) {
    fields.push_back(Truth(kMeetsTargets, row.meetsTargets, TruthText(row.meetsTargets)));
    if (layout.erlangC) fields.push_back(Truth(kStable, true, TruthText(true)));
  }
  return fields;
}

namespace {

// A single interval without a target makes the whole day "not known", since a figure would cover
// only part of the calls. One target gives a bare percentage; several are each named, as in
// "80/20: 75.0 %, 90/30: 88.0 %".
std::string ServiceLevelsText(const staffing::DayTotal& total) {
  const std::vector<staffing::TargetTotal>& targets = total.ServiceLevels();
  if (total.SomeWithoutTarget() || targets.empty()) return "not known";
  auto shown = [](const staffing::TargetTotal& t) {
    const std::optional<double> level = t.ServiceLevel();
    return level ? PercentText(*level) : "not known";
  };
  if (targets.size() == 1) return shown(targets.front());
  std::string text;
  for (const staffing::TargetTotal& t : targets) {
    text += Joined({text.empty() ? "" : ", ", ServiceLevelText(t.target), ": ", shown(t)});
  }
  return text;
}

}  // namespace

// The fields after the two maxima describe the queue of limit.row, in the form of any other result
// row.
Fields StaffLimitFields(const staffing::LoadLimit& limit, const StaffLayout& layout,
                        const bandwidth::CallBandwidth* call) {
  Fields fields = {{kMaxCalls.name, limit.maxCalls, ReadableText(limit.maxCalls)},
                   {kMaxLoad.name, limit.maxLoad, ReadableText(limit.maxLoad)}};
  const Fields results = StaffResultFields(limit.row, layout, call);
  fields.insert(fields.end(), results.begin(), results.end());
  return fields;
}

// The caller counts the intervals answered and failed; they only word the sentence and change no
// figure. Parts that do not apply, such as failures or abandoned calls, are left out, while a
// missing service level or ASA is written as "not known".
std::string StaffTotalLine(const staffing::DayTotal& total, int answered, int failed) {
  const double calls = total.Calls();
  std::string line =
      Joined({"total of ", std::to_string(answered), answered == 1 ? " interval" : " intervals"});
  if (failed > 0) {
    line += Joined({" (", std::to_string(failed), failed == 1 ? " interval" : " intervals",
                    " failed, not counted)"});
  }
  const std::optional<double> asa = total.AsaOfStable();
  // Whole calls are shown without decimals, others with one: 400 and 12.5.
  line +=
      Joined({": ", FixedText(calls, std::floor(calls) == calls ? 0 : 1), " calls, ",
              FixedText(total.AgentHoursScheduled(), 1), " agent-hours scheduled, service level ",
              ServiceLevelsText(total), ", ASA ", asa ? SecondsText(*asa) : "not known"});
  if (const int unstable = total.Unstable(); unstable > 0) {
    line += Joined({" (", std::to_string(unstable), unstable == 1 ? " interval" : " intervals",
                    " with agents <= load not counted)"});
  }
  if (const std::optional<double> abandoned = total.AbandonedCalls()) {
    line += Joined({", ", FixedText(*abandoned, 1), " abandoned calls"});
  }
  line += Joined({", peak ", ReadableText(total.PeakAgents()), " agents (",
                  ReadableText(total.PeakScheduled()), " scheduled)"});
  if (const std::optional<double> occupancy = total.Occupancy()) {
    line += Joined({", occupancy ", PercentText(*occupancy)});
  }
  return line;
}

// One pair of inputs and results per target. Calls and service level belong to the target, but
// hours, ASA, occupancy, abandoned calls and peaks are those of the whole day and repeat in every
// row, so they must not be summed over the rows.
std::vector<std::pair<Fields, Fields>> StaffTotalRows(const staffing::DayTotal& total) {
  std::vector<std::pair<Fields, Fields>> rows;
  auto add = [&](const staffing::TargetTotal* target) {
    // Written out by hand, these names have to stay equal to the input columns, or the total would
    // not line up with the intervals above it.
    Fields inputs = {{"start", 0, "total", -1, FieldKind::kText}};
    if (target) {
      inputs.push_back({"sl", 0, ServiceLevelText(target->target), -1, FieldKind::kText});
    }
    const double calls = target ? target->calls : total.Calls();
    inputs.push_back({"calls", calls, RoundTripText(calls)});
    Fields results = {
        {kAgentHours.name, total.AgentHoursScheduled(), FixedText(total.AgentHoursScheduled(), 1)}};
    // A level that is not known is simply left out here, where StaffTotalLine says so in words.
    if (target && target->ServiceLevel()) {
      results.push_back(Share(kServiceLevel, *target->ServiceLevel()));
    }
    if (const std::optional<double> asa = total.AsaOfStable()) {
      results.push_back(Seconds(kAsa, *asa));
    }
    if (const std::optional<double> occupancy = total.Occupancy()) {
      results.push_back(Share(kOccupancy, *occupancy));
    }
    if (const std::optional<double> abandoned = total.AbandonedCalls()) {
      results.push_back({kAbandonedCalls.name, *abandoned, FixedText(*abandoned, 1)});
    }
    results.push_back({kPeakAgents.name, total.PeakAgents(), ReadableText(total.PeakAgents())});
    results.push_back(
        {kPeakScheduled.name, total.PeakScheduled(), ReadableText(total.PeakScheduled())});
    rows.emplace_back(std::move(inputs), std::move(results));
  };
  for (const staffing::TargetTotal& target : total.ServiceLevels()) add(&target);
  // A day without any target still gets its one row, with all its calls and no sl.
  if (total.ServiceLevels().empty()) add(nullptr);
  return rows;
}

}  // namespace zx
