#include "cli/case_sweep.h"

#include <algorithm>

#include "fault/run_time_fault.h"

namespace zx {

namespace {

bool IsThresholdList(const Command& command, Param param) {
  const ParamRule* rule = FindRule(command, param);
  return rule != nullptr && rule->rule == Rule::kThresholds;
}

std::size_t MostThresholds(const Command& command, const std::vector<CaseSweep>& sweeps) {
  std::size_t most = 0;
  for (const CaseSweep& sweep : sweeps) {
    for (const auto& [param, values] : sweep.lists) {
      if (IsThresholdList(command, param)) most = std::max(most, values.size());
    }
  }
  return most;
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

}  // namespace

void AddToSweep(CaseSweep& sweep, const Command& command, Param param, std::vector<double> values) {
  auto order = [&](Param p) {
    for (std::size_t i = 0; i < command.params.size(); ++i) {
      if (command.params[i].param == p) return i;
    }
    return command.params.size();
  };
  auto at = std::find_if(sweep.lists.begin(), sweep.lists.end(),
                         [&](const auto& list) { return order(list.first) > order(param); });
  sweep.lists.insert(at, {param, std::move(values)});
}

std::vector<std::string> OutputColumns(const Command& command,
                                       const std::vector<CaseSweep>& sweeps) {
  std::vector<std::string> columns;
  for (const ParamRule& rule : command.params) {
    const bool given = std::any_of(sweeps.begin(), sweeps.end(), [&](const CaseSweep& sweep) {
      return std::any_of(sweep.lists.begin(), sweep.lists.end(),
                         [&](const auto& list) { return list.first == rule.param; });
    });
    if (given) columns.emplace_back(ParamName(rule.param));
  }
  for (const std::string_view name : command.results(MostThresholds(command, sweeps))) {
    columns.emplace_back(name);
  }
  return columns;
}

bool AnswerAll(const Command& command, const std::vector<CaseSweep>& sweeps, ResultWriter& out) {
  bool all_answered = true;
  for (const CaseSweep& sweep : sweeps) {
    Case c;
    // The swept lists; position[i] is the number of lists[i] in the case.
    std::vector<std::size_t> swept;
    for (std::size_t i = 0; i < sweep.lists.size(); ++i) {
      const auto& [param, values] = sweep.lists[i];
      if (IsThresholdList(command, param)) {
        c.thresholds = values;
      } else if (!values.empty()) {
        swept.push_back(i);
      }
    }
    std::vector<std::size_t> position(sweep.lists.size(), 0);
    for (;;) {
      for (const std::size_t i : swept) {
        const auto& [param, values] = sweep.lists[i];
        c.values[static_cast<std::size_t>(param)] = values[position[i]];
      }
      out.BeginCase(InputFields(command, c));
      if (!sweep.problem.empty()) {
        out.Error(sweep.problem);
        all_answered = false;
        break;
      }
      all_answered = AnswerCase(command, c, out) && all_answered;
      // The next combination: the last list turns fastest.
      std::size_t k = swept.size();
      while (k > 0) {
        const std::size_t i = swept[k - 1];
        if (++position[i] < sweep.lists[i].second.size()) break;
        position[i] = 0;
        --k;
      }
      if (k == 0) break;
    }
  }
  out.Finish();
  return all_answered;
}

}  // namespace zx
