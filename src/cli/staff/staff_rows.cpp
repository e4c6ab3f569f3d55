#include "cli/staff/staff_rows.h"

#include <cmath>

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
constexpr ResultColumn kMeanWait{"mean_wait", 7};
constexpr ResultColumn kMeetsTargets{"meets_targets", 5};
constexpr ResultColumn kStable{"stable", 5};

constexpr std::string_view kUnstableText = "false: agents <= load, the queue grows without end";

Field Share(const ResultColumn& result, double share) {
  return {result.name, share, PercentText(share)};
}

Field Seconds(const ResultColumn& result, double seconds) {
  return {result.name, seconds, SecondsText(seconds)};
}

Field Truth(const ResultColumn& result, bool truth, std::string shown) {
  return {result.name, truth ? 1.0 : 0.0, std::move(shown), -1, FieldKind::kTruth};
}

std::string TruthText(bool truth) { return truth ? "true" : "false"; }

}  // namespace

std::string PercentText(double share) { return FixedText(100 * share, 1) + " %"; }

std::string SecondsText(double seconds) { return FixedText(seconds, 1) + " s"; }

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
  add(kLoad);
  if (!layout.evaluate) add(kAgents);
  add(kScheduled);
  if (layout.Has(Id::kSl)) add(kServiceLevel);
  add(kAsa);
  add(kOccupancy);
  add(kPWait);
  if (layout.abandonment) {
    add(kAbandon);
    add(kAbandonedCalls);
    add(kMeanWait);
  }
  if (layout.evaluate) {
    add(kMeetsTargets);
    if (layout.erlangC) add(kStable);
  }
  return columns;
}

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
          fields.push_back(
              {input.column, 0, ServiceLevelText(*c.serviceLevel), -1, FieldKind::kText});
        }
        break;
      case StaffInputKind::kNumber:
        if (const std::optional<double> x = c.Number(input.id)) {
          fields.push_back({input.column, *x, RoundTripText(*x)});
        }
        break;
    }
  }
  return fields;
}

Fields StaffResultFields(const staffing::StaffingRow& row, const StaffLayout& layout) {
  Fields fields = {EngineField(kLoad.name, row.load)};
  if (!layout.evaluate) fields.push_back(EngineField(kAgents.name, row.agents));
  fields.push_back(EngineField(kScheduled.name, row.scheduled));
  if (!row.measures) {
    fields.push_back(Truth(kMeetsTargets, false, TruthText(false)));
    fields.push_back(Truth(kStable, false, std::string(kUnstableText)));
    return fields;
  }
  const staffing::QueueMeasures& measures = *row.measures;
  if (measures.serviceLevel) fields.push_back(Share(kServiceLevel, *measures.serviceLevel));
  fields.push_back(Seconds(kAsa, measures.asa));
  fields.push_back(Share(kOccupancy, measures.occupancy));
  fields.push_back(Share(kPWait, measures.pWait));
  if (measures.abandonment) {
    const staffing::Abandonment& abandonment = *measures.abandonment;
    fields.push_back(Share(kAbandon, abandonment.abandon));
    fields.push_back({kAbandonedCalls.name, abandonment.abandonedCalls,
                      FixedText(abandonment.abandonedCalls, 1)});
    fields.push_back(Seconds(kMeanWait, abandonment.meanWait));
  }
  if (layout.evaluate) {
    fields.push_back(Truth(kMeetsTargets, row.meetsTargets, TruthText(row.meetsTargets)));
    if (layout.erlangC) fields.push_back(Truth(kStable, true, TruthText(true)));
  }
  return fields;
}

std::string StaffTotalLine(const staffing::DayTotal& total, int answered, int failed) {
  const double calls = total.Calls();
  std::string line =
      Joined({"total of ", std::to_string(answered), answered == 1 ? " interval" : " intervals"});
  if (failed > 0) {
    line += Joined({" (", std::to_string(failed), failed == 1 ? " interval" : " intervals",
                    " failed, not counted)"});
  }
  line +=
      Joined({": ", FixedText(calls, std::floor(calls) == calls ? 0 : 1), " calls, ",
              FixedText(total.AgentHoursScheduled(), 1), " agent-hours scheduled, service level ",
              total.ServiceLevel() ? PercentText(*total.ServiceLevel()) : "not known", ", ASA ",
              total.Asa() ? SecondsText(*total.Asa()) : "not known"});
  if (const std::optional<double> abandoned = total.AbandonedCalls()) {
    line += Joined({", ", FixedText(*abandoned, 1), " abandoned calls"});
  }
  return line;
}

}  // namespace zx
