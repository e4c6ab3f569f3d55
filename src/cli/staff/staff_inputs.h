#pragma once

// The inputs of the staff command, each an option (--max-occupancy-percent)
// and a column of an input file (max_occupancy_percent), in the order the
// rows echo them: the interval's label, its traffic, its targets, the
// shrinkage, the callers' patience and the agents to evaluate. Every number
// may be a list or a range (number_list.h); a service-level target is
// PERCENT/SECONDS, and a list of them gives one case per target.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bandwidth/call_bandwidth.h"
#include "cli/framework/parameter.h"
#include "cli/io/number_list.h"
#include "staffing/staffing_request.h"

namespace zx {

enum class StaffInputId {
  kStart,  // the interval's label, a column only, carried through as it is
  kCalls,
  kErlangs,
  kInterval,
  kAht,
  kSl,
  kMaxAsa,
  kMaxOccupancyPercent,
  kMaxAbandonPercent,
  kMaxWaitPercent,
  kMaxBlockingPercent,
  kShrinkagePercent,
  kPatience,
  kShortAbandon,
  kLines,
  kRedialPercent,
  kAgents,
  kCodecKbps,
  kPtime,
  kCount
};

inline constexpr std::size_t kStaffInputCount = static_cast<std::size_t>(StaffInputId::kCount);

enum class StaffInputKind { kLabel, kNumber, kServiceLevel };

struct StaffInput {
  StaffInputId id;
  std::string_view column;  // snake_case: the rows' echo and the input file's column
  std::string_view option;  // "--max-occupancy-percent"; empty for the label
  StaffInputKind kind;
  const Rule* rule;  // a number's; null otherwise
  std::string_view help;
};

// Every input, in the order of the rows' echo.
const std::array<StaffInput, kStaffInputCount>& StaffInputs();

inline const StaffInput& InputOf(StaffInputId id) {
  return StaffInputs()[static_cast<std::size_t>(id)];
}

// The input a header names, matched without regard to case and with '-' and
// '_' alike ("Max-Occupancy-Percent"); nothing for another name.
std::optional<StaffInputId> StaffInputNamed(std::string_view header);

// The rules of the numbers beyond the shared ones (parameter.h).
std::string LoadErlangsRefusal(double value);
std::string ShrinkageRefusal(double value);
std::string ServiceLevelPercentRefusal(double value);
std::string WholeAgentsRefusal(double value);
std::string BoundedAgentsRefusal(double value);
std::string WholeLinesRefusal(double value);
// Loads and agents up to the engine's bound (engine::kMaxLoad): their ranges
// are made from it by BoundedRange.
inline constexpr Rule kLoadErlangs{LoadErlangsRefusal, ""};
inline constexpr Rule kShrinkage{ShrinkageRefusal, "(>= 0, < 100)"};
inline constexpr Rule kServiceLevelPercent{ServiceLevelPercentRefusal, "(> 0, < 100)"};
inline constexpr Rule kWholeAgents{WholeAgentsRefusal, ""};
inline constexpr Rule kBoundedAgents{BoundedAgentsRefusal, ""};
inline constexpr Rule kWholeLines{WholeLinesRefusal, ""};
inline constexpr Rule kRedialPercent{ShrinkageRefusal, "(>= 0, < 100)"};
inline constexpr Rule kBlockingPercent{ServiceLevelPercentRefusal, "(> 0, < 100)"};

// The range a rule's help shows, the bound of loads and agents written in.
std::string BoundedRange(const Rule& rule);

// Why the first number of a list that lies below 1 is taken for a share given
// for a percent (staffing::ShareGivenAsPercent); or the empty text.
std::string ShareProblem(const NumberList& list);

// Service-level targets as given: "80/20" (80 % within 20 s), a list
// "80/20,90/30", and either side of an item a range: "70:90:5/20" is five
// targets at 20 s, "80/10:30:10" three at 80 %. Never expanded; an item's
// seconds turn faster than its percents.
class ServiceLevelList {
 public:
  // Throws std::invalid_argument saying what is wrong: an item without its
  // seconds ("'80' is no service level: give PERCENT/SECONDS, as in 80/20"),
  // a side that is no number or range.
  static ServiceLevelList Parse(std::string_view text);

  struct Position {
    std::size_t item = 0;
    NumberList::Position percent;
    NumberList::Position seconds;
  };

  staffing::ServiceLevelTarget At(const Position& at) const;
  // The further targets of the item at `at`, joined to it with + (80/20+95/60):
  // single targets, in their order.
  const std::vector<staffing::ServiceLevelTarget>& MoreAt(const Position& at) const {
    return items[at.item].more;
  }
  // The most targets an item joins with +.
  std::size_t MostJoined() const;
  // Moves to the next target; false, and at stays, at the end of the list.
  bool Next(Position& at) const;
  // Whether the list holds one target only.
  bool Single() const;
  // Why a target is refused ("the seconds of '80/0': 0 is refused: must be
  // greater than 0"), found without expanding the list; or the empty text.
  std::string Problem() const;
  // The widest text a target of the list is echoed in.
  std::size_t EchoWidth() const;

 private:
  struct Item {
    std::string text;  // as given, for messages
    NumberList percent;
    NumberList seconds;
    std::vector<staffing::ServiceLevelTarget> more;
    std::vector<std::string> moreTexts;  // as given, for messages
  };
  std::vector<Item> items;
};

// The widest text a number of the list is echoed in.
std::size_t EchoWidth(const NumberList& list);

// "80/20": a target as the rows echo it and an input file gives it.
std::string ServiceLevelText(const staffing::ServiceLevelTarget& target);
// "80/20+95/60": the targets a case must all meet.
std::string ServiceLevelText(const staffing::ServiceLevelTarget& target,
                             const std::vector<staffing::ServiceLevelTarget>& more);

// The values of one case.
struct StaffCase {
  std::optional<std::string> label;
  std::array<std::optional<double>, kStaffInputCount> numbers{};  // by input; of numbers only
  std::optional<staffing::ServiceLevelTarget> serviceLevel;
  std::vector<staffing::ServiceLevelTarget> moreServiceLevels;  // joined to it with +

  std::optional<double> Number(StaffInputId id) const {
    return numbers[static_cast<std::size_t>(id)];
  }
};

// The settings of a case's calls on the network: those every case shares
// with the case's codec_kbps and ptime.
bandwidth::CallSettings CaseCall(const bandwidth::CallSettings& shared, const StaffCase& c);

// The staffing request of a case; its interval 30 minutes unless given.
staffing::StaffingRequest RequestOf(const StaffCase& c, bool fractional);

}  // namespace zx
