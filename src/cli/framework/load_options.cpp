/*
 * Decides whether the params given describe exactly one load, and turns such a load into Erlangs.
 * LoadProblem works on which params are present, not on their values, and LoadValues relies on its
 * rules: it takes the first way it finds and reads the other params of that way without checking
 * for them.
 */
#include "cli/framework/load_options.h"

#include <vector>

#include "traffic/load_from_calls.h"

namespace zx {

namespace {

// Holds addresses, because a param is identified by its address and not by its name.
constexpr const Param* kLoadParams[] = {&param::kErlangs,       &param::kCcs,
                                        &param::kCalls,         &param::kDays,
                                        &param::kBusyPercent,   &param::kHoldingMinutes,
                                        &param::kHoldingSeconds};

std::string Name(const Param& p, bool dashes) {
  return dashes ? OptionName(p) : std::string(p.name);
}

}  // namespace

std::span<const Param* const> LoadParams() { return kLoadParams; }

bool IsLoadParam(const Param& param) {
  for (const Param* p : kLoadParams) {
    if (p == &param) return true;
  }
  return false;
}

// The checks run from the most specific complaint to the completeness of a calls load, and the
// first that applies is returned.
std::string LoadProblem(const ParamSet& given, bool dashes) {
  auto has = [&](const Param& p) { return given.Has(p); };
  std::vector<const Param*> ways;
  for (const Param* p : {&param::kErlangs, &param::kCcs, &param::kCalls}) {
    if (has(*p)) ways.push_back(p);
  }
  // Only the first two ways are named, in the order above: with all three given, the message
  // speaks of erlangs and ccs.
  if (ways.size() > 1) {
    return Name(*ways[0], dashes) + " and " + Name(*ways[1], dashes) +
           " are two loads: give the load one way";
  }
  const bool calls = has(param::kCalls);
  // Checked before the test for no load at all, so that days given alone is told it belongs to
  // calls instead of getting the general message.
  for (const Param* p :
       {&param::kDays, &param::kBusyPercent, &param::kHoldingMinutes, &param::kHoldingSeconds}) {
    if (has(*p) && !calls)
      return Name(*p, dashes) + " belongs to a load given by " + Name(param::kCalls, dashes);
  }
  if (ways.empty()) {
    return "a load is needed: " + Name(param::kErlangs, dashes) + ", " + Name(param::kCcs, dashes) +
           ", or " + Name(param::kCalls, dashes) + " with " + Name(param::kDays, dashes) + ", " +
           Name(param::kBusyPercent, dashes) + " and " + Name(param::kHoldingMinutes, dashes) +
           " or " + Name(param::kHoldingSeconds, dashes);
  }
  // A load in Erlangs or CCS is complete by itself; what follows concerns calls only.
  if (!calls) return {};
  for (const Param* p : {&param::kDays, &param::kBusyPercent}) {
    if (!has(*p)) return Name(param::kCalls, dashes) + " needs " + Name(*p, dashes);
  }
  const bool minutes = has(param::kHoldingMinutes);
  const bool seconds = has(param::kHoldingSeconds);
  if (minutes && seconds) {
    return Name(param::kHoldingMinutes, dashes) + " and " + Name(param::kHoldingSeconds, dashes) +
           " are two holding times: give one";
  }
  if (!minutes && !seconds) {
    return Name(param::kCalls, dashes) + " needs " + Name(param::kHoldingMinutes, dashes) + " or " +
           Name(param::kHoldingSeconds, dashes);
  }
  return {};
}

// Expects params for which LoadProblem returned the empty text, since At needs the param to be
// present.
AnalysisValues LoadValues(const CaseValues& c) {
  AnalysisValues v;
  if (c.Has(param::kErlangs)) {
    v.entryKind = EntryKind::kErlangs;
    v.load = c.At(param::kErlangs);
  } else if (c.Has(param::kCcs)) {
    v.entryKind = EntryKind::kCcs;
    v.ccsLoad = c.At(param::kCcs);
    // 72 CCS, for example, are 2 Erlangs.
    v.load = v.ccsLoad / 36;
  } else {
    v.entryKind = EntryKind::kCalls;
    v.calls = c.At(param::kCalls);
    v.days = c.At(param::kDays);
    v.busyPercent = c.At(param::kBusyPercent);
    if (c.Has(param::kHoldingSeconds)) {
      v.holdingSeconds = c.At(param::kHoldingSeconds);
      // The calls formula takes minutes, so 180 seconds are passed on as 3. When minutes are
      // given, holdingSeconds is not set here.
      v.holdingMinutes = v.holdingSeconds / 60;
    } else {
      v.holdingMinutes = c.At(param::kHoldingMinutes);
    }
    v.load = LoadFromCalls(v.calls, v.days, v.busyPercent, v.holdingMinutes);
  }
  return v;
}

}  // namespace zx
