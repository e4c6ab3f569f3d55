/*
 * Answers a command for every combination of its listed numbers. AnswerSweep drives the work:
 * SweepCases::Next rewrites one Case in place, InputFields echoes it to the writer, and AnswerCase
 * computes it, turning a failed calculation into an error. AddToSweep must be finished before
 * SweepCases is built, because the positions are sized there. OutputColumns and InputFields both
 * walk command.params, which keeps the columns and the echoed fields in one order.
 */
#include "cli/case_sweep.h"

#include <algorithm>

#include "fault/run_time_fault.h"
#include "traffic/t_values.h"

namespace zx {

namespace {

bool IsThresholdList(const Command& command, Param param) {
  const ParamRule* rule = FindRule(command, param);
  return rule != nullptr && rule->rule == Rule::kThresholds;
}

std::string JoinedEntered(const std::vector<double>& values) {
  std::string joined;
  for (const double x : values) {
    if (!joined.empty()) joined += ',';
    joined += EnteredText(x);
  }
  return joined;
}

Fields InputFields(const Command& command, const Case& c) {
  Fields fields;
  for (const ParamRule& rule : command.params) {
    const std::string_view name = ParamName(rule.param);
    if (rule.rule == Rule::kThresholds) {
      // The field carries a pointer into c, so it must not outlive the case or a change of its
      // thresholds.
      if (!c.thresholds.empty())
        fields.push_back({name, 0, JoinedEntered(c.thresholds), &c.thresholds});
    } else if (c.Has(rule.param)) {
      fields.push_back({name, c.At(rule.param), EnteredText(c.At(rule.param))});
    }
  }
  return fields;
}

// Answers one case; false when it fails.
bool AnswerCase(const Command& command, const Case& c, ResultWriter& out) {
  // ArithmeticFault is caught first so that its message gets the prefix. An exception of none of
  // these three kinds leaves the sweep and ends it.
  try {
    command.answer(c, out);
    return true;
  } catch (const ArithmeticFault& fault) {
    out.Error(std::string("calculation not possible for these values: ") + fault.what());
  } catch (const RuntimeFault& fault) {
    out.Error(fault.what());
  } catch (const std::invalid_argument& refused) {
    out.Error(refused.what());
  }
  return false;
}

// The width of the widest entered text of a list.
std::size_t EnteredWidth(const NumberList& list) {
  std::size_t width = 0;
  for (const double x : list.WidestValues()) width = std::max(width, EnteredText(x).size());
  return width;
}

}  // namespace

void AddToSweep(CaseSweep& sweep, const Command& command, Param param,
                std::shared_ptr<const NumberList> values) {
  auto order = [&](Param p) {
    for (std::size_t i = 0; i < command.params.size(); ++i) {
      if (command.params[i].param == p) return i;
    }
    return command.params.size();
  };
  // Inserts before the first list of a later param: with params (erlangs, gos) and gos already
  // listed, erlangs has order 0 against 1 and goes in front. This order decides which list turns
  // fastest.
  auto at = std::find_if(sweep.lists.begin(), sweep.lists.end(),
                         [&](const auto& list) { return order(list.first) > order(param); });
  sweep.lists.insert(at, {param, std::move(values)});
}

// Only a reference to the sweep is kept, so the sweep must outlive this object.
SweepCases::SweepCases(const CaseSweep& cases) : sweep(cases), at(cases.lists.size()) {}

bool SweepCases::Next(Case& c) {
  const auto& lists = sweep.lists;
  auto put = [&](std::size_t i) {
    c.values[static_cast<std::size_t>(lists[i].first)] = lists[i].second->At(at[i]);
  };
  // The first call writes every value. A sweep without lists therefore still gives one case, and
  // the second call finds nothing to turn.
  if (!started) {
    started = true;
    c.thresholds = sweep.thresholds;
    for (std::size_t i = 0; i < lists.size(); ++i) put(i);
    return true;
  }
  // The last list turns fastest; a list that has run out starts again and
  // moves the one before it on.
  for (std::size_t i = lists.size(); i > 0; --i) {
    // With lists of 2 and 3 values, the second list moves on twice, then runs out, is reset, and
    // the first list moves: 6 cases in all. After the last one every list is back at its start, so
    // callers must stop at the first false.
    if (lists[i - 1].second->Next(at[i - 1])) {
      put(i - 1);
      return true;
    }
    at[i - 1] = {};
    put(i - 1);
  }
  return false;
}

std::vector<Column> OutputColumns(const Command& command, const CaseSweep& options,
                                  const ParamSet& fileColumns) {
  std::vector<Column> columns;
  std::size_t thresholds = options.thresholds.size();
  for (const ParamRule& rule : command.params) {
    const std::string name(ParamName(rule.param));
    if (fileColumns[static_cast<std::size_t>(rule.param)]) {
      // Rows may give any number of t values.
      if (IsThresholdList(command, rule.param)) thresholds = TValues::kMax;
      // Only the presence of a file column is known here, not its values, so its width is 0.
      columns.push_back({name, 0});
      continue;
    }
    if (IsThresholdList(command, rule.param)) {
      if (!options.thresholds.empty()) {
        columns.push_back({name, JoinedEntered(options.thresholds).size()});
      }
      continue;
    }
    for (const auto& [param, list] : options.lists) {
      if (param == rule.param) columns.push_back({name, EnteredWidth(*list)});
    }
  }
  for (const ResultColumn& result : command.results(thresholds)) {
    columns.push_back({std::string(result.name), result.picture.size()});
  }
  return columns;
}

bool AnswerSweep(const Command& command, const CaseSweep& sweep, ResultWriter& out) {
  SweepCases cases(sweep);
  Case c;
  bool allAnswered = true;
  while (cases.Next(c)) {
    out.BeginCase(InputFields(command, c));
    // Tested after BeginCase so that the message appears with the inputs that could be read, and
    // once only, however many combinations the lists hold.
    if (!sweep.problem.empty()) {
      out.Error(sweep.problem);
      return false;
    }
    // AnswerCase stands on the left of && so that later cases are still answered after a failure.
    allAnswered = AnswerCase(command, c, out) && allAnswered;
  }
  return allAnswered;
}

}  // namespace zx
