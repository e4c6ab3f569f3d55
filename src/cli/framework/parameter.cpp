/*
 * Holds the rules that values must pass, the matching of param names, and the small containers for
 * what was given. A refusal function returns the empty text for an accepted value and otherwise a
 * phrase that can follow the param's name. The containers are vectors searched from the start and
 * compare params by address, so two params with the same name stay separate entries.
 */
#include "cli/framework/parameter.h"

#include <algorithm>
#include <cmath>

#include "engine/arguments.h"
#include "misc/unit_conversion.h"
#include "shell/entry_field.h"
#include "text/number_text.h"
#include "traffic/t_values.h"

namespace zx {

namespace {

// A delay threshold or a reverse multiple of 10 holding times or more is refused.
constexpr double kMultipleCeiling = 10;

// Wraps a bare number as a reply with empty text, so that the entry fields' own checks can judge
// it.
EntryReply Reply(double value) { return {"", value}; }

// The limit in the message comes from the same conversion that does the check, so the two can't
// drift apart.
std::string ConversionRefusal(TrafficUnit unit, double value) {
  const UnitConversion& conversion = ConversionFrom(unit);
  if (CheckConversionValue(conversion, value) == ConversionCheck::kAccepted) return {};
  return "must be greater than 0 and at most " + RoundTripText(conversion.upperLimit);
}

// Folds ASCII letters only, independent of the locale.
char NormalChar(char c) {
  if (c == '-') return '_';
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

}  // namespace

std::string PositiveRefusal(double value) {
  return Positive(Reply(value)) ? "" : "must be greater than 0";
}

std::string NotNegativeRefusal(double value) {
  // The comparison already refuses NaN; isfinite is there to refuse infinity.
  return value >= 0 && std::isfinite(value) ? "" : "must be at least 0";
}

std::string PercentageRefusal(double value) {
  return Percentage(Reply(value)) ? "" : "must be greater than 0 and at most 100";
}

std::string WholeCircuitsRefusal(double value) {
  return WholePositive(Reply(value)) ? "" : "must be a whole number of circuits, at least 1";
}

std::string CcsLoadRefusal(double value) {
  constexpr double kCcsPerErlang = 36;
  // The limit is the engine's bound in Erlangs times 36, inclusive. NaN fails both comparisons and
  // is refused.
  if (value > 0 && value <= kCcsPerErlang * engine::kMaxLoad) return {};
  return "must be greater than 0 and at most " + RoundTripText(kCcsPerErlang * engine::kMaxLoad) +
         " (" + engine::BoundText(engine::kMaxLoad) + " Erlangs)";
}

std::string ReverseMultipleRefusal(double value) {
  // Zero is accepted here, unlike in ThresholdRefusal; 10 itself is refused by both.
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

std::string OptionName(const Param& param) {
  std::string name = "--" + std::string(param.name);
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

bool SameName(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also compares lengths, so a name never matches a mere prefix of
  // another.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return NormalChar(x) == NormalChar(y); });
}

bool ParamSet::Has(const Param& param) const {
  return std::find(params.begin(), params.end(), &param) != params.end();
}

bool ParamSet::HasNamed(std::string_view name) const {
  // An exact comparison, without the folding of case and dashes that SameName does.
  return std::any_of(params.begin(), params.end(),
                     [&](const Param* param) { return param->name == name; });
}

void ParamSet::Add(const Param& param) {
  // Adding a param twice leaves one entry.
  if (!Has(param)) params.push_back(&param);
}

void CaseValues::Set(const Param& param, double value) {
  // A second value for the same param replaces the first and keeps its position.
  for (auto& [p, v] : values) {
    if (p == &param) {
      v = value;
      return;
    }
  }
  values.emplace_back(&param, value);
}

// The pointer leads into the vector, so a later Set that adds a param can invalidate it.
const double* CaseValues::Find(const Param& param) const {
  for (const auto& [p, v] : values) {
    if (p == &param) return &v;
  }
  return nullptr;
}

// The pointer doesn't own the list; it is good as long as this case, or another holder, keeps its
// share.
const NumberList* CaseValues::List(const Param& param) const {
  for (const auto& [p, list] : lists) {
    if (p == &param) return list.get();
  }
  return nullptr;
}

// Cases can share one list without copying it, since it is const; replacing it gives up only this
// case's share.
void CaseValues::SetList(const Param& param, std::shared_ptr<const NumberList> list) {
  for (auto& [p, l] : lists) {
    if (p == &param) {
      l = std::move(list);
      return;
    }
  }
  lists.emplace_back(&param, std::move(list));
}

}  // namespace zx
