/*
 * Checks numeric parameters before a calculation and keeps the values chosen for a case. The
 * single-value checks either wrap the number for a shared entry rule, ask the unit conversion's
 * own check, or compare it with fixed bounds, and answer with the text of the refusal. ParamSet
 * and Case identify a parameter by its address, not its contents, so the same Param object must be
 * used to store and to look up, and must outlive both.
 */
#include "cli/parameter.h"

#include <algorithm>

#include "cli/number_list.h"
#include "erlangc/model/t_values.h"
#include "misc/unit_conversion.h"
#include "shell/entry_field.h"

namespace zx {

namespace {

// A delay threshold or a reverse multiple of 10 holding times or more is refused.
constexpr double kMultipleCeiling = 10;

EntryReply Reply(double value) { return {"", value}; }

// The limit quoted comes from the same conversion entry that judged the value, so text and check
// agree for each unit.
std::string ConversionRefusal(TrafficUnit unit, double value) {
  const UnitConversion& conversion = ConversionFrom(unit);
  if (CheckConversionValue(conversion, value) == ConversionCheck::kAccepted) return {};
  return "must be greater than 0 and at most " + RoundTripText(conversion.upperLimit);
}

}  // namespace

std::string PositiveRefusal(double value) {
  return Positive(Reply(value)) ? "" : "must be greater than 0";
}

std::string PercentageRefusal(double value) {
  return Percentage(Reply(value)) ? "" : "must be greater than 0 and at most 100";
}

std::string ProbabilityRefusal(double value) {
  return Probability(Reply(value)) ? "" : "must be greater than 0 and less than 1";
}

std::string WholeCircuitsRefusal(double value) {
  return WholePositive(Reply(value)) ? "" : "must be a whole number of circuits, at least 1";
}

// Zero passes here but not in ThresholdRefusal; 10 itself fails in both, as does NaN, since its
// comparisons are false.
std::string ReverseMultipleRefusal(double value) {
  return value >= 0 && value < kMultipleCeiling ? "" : "must be at least 0 and less than 10";
}

std::string ThresholdRefusal(double value) {
  return value > 0 && value < kMultipleCeiling ? "" : "must be greater than 0 and less than 10";
}

std::string MinutesValueRefusal(double value) {
  return ConversionRefusal(TrafficUnit::kMinutes, value);
}

std::string ErlangsValueRefusal(double value) {
  return ConversionRefusal(TrafficUnit::kErlangs, value);
}

std::string CcsValueRefusal(double value) { return ConversionRefusal(TrafficUnit::kCcs, value); }

std::string SecondsValueRefusal(double value) {
  return ConversionRefusal(TrafficUnit::kSeconds, value);
}

std::string ThresholdsRefusal(const std::vector<double>& thresholds) {
  if (thresholds.size() > static_cast<std::size_t>(TValues::kMax)) {
    return "at most " + std::to_string(TValues::kMax) + " t values";
  }
  for (std::size_t k = 1; k < thresholds.size(); ++k) {
    // Negated so that equal neighbours and NaN are refused too: 0.1, 0.2, 0.2 stops at k = 2.
    if (!(thresholds[k] > thresholds[k - 1])) return "the t values must rise";
  }
  return {};
}

bool ParamSet::Has(const Param& param) const {
  return std::find(params.begin(), params.end(), &param) != params.end();
}

// Adding a parameter again keeps its first position.
void ParamSet::Add(const Param& param) {
  if (!Has(param)) params.push_back(&param);
}

void Case::Set(const Param& param, double value) {
  for (auto& [p, v] : values) {
    if (p == &param) {
      v = value;
      return;
    }
  }
  values.emplace_back(&param, value);
}

// Points at the stored value itself, so a later Set of the same parameter changes what the caller
// sees; null when it was never set.
const double* Case::Find(const Param& param) const {
  for (const auto& [p, v] : values) {
    if (p == &param) return &v;
  }
  return nullptr;
}

}  // namespace zx
