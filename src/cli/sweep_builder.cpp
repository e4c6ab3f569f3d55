#include "cli/sweep_builder.h"

#include <algorithm>
#include <optional>

#include "cli/joined.h"
#include "cli/load_options.h"
#include "cli/number_list.h"
#include "cli/round_trip_text.h"
#include "cli/usage_error.h"
#include "traffic/t_values.h"

namespace zx {

namespace {

bool IsLoadParam(Param p) {
  const std::vector<ParamRule>& load = LoadRules();
  return std::any_of(load.begin(), load.end(), [&](const ParamRule& r) { return r.param == p; });
}

std::string Name(Param p, bool dashes) { return (dashes ? "--" : "") + std::string(ParamName(p)); }

bool IsResultName(const Command& command, std::string_view name) {
  if (name == "error") return true;
  const std::vector<std::string_view> results = command.results(TValues::kMax);
  return std::find(results.begin(), results.end(), name) != results.end();
}

// The values of one cell: one number, or for the t values a list.
std::vector<double> CellValues(const ParamRule& rule, std::string_view text) {
  if (rule.rule == Rule::kThresholds) return ParseNumberList(text);
  const std::optional<double> x = ParseNumber(text);
  if (x) return {*x};
  if (text.find_first_of(",:") != std::string_view::npos) {
    throw std::invalid_argument("one number per row, not '" + std::string(text) + "'");
  }
  throw std::invalid_argument("'" + std::string(text) + "' is not a number");
}

}  // namespace

std::string ValuesProblem(const ParamRule& rule, const std::vector<double>& values) {
  for (const double x : values) {
    const std::string why = Refusal(rule.rule, x);
    if (!why.empty()) return RoundTripText(x) + " is refused: " + why;
  }
  if (rule.rule == Rule::kThresholds) return ThresholdsRefusal(values);
  return {};
}

std::string CaseProblem(const Command& command, const ParamSet& given, bool dashes) {
  if (command.takes_load) {
    std::string load = LoadProblem(given, dashes);
    if (!load.empty()) return load;
  }
  for (const ParamRule& rule : command.params) {
    if (command.takes_load && IsLoadParam(rule.param)) continue;
    if (!given[static_cast<std::size_t>(rule.param)]) {
      return Name(rule.param, dashes) + " is needed";
    }
  }
  return {};
}

std::vector<CaseSweep> InputFileSweeps(const Command& command, const CsvTable& table,
                                       const CaseSweep& options, std::string_view file) {
  const std::string where = "--input " + std::string(file);
  // The rule of each column; null for a result column, which is left alone
  // so that an output file can be read back.
  std::vector<const ParamRule*> columns;
  ParamSet from_options{};
  for (const auto& [param, values] : options.lists) {
    from_options[static_cast<std::size_t>(param)] = true;
  }
  ParamSet seen{};
  for (const std::string& name : table.header) {
    const std::optional<Param> param = ParamNamed(name);
    const ParamRule* rule = param ? FindRule(command, *param) : nullptr;
    if (rule == nullptr) {
      if (!IsResultName(command, name)) {
        throw UsageError(Joined({where, ": the column '", name, "' is no number of ", command.verb,
                                 " (columns are named like the options)"}));
      }
      columns.push_back(nullptr);
      continue;
    }
    const auto index = static_cast<std::size_t>(rule->param);
    if (seen[index]) throw UsageError(Joined({where, ": the column '", name, "' comes twice"}));
    if (from_options[index]) {
      throw UsageError(Joined({where, ": '", name, "' is a column and an option: give it once"}));
    }
    seen[index] = true;
    columns.push_back(rule);
  }

  std::vector<CaseSweep> sweeps;
  for (const CsvRow& row : table.rows) {
    CaseSweep sweep = options;
    ParamSet given = from_options;
    const std::string line = "line " + std::to_string(row.line) + ": ";
    for (std::size_t i = 0; i < columns.size() && i < row.cells.size(); ++i) {
      const ParamRule* rule = columns[i];
      const std::string& text = row.cells[i];
      if (rule == nullptr || text.empty()) continue;
      const std::string name(ParamName(rule->param));
      std::vector<double> values;
      try {
        values = CellValues(*rule, text);
      } catch (const std::invalid_argument& bad) {
        if (sweep.problem.empty()) sweep.problem = Joined({line, name, ": ", bad.what()});
        continue;
      }
      const std::string refused = ValuesProblem(*rule, values);
      if (!refused.empty() && sweep.problem.empty())
        sweep.problem = Joined({line, name, ": ", refused});
      given[static_cast<std::size_t>(rule->param)] = true;
      AddToSweep(sweep, command, rule->param, std::move(values));
    }
    if (row.cells.size() > columns.size() && sweep.problem.empty()) {
      sweep.problem = line + "more cells than the header has columns";
    }
    if (sweep.problem.empty()) {
      const std::string missing = CaseProblem(command, given, false);
      if (!missing.empty()) sweep.problem = line + missing;
    }
    sweeps.push_back(std::move(sweep));
  }
  return sweeps;
}

}  // namespace zx
