/*
 * Turns the ways of giving a traffic load (Erlangs, CCS or a count of calls) into one load in
 * Erlangs. The rules give each parameter its permitted range and its description. LoadProblem
 * looks only at which parameters are present, LoadValues only at their numbers. LoadValues relies
 * on a combination that LoadProblem accepts, as it takes the first load it finds and otherwise
 * assumes calls.
 */
#include "cli/load_options.h"

#include "traffic/load_from_calls.h"

namespace zx {

namespace {

// Calls need both of these; the holding time is checked apart, because either of its two units
// will do.
constexpr Param kCallsGroup[] = {Param::kDays, Param::kBusyPercent};

std::string Name(Param p, bool dashes) { return (dashes ? "--" : "") + std::string(ParamName(p)); }

}  // namespace

const std::vector<ParamRule>& LoadRules() {
  static const std::vector<ParamRule> rules = {
      {Param::kErlangs, Rule::kPositive, "the traffic load in Erlangs"},
      {Param::kCcs, Rule::kPositive, "the traffic load in CCS"},
      {Param::kCalls, Rule::kPositive, "the total number of calls per period"},
      {Param::kDays, Rule::kPositive, "the number of days in the period"},
      {Param::kBusyPercent, Rule::kPercentage, "the percentage of calls in the busy hour"},
      {Param::kHoldingMinutes, Rule::kPositive, "the average call holding time in minutes"},
      {Param::kHoldingSeconds, Rule::kPositive, "the average call holding time in seconds"},
  };
  return rules;
}

// Returns the first problem found, or an empty string when the combination is complete. The set is
// indexed by the numeric value of Param.
std::string LoadProblem(const ParamSet& given, bool dashes) {
  auto has = [&](Param p) { return given[static_cast<std::size_t>(p)]; };
  std::vector<Param> ways;
  for (const Param p : {Param::kErlangs, Param::kCcs, Param::kCalls}) {
    if (has(p)) ways.push_back(p);
  }
  if (ways.size() > 1) {
    return Name(ways[0], dashes) + " and " + Name(ways[1], dashes) +
           " are two loads: give the load one way";
  }
  const bool calls = has(Param::kCalls);
  // Tested before the missing load, so that days alone are reported as belonging to calls.
  for (const Param p :
       {Param::kDays, Param::kBusyPercent, Param::kHoldingMinutes, Param::kHoldingSeconds}) {
    if (has(p) && !calls)
      return Name(p, dashes) + " belongs to a load given by " + Name(Param::kCalls, dashes);
  }
  if (ways.empty()) {
    return "a load is needed: " + Name(Param::kErlangs, dashes) + ", " + Name(Param::kCcs, dashes) +
           ", or " + Name(Param::kCalls, dashes) + " with " + Name(Param::kDays, dashes) + ", " +
           Name(Param::kBusyPercent, dashes) + " and " + Name(Param::kHoldingMinutes, dashes) +
           " or " + Name(Param::kHoldingSeconds, dashes);
  }
  if (!calls) return {};
  for (const Param p : kCallsGroup) {
    if (!has(p)) return Name(Param::kCalls, dashes) + " needs " + Name(p, dashes);
  }
  const bool minutes = has(Param::kHoldingMinutes);
  const bool seconds = has(Param::kHoldingSeconds);
  if (minutes && seconds) {
    return Name(Param::kHoldingMinutes, dashes) + " and " + Name(Param::kHoldingSeconds, dashes) +
           " are two holding times: give one";
  }
  if (!minutes && !seconds) {
    return Name(Param::kCalls, dashes) + " needs " + Name(Param::kHoldingMinutes, dashes) + " or " +
           Name(Param::kHoldingSeconds, dashes);
  }
  return {};
}

AnalysisValues LoadValues(const Case& c) {
  AnalysisValues v;
  if (c.Has(Param::kErlangs)) {
    v.entryKind = EntryKind::kErlangs;
    v.load = c.At(Param::kErlangs);
  } else if (c.Has(Param::kCcs)) {
    v.entryKind = EntryKind::kCcs;
    v.ccsLoad = c.At(Param::kCcs);
    // One Erlang is 36 CCS, so 3600 CCS give 100 Erlangs.
    v.load = v.ccsLoad / 36;
  } else {
    v.entryKind = EntryKind::kCalls;
    v.calls = c.At(Param::kCalls);
    v.days = c.At(Param::kDays);
    v.busyPercent = c.At(Param::kBusyPercent);
    if (c.Has(Param::kHoldingSeconds)) {
      v.holdingSeconds = c.At(Param::kHoldingSeconds);
      // LoadFromCalls is passed minutes, so 150 seconds become 2.5; the entered seconds are kept
      // beside them.
      v.holdingMinutes = v.holdingSeconds / 60;
    } else {
      v.holdingMinutes = c.At(Param::kHoldingMinutes);
    }
    v.load = LoadFromCalls(v.calls, v.days, v.busyPercent, v.holdingMinutes);
  }
  return v;
}

}  // namespace zx
