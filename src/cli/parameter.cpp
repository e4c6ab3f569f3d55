#include "cli/parameter.h"

#include "cli/round_trip_text.h"
#include "misc/unit_conversion.h"
#include "shell/entry_field.h"
#include "traffic/t_values.h"

namespace zx {

namespace {

constexpr std::array<std::string_view, kParamCount> kNames = {
    "erlangs", "ccs", "calls",  "days",     "busy-percent", "holding-minutes", "holding-seconds",
    "gos",     "t",   "target", "circuits", "minutes",      "seconds"};

// A delay threshold or a reverse multiple of 10 holding times or more is refused.
constexpr double kMultipleCeiling = 10;

EntryReply Reply(double value) { return {"", value}; }

std::string ConversionRefusal(TrafficUnit unit, double value) {
  const UnitConversion& conversion = ConversionFrom(unit);
  if (CheckConversionValue(conversion, value) == ConversionCheck::kAccepted) return {};
  return "must be greater than 0 and at most " + RoundTripText(conversion.upperLimit);
}

}  // namespace

std::string_view ParamName(Param param) { return kNames[static_cast<std::size_t>(param)]; }

std::optional<Param> ParamNamed(std::string_view name) {
  for (std::size_t i = 0; i < kParamCount; ++i) {
    if (kNames[i] == name) return static_cast<Param>(i);
  }
  return std::nullopt;
}

std::string Refusal(Rule rule, double value) {
  switch (rule) {
    case Rule::kPositive:
      return Positive(Reply(value)) ? "" : "must be greater than 0";
    case Rule::kPercentage:
      return Percentage(Reply(value)) ? "" : "must be greater than 0 and at most 100";
    case Rule::kProbability:
      return Probability(Reply(value)) ? "" : "must be greater than 0 and less than 1";
    case Rule::kWholeCircuits:
      return WholePositive(Reply(value)) ? "" : "must be a whole number of circuits, at least 1";
    case Rule::kReverseMultiple:
      return value >= 0 && value < kMultipleCeiling ? "" : "must be at least 0 and less than 10";
    case Rule::kThresholds:
      return value > 0 && value < kMultipleCeiling ? "" : "must be greater than 0 and less than 10";
    case Rule::kMinutesValue:
      return ConversionRefusal(TrafficUnit::kMinutes, value);
    case Rule::kErlangsValue:
      return ConversionRefusal(TrafficUnit::kErlangs, value);
    case Rule::kCcsValue:
      return ConversionRefusal(TrafficUnit::kCcs, value);
    case Rule::kSecondsValue:
      return ConversionRefusal(TrafficUnit::kSeconds, value);
  }
  return {};
}

std::string ThresholdsRefusal(const std::vector<double>& thresholds) {
  if (thresholds.size() > static_cast<std::size_t>(TValues::kMax)) {
    return "at most " + std::to_string(TValues::kMax) + " t values";
  }
  for (std::size_t k = 1; k < thresholds.size(); ++k) {
    if (!(thresholds[k] > thresholds[k - 1])) return "the t values must rise";
  }
  return {};
}

}  // namespace zx
