#pragma once

// The numbers the commands take, each by its option name ("--busy-percent"),
// which is also its column in an input file ("busy-percent"), and the rule
// that refuses a value: the same tests as the program's entry fields.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class Param {
  kErlangs,
  kCcs,
  kCalls,
  kDays,
  kBusyPercent,
  kHoldingMinutes,
  kHoldingSeconds,
  kGos,
  kT,
  kTarget,
  kCircuits,
  kMinutes,  // convert only
  kSeconds,  // convert only
  kCount
};

inline constexpr std::size_t kParamCount = static_cast<std::size_t>(Param::kCount);

// Which params are given.
using ParamSet = std::array<bool, kParamCount>;

// "busy-percent": the option without its dashes, and the input file's column.
std::string_view ParamName(Param param);
// The param of a name, if it is one.
std::optional<Param> ParamNamed(std::string_view name);

// What a value must be; the empty text when it is accepted.
enum class Rule {
  kPositive,         // greater than 0
  kPercentage,       // greater than 0 and at most 100
  kProbability,      // greater than 0 and less than 1
  kWholeCircuits,    // a whole number, at least 1
  kReverseMultiple,  // at least 0 and less than 10
  kThresholds,       // the delay table's t values: 1 to 7, rising, each above 0 and below 10
  kMinutesValue,     // the unit conversions: above 0 and at most their limit
  kErlangsValue,
  kCcsValue,
  kSecondsValue,
};

// Why value is refused under rule ("must be greater than 0 and less than 1"),
// or the empty text. Thresholds are checked as a list by ThresholdsRefusal.
std::string Refusal(Rule rule, double value);
std::string ThresholdsRefusal(const std::vector<double>& thresholds);

// One number of a command.
struct ParamRule {
  Param param;
  Rule rule;
  std::string_view help;
};

// The values of one case, by param; the delay table's t values are a list.
struct Case {
  std::array<std::optional<double>, kParamCount> values{};
  std::vector<double> thresholds;

  bool Has(Param p) const { return values[static_cast<std::size_t>(p)].has_value(); }
  // The value of a param the case has.
  double At(Param p) const { return *values[static_cast<std::size_t>(p)]; }
};

}  // namespace zx
