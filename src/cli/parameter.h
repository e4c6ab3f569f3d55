#pragma once

// The numbers the commands take. Each is one Param, written once: its name
// (the option --busy-percent and the input file's column busy-percent), the
// rule a value must pass and the help that describes it. The rules are the
// tests of the program's entry fields. A command lists the params it takes;
// the ones several commands share are here, a command's own ones in its file.
// A param is known by its address: two params may share a name (--t of the
// delay table and of reverse erlang-c) and differ in their rules.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx {

// What a value must be: why a value is refused (the empty text when it is
// accepted) and the range the help shows, such as "(> 0, < 1)".
struct Rule {
  std::string (*refusal)(double value);
  std::string_view range;
};

std::string PositiveRefusal(double value);
std::string PercentageRefusal(double value);
std::string ProbabilityRefusal(double value);
std::string WholeCircuitsRefusal(double value);
std::string ReverseMultipleRefusal(double value);
std::string ThresholdRefusal(double value);
std::string MinutesValueRefusal(double value);
std::string ErlangsValueRefusal(double value);
std::string CcsValueRefusal(double value);
std::string SecondsValueRefusal(double value);

inline constexpr Rule kPositive{PositiveRefusal, "(> 0)"};
inline constexpr Rule kPercentage{PercentageRefusal, "(> 0, <= 100)"};
inline constexpr Rule kProbability{ProbabilityRefusal, "(> 0, < 1)"};
inline constexpr Rule kWholeCircuits{WholeCircuitsRefusal, "(a whole number, >= 1)"};
inline constexpr Rule kReverseMultiple{ReverseMultipleRefusal, "(>= 0, < 10)"};
// The delay table's t values, each; ThresholdsRefusal checks them as a list.
inline constexpr Rule kThreshold{ThresholdRefusal, "(> 0, < 10)"};
// The unit conversions: above 0 and at most their limit.
inline constexpr Rule kMinutesValue{MinutesValueRefusal, ""};
inline constexpr Rule kErlangsValue{ErlangsValueRefusal, ""};
inline constexpr Rule kCcsValue{CcsValueRefusal, ""};
inline constexpr Rule kSecondsValue{SecondsValueRefusal, ""};

// Why a list of t values is refused (too many, not rising), or the empty text.
std::string ThresholdsRefusal(const std::vector<double>& thresholds);

struct Param {
  std::string_view name;  // the option without its dashes, and the input column
  const Rule* rule;
  std::string_view help;  // the help shows it followed by the rule's range
  // The delay table's t values: one list, the same for every case, rather
  // than numbers swept one case each.
  bool thresholdList = false;
};

// The params several commands share, by the names of their options.
namespace param {

// The load, given one of three ways (load_options.h).
inline constexpr Param kErlangs{"erlangs", &kPositive, "the traffic load in Erlangs"};
inline constexpr Param kCcs{"ccs", &kPositive, "the traffic load in CCS"};
inline constexpr Param kCalls{"calls", &kPositive, "the total number of calls per period"};
inline constexpr Param kDays{"days", &kPositive, "the number of days in the period"};
inline constexpr Param kBusyPercent{"busy-percent", &kPercentage,
                                    "the percentage of calls in the busy hour"};
inline constexpr Param kHoldingMinutes{"holding-minutes", &kPositive,
                                       "the average call holding time in minutes"};
inline constexpr Param kHoldingSeconds{"holding-seconds", &kPositive,
                                       "the average call holding time in seconds"};

inline constexpr Param kGos{"gos", &kProbability, "the grade of service"};
inline constexpr Param kCircuits{"circuits", &kWholeCircuits, "the number of circuits"};

}  // namespace param

// The params given for a case or a command line.
class ParamSet {
 public:
  bool Has(const Param& param) const;
  void Add(const Param& param);

 private:
  std::vector<const Param*> params;
};

// The values of one case, by param; the delay table's t values are a list.
class Case {
 public:
  bool Has(const Param& param) const { return Find(param) != nullptr; }
  // The value of a param the case has.
  double At(const Param& param) const { return *Find(param); }
  void Set(const Param& param, double value);

  std::vector<double> thresholds;

 private:
  const double* Find(const Param& param) const;

  std::vector<std::pair<const Param*, double>> values;
};

}  // namespace zx
