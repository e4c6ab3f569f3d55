#pragma once

// The numbers the commands take. Each is one Param, written once: its name
// (the option --busy-percent and the input file's column busy_percent), the
// rule a value must pass and the help that describes it. A command lists the
// params it takes; the ones several commands share are here, a command's own
// ones in its file. A param is known by its address: two params may share a
// name (--circuits of size and of the circuit table window) and differ in
// their rules.
//
// Names in output (csv headers, json keys, the text form's header) are in
// snake_case (busy_percent); input file headers are matched without regard to
// case and with - and _ alike, so "Busy-Percent" is busy_percent too.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/io/number_list.h"
#include "engine/arguments.h"

namespace zx::bandwidth {
struct CallSettings;
}  // namespace zx::bandwidth

namespace zx {

// What a value must be: why a value is refused (the empty text when it is
// accepted) and the range the help shows, such as "(> 0, < 1)".
struct Rule {
  std::string (*refusal)(double value);
  std::string_view range;
};

std::string PositiveRefusal(double value);
std::string NotNegativeRefusal(double value);
std::string PercentageRefusal(double value);
std::string WholeCircuitsRefusal(double value);
// The engine's loads and counts: each at most its one bound, engine::kMaxLoad
// (a load in CCS at most 36 times it).
using engine::CountRefusal;
using engine::LoadRefusal;
using engine::PositiveCountRefusal;
using engine::ProbabilityRefusal;
using engine::WholeCountRefusal;
using engine::WholePositiveCountRefusal;
std::string CcsLoadRefusal(double value);
std::string ReverseMultipleRefusal(double value);
std::string ThresholdRefusal(double value);
std::string MinutesValueRefusal(double value);
std::string ErlangsValueRefusal(double value);
std::string CcsValueRefusal(double value);
std::string SecondsValueRefusal(double value);

inline constexpr Rule kPositive{PositiveRefusal, "(> 0)"};
inline constexpr Rule kNotNegative{NotNegativeRefusal, "(>= 0)"};
inline constexpr Rule kPercentage{PercentageRefusal, "(> 0, <= 100)"};
inline constexpr Rule kProbability{ProbabilityRefusal, "(> 0, < 1)"};
inline constexpr Rule kWholeCircuits{WholeCircuitsRefusal, "(a whole number, >= 1)"};
// The bound these share is stated once in each command's help.
inline constexpr Rule kErlangsLoad{LoadRefusal, "(> 0)"};
inline constexpr Rule kCcsLoad{CcsLoadRefusal, "(> 0)"};
inline constexpr Rule kCircuitCount{CountRefusal, "(>= 0)"};
inline constexpr Rule kPositiveCircuitCount{PositiveCountRefusal, "(> 0)"};
inline constexpr Rule kWholeCircuitCount{WholeCountRefusal, "(a whole number, >= 0)"};
inline constexpr Rule kWholePositiveCircuitCount{WholePositiveCountRefusal,
                                                 "(a whole number, >= 1)"};
inline constexpr Rule kReverseMultiple{ReverseMultipleRefusal, "(>= 0, < 10)"};
// The screens' delay table thresholds.
inline constexpr Rule kThreshold{ThresholdRefusal, "(> 0, < 10)"};
// The unit conversions: above 0 and at most their limit.
inline constexpr Rule kMinutesValue{MinutesValueRefusal, ""};
inline constexpr Rule kErlangsValue{ErlangsValueRefusal, ""};
inline constexpr Rule kCcsValue{CcsValueRefusal, ""};
inline constexpr Rule kSecondsValue{SecondsValueRefusal, ""};

// A param whose numbers are one list for every case rather than numbers
// swept one case each: the delay table's t values, a table's window of
// circuit counts.
struct ListForm {
  std::size_t most = 0;   // the most numbers it may have; 0 for any number
  bool rising = false;    // each number above the one before
  std::string_view what;  // its numbers in messages: "t values"
};

struct Param {
  std::string_view name;  // snake_case: its column, and its option with - for _
  const Rule* rule;
  std::string_view help;  // the help shows it followed by the rule's range
  const ListForm* list = nullptr;
};

// A param as an option: "--busy-percent" for busy_percent.
std::string OptionName(const Param& param);
// Whether two names are the same name: case and - or _ aside.
bool SameName(std::string_view a, std::string_view b);

// The params several commands share, by the names of their options.
namespace param {

// The load, given one of three ways (load_options.h).
inline constexpr Param kErlangs{"erlangs", &kErlangsLoad, "the traffic load in Erlangs"};
inline constexpr Param kCcs{"ccs", &kCcsLoad, "the traffic load in CCS"};
inline constexpr Param kCalls{"calls", &kPositive, "the total number of calls per period"};
inline constexpr Param kDays{"days", &kPositive, "the number of days in the period"};
inline constexpr Param kBusyPercent{"busy_percent", &kPercentage,
                                    "the percentage of calls in the busy hour"};
inline constexpr Param kHoldingMinutes{"holding_minutes", &kPositive,
                                       "the average call holding time in minutes"};
inline constexpr Param kHoldingSeconds{"holding_seconds", &kPositive,
                                       "the average call holding time in seconds"};

inline constexpr Param kGos{"gos", &kProbability, "the grade of service"};
// The screens' whole circuit counts.
inline constexpr Param kCircuits{"circuits", &kWholeCircuits, "the number of circuits"};

}  // namespace param

// A command's params: lists of them and single ones, one after another.
inline void AppendParams(std::vector<const Param*>& params, const Param& param) {
  params.push_back(&param);
}
inline void AppendParams(std::vector<const Param*>& params, std::span<const Param* const> list) {
  params.insert(params.end(), list.begin(), list.end());
}
template <typename... Parts>
std::vector<const Param*> ParamsOf(const Parts&... parts) {
  std::vector<const Param*> params;
  (AppendParams(params, parts), ...);
  return params;
}

// The params given for a case or a command line.
class ParamSet {
 public:
  bool Has(const Param& param) const;
  // Whether a param of this name is given, whichever its rule.
  bool HasNamed(std::string_view name) const;
  void Add(const Param& param);

 private:
  std::vector<const Param*> params;
};

// The values of one case: a number for each swept param, a list for each
// list param, and whether the answer may be a real server count.
class CaseValues {
 public:
  bool Has(const Param& param) const { return Find(param) != nullptr; }
  // The value of a param the case has.
  double At(const Param& param) const { return *Find(param); }
  void Set(const Param& param, double value);

  // The list of a list param, or null when it is not given.
  const NumberList* List(const Param& param) const;
  void SetList(const Param& param, std::shared_ptr<const NumberList> list);

  bool fractional = false;
  // What a call takes on the network (--codec), the same for every case of a
  // command line; null without it.
  const bandwidth::CallSettings* call = nullptr;

 private:
  const double* Find(const Param& param) const;

  std::vector<std::pair<const Param*, double>> values;
  std::vector<std::pair<const Param*, std::shared_ptr<const NumberList>>> lists;
};

}  // namespace zx
