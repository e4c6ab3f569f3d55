/*
 * Checks given numbers and gathers them into a sweep. AddGiven takes one text at a time,
 * GivenParams then tells which params have numbers, and CaseProblem judges whether these make up a
 * case. For an input file, ReadFileColumns matches the header to the rules once, and RowSweep
 * takes each row through the same three steps on a copy of the options' sweep. A bad header
 * throws, since no row could be read under it, while a bad value or row comes back as text and
 * leaves the other rows alone.
 */
#include "cli/sweep_builder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "cli/escaped_text.h"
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
  // Asked for with the largest number of t values, so that the result columns of a file with many
  // t values are known too.
  const std::vector<ResultColumn> results = command.results(TValues::kMax);
  return std::any_of(results.begin(), results.end(),
                     [&](const ResultColumn& result) { return result.name == name; });
}

// The number of a cell that is not a list of t values.
double CellNumber(std::string_view text) {
  const std::optional<double> x = ParseNumber(text);
  if (x) return *x;
  // A cell such as "1:5" or "0,5" would be read as a list on the command line, so it gets a
  // message of its own instead of being called no number.
  if (text.find_first_of(",:") != std::string_view::npos) {
    throw std::invalid_argument("one number per row, not " + Quoted(text));
  }
  throw std::invalid_argument(Quoted(text) + " is not a number");
}

std::string RefusedText(double x, const std::string& why) {
  return RoundTripText(x) + " is refused: " + why;
}

// Why a list is refused: its first number that the rule refuses.
std::string ListProblem(Rule rule, const NumberList& list) {
  for (std::size_t item = 0; item < list.ItemCount(); ++item) {
    const std::uint64_t last = list.LastIndex(item);
    // The first two numbers settle the whole numbers' rule and the lower
    // ends of the intervals.
    for (std::uint64_t k = 0; k <= std::min<std::uint64_t>(last, 1); ++k) {
      const double x = list.At({item, k});
      const std::string why = Refusal(rule, x);
      if (!why.empty()) return RefusedText(x, why);
    }
    // The numbers rise, so if the first two and the last are accepted, those between them are too.
    if (last <= 1 || Refusal(rule, list.At({item, last})).empty()) continue;
    // The numbers from some place on are beyond the upper end: find the
    // first of them. accepted < refused throughout.
    std::uint64_t accepted = 1;
    std::uint64_t refused = last;
    // Halves the distance until the two are neighbours, so even a range of 2^63 numbers takes
    // about 63 steps. For 0.5:1.5:0.1 under a rule of less than 1, refused goes from 10 to 5
    // (1.0), accepted from 1 to 3 (0.8) and then 4 (0.9), and the number named is 1.
    while (refused - accepted > 1) {
      const std::uint64_t middle = accepted + (refused - accepted) / 2;
      (Refusal(rule, list.At({item, middle})).empty() ? accepted : refused) = middle;
    }
    const double x = list.At({item, refused});
    return RefusedText(x, Refusal(rule, x));
  }
  return {};
}

// Each number is tested by itself first, so a bad number is named before the order or the count of
// the list is complained of.
std::string ThresholdsProblem(const std::vector<double>& values) {
  for (const double x : values) {
    const std::string why = Refusal(Rule::kThresholds, x);
    if (!why.empty()) return RefusedText(x, why);
  }
  return ThresholdsRefusal(values);
}

}  // namespace

std::string AddGiven(CaseSweep& sweep, const Command& command, const ParamRule& rule,
                     std::string_view text, bool cell) {
  const bool thresholds = rule.rule == Rule::kThresholds;
  NumberList list;
  try {
    // A t values cell may hold a list, so it is parsed as an option's text is. Text that cannot be
    // parsed returns below with the sweep unchanged.
    list = cell && !thresholds ? NumberList::Of(CellNumber(text)) : NumberList::Parse(text);
  } catch (const std::invalid_argument& bad) {
    return bad.what();
  }
  if (thresholds) {
    // One more than the most there may be is enough to refuse a longer list.
    sweep.thresholds = list.FirstValues(static_cast<std::size_t>(TValues::kMax) + 1);
    return ThresholdsProblem(sweep.thresholds);
  }
  // The check must come before the next line, which moves the list away. The list is added even
  // when refused, and the caller must look at the returned text.
  std::string problem = ListProblem(rule.rule, list);
  AddToSweep(sweep, command, rule.param, std::make_shared<const NumberList>(std::move(list)));
  return problem;
}

ParamSet GivenParams(const Command& command, const CaseSweep& sweep) {
  ParamSet given{};
  for (const auto& [param, list] : sweep.lists) given[static_cast<std::size_t>(param)] = true;
  // The t values are kept outside the lists, so their param is found through the command's rules
  // and counts as given when there is at least one value.
  for (const ParamRule& rule : command.params) {
    if (rule.rule == Rule::kThresholds && !sweep.thresholds.empty()) {
      given[static_cast<std::size_t>(rule.param)] = true;
    }
  }
  return given;
}

std::string CaseProblem(const Command& command, const ParamSet& given, bool dashes) {
  if (command.takes_load) {
    std::string load = LoadProblem(given, dashes);
    if (!load.empty()) return load;
  }
  for (const ParamRule& rule : command.params) {
    // LoadProblem has already settled the load, which may be given in several ways, so its params
    // are not each demanded here.
    if (command.takes_load && IsLoadParam(rule.param)) continue;
    if (!given[static_cast<std::size_t>(rule.param)]) {
      return Name(rule.param, dashes) + " is needed";
    }
  }
  return {};
}

FileColumns ReadFileColumns(const Command& command, const std::vector<std::string>& header,
                            const ParamSet& fromOptions, std::string_view file) {
  const std::string where = "--input " + EscapedText(file);
  FileColumns columns;
  for (const std::string& name : header) {
    const std::optional<Param> param = ParamNamed(name);
    const ParamRule* rule = param ? FindRule(command, *param) : nullptr;
    if (rule == nullptr) {
      if (!IsResultName(command, name)) {
        throw UsageError(Joined({where, ": the column ", Quoted(name), " is no number of ",
                                 command.verb, " (columns are named like the options)"}));
      }
      // The null keeps the rules in step with the cells: RowSweep pairs rule i with cell i.
      columns.rules.push_back(nullptr);
      continue;
    }
    const auto index = static_cast<std::size_t>(rule->param);
    if (columns.params[index]) {
      throw UsageError(Joined({where, ": the column ", Quoted(name), " comes twice"}));
    }
    if (fromOptions[index]) {
      throw UsageError(
          Joined({where, ": ", Quoted(name), " is a column and an option: give it once"}));
    }
    columns.params[index] = true;
    columns.rules.push_back(rule);
  }
  return columns;
}

CaseSweep RowSweep(const Command& command, const FileColumns& columns, const CsvRow& row,
                   const CaseSweep& options) {
  // Each row starts from a fresh copy, so no number or problem passes from one row to the next.
  CaseSweep sweep = options;
  const std::string line = "line " + std::to_string(row.line) + ": ";
  for (std::size_t i = 0; i < columns.rules.size() && i < row.cells.size(); ++i) {
    const ParamRule* rule = columns.rules[i];
    const std::string& text = row.cells[i];
    // An empty cell counts as not given. If the command needs that number, CaseProblem reports it
    // below.
    if (rule == nullptr || text.empty()) continue;
    const std::string problem = AddGiven(sweep, command, *rule, text, true);
    // The first problem is kept, but the later cells are still added so that the row can show
    // them.
    if (!problem.empty() && sweep.problem.empty()) {
      sweep.problem = Joined({line, ParamName(rule->param), ": ", problem});
    }
  }
  if (row.cells.size() > columns.rules.size() && sweep.problem.empty()) {
    sweep.problem = line + "more cells than the header has columns";
  }
  // Asked only of a row without a problem: a cell that could not be parsed adds nothing, and would
  // otherwise be reported as missing too.
  if (sweep.problem.empty()) {
    const std::string missing = CaseProblem(command, GivenParams(command, sweep), false);
    if (!missing.empty()) sweep.problem = line + missing;
  }
  return sweep;
}

}  // namespace zx
