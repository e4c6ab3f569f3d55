/*
 * Turns the values given as options or file cells into cases, has the command answer each one and
 * passes the results to the writer. AddGiven parses and checks one parameter's text and stores it
 * in a CaseSweep, either as a list to sweep or as a fixed list that goes whole into every case.
 * For an input file, ReadFileColumns matches the header to parameters once, and RowSweep then adds
 * each row's cells to a copy of the options' sweep. AnswerSweep steps through the combinations
 * with SweepCases. A row's first problem travels in the sweep and comes out as an error.
 */
#include "cli/framework/case_sweep.h"

#include <algorithm>
#include <optional>

#include "cli/framework/load_options.h"
#include "fault/run_time_fault.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

// --- the sweep

void AddToSweep(CaseSweep& sweep, const Command& command, const Param& param,
                std::shared_ptr<const NumberList> values) {
  // A parameter's place in the command, found by address; one that is not in the command ranks
  // last.
  auto order = [&](const Param* p) {
    const auto at = std::find(command.params.begin(), command.params.end(), p);
    return static_cast<std::size_t>(at - command.params.begin());
  };
  // Goes in before the first list that ranks later, so the sweep follows the command's order
  // however the options were typed: given c and then a, the lists are a, c.
  auto at = std::find_if(sweep.lists.begin(), sweep.lists.end(),
                         [&](const auto& list) { return order(list.first) > order(&param); });
  sweep.lists.insert(at, {&param, std::move(values)});
}

Fields InputFields(const Command& command, const CaseValues& c) {
  Fields fields;
  for (const Param* param : command.params) {
    // Parameters that take a whole list are left out, as they have no single number to show for a
    // case.
    if (param->list == nullptr && c.Has(*param)) {
      fields.push_back(
          {param->name, c.At(*param), {}, -1, FieldKind::kNumber, ShownForm::kEntered});
    }
  }
  return fields;
}

// Answers one case; false when it fails.
bool AnswerCase(const Command& command, const CaseValues& c, ResultWriter& out) {
  // These two kinds of exception count as a failed case, and the sweep goes on; any other leaves
  // the sweep.
  try {
    command.answer(c, out);
    return true;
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

// --- checking what was given

std::string Name(const Param& p, bool dashes) {
  return dashes ? OptionName(p) : std::string(p.name);
}

bool IsResultName(const Command& command, std::string_view name) {
  // Together with the result names this recognises the columns that output adds, so a table
  // written earlier can be read back as input.
  if (SameName(name, "error")) return true;
  return std::any_of(command.results.begin(), command.results.end(),
                     [&](const ResultColumn& result) { return SameName(result.name, name); });
}

std::string RefusedText(double x, const std::string& why) {
  return RoundTripText(x) + " is refused: " + why;
}

}  // namespace

// Finds a refused number without trying every one, as a range may be very long. This relies on the
// shape of the rules: within one item, once the first two numbers pass, refusals can only form an
// unbroken run at the upper end.
std::string ListProblem(const Rule& rule, const NumberList& list) {
  for (std::size_t item = 0; item < list.ItemCount(); ++item) {
    const std::uint64_t last = list.LastIndex(item);
    // The first two numbers settle the whole numbers' rule and the lower
    // ends of the intervals.
    for (std::uint64_t k = 0; k <= std::min<std::uint64_t>(last, 1); ++k) {
      const double x = list.At({item, k});
      const std::string why = rule.refusal(x);
      if (!why.empty()) return RefusedText(x, why);
    }
    // With at most two numbers all have been tried; otherwise an accepted last number means that
    // those before it are accepted too.
    if (last <= 1 || rule.refusal(list.At({item, last})).empty()) continue;
    // The numbers from some place on are beyond the upper end: find the
    // first of them. accepted < refused throughout.
    std::uint64_t accepted = 1;
    std::uint64_t refused = last;
    // Halves the gap until the two are neighbours. With last 9 and the first refusal at 6, the
    // middles are 5 (accepted), 7 and 6 (both refused), which ends with accepted 5 and refused 6.
    while (refused - accepted > 1) {
      const std::uint64_t middle = accepted + (refused - accepted) / 2;
      (rule.refusal(list.At({item, middle})).empty() ? accepted : refused) = middle;
    }
    const double x = list.At({item, refused});
    return RefusedText(x, rule.refusal(x));
  }
  return {};
}

namespace {

// Why a list param's list is refused: a number its rule refuses, too many
// numbers, numbers that do not rise.
std::string FixedListProblem(const Param& param, const NumberList& list) {
  std::string problem = ListProblem(*param.rule, list);
  if (!problem.empty()) return problem;
  const ListForm& form = *param.list;
  // With most at 0 neither the count nor the rising order is looked at.
  if (form.most == 0) return {};
  // One more than the most there may be is enough to refuse a longer list.
  const std::vector<double> values = list.FirstValues(form.most + 1);
  if (values.size() > form.most) {
    return Joined({"at most ", std::to_string(form.most), " ", form.what});
  }
  for (std::size_t k = 1; form.rising && k < values.size(); ++k) {
    // Equal neighbours are refused as well: the numbers must rise strictly.
    if (!(values[k] > values[k - 1])) return Joined({"the ", form.what, " must rise"});
  }
  return {};
}

}  // namespace

SweepCases::SweepCases(const CaseSweep& cases) : sweep(cases), at(cases.lists.size()) {}

// The first call fills in the whole case and later calls change only the numbers that moved, so
// the caller must pass the same object each time and leave its values alone. Without any lists
// there is still one case.
bool SweepCases::Next(CaseValues& c) {
  const auto& lists = sweep.lists;
  auto put = [&](std::size_t i) { c.Set(*lists[i].first, lists[i].second->At(at[i])); };
  if (!started) {
    started = true;
    c.fractional = sweep.fractional;
    c.call = sweep.call;
    for (const auto& [param, list] : sweep.fixed) c.SetList(*param, list);
    for (std::size_t i = 0; i < lists.size(); ++i) put(i);
    return true;
  }
  // The last list turns fastest; a list that has run out starts again and
  // moves the one before it on.
  for (std::size_t i = lists.size(); i > 0; --i) {
    if (lists[i - 1].second->Next(at[i - 1])) {
      put(i - 1);
      return true;
    }
    // Back to its first number. When every list has wrapped, the sweep stands at its start again,
    // so a caller must stop at the first false.
    at[i - 1] = {};
    put(i - 1);
  }
  return false;
}

double CellNumber(std::string_view text) {
  const std::optional<double> x = ParseNumber(text);
  if (x) return *x;
  // A comma or colon suggests a list or range, which is fine in an option but not in a cell, so
  // the message says that instead of calling it no number.
  if (text.find_first_of(",:") != std::string_view::npos) {
    throw std::invalid_argument("one number per row, not " + Quoted(text));
  }
  throw std::invalid_argument(Quoted(text) + " is not a number");
}

// Returns the problem as text, empty when there is none. Text that cannot be parsed adds nothing,
// but a number refused by its rule is still added, so that the failed case can show what was
// entered.
std::string AddGiven(CaseSweep& sweep, const Command& command, const Param& param,
                     std::string_view text, bool cell) {
  const bool fixed = param.list != nullptr;
  NumberList parsed;
  try {
    parsed = cell && !fixed ? NumberList::Of(CellNumber(text)) : NumberList::Parse(text);
  } catch (const std::invalid_argument& bad) {
    return bad.what();
  }
  auto list = std::make_shared<const NumberList>(std::move(parsed));
  if (fixed) {
    // Checked before the list is moved away; the same order holds for the swept list below.
    std::string problem = FixedListProblem(param, *list);
    // A fixed list given again replaces the earlier one, so a parameter has at most one.
    std::erase_if(sweep.fixed, [&](const ParamList& given) { return given.first == &param; });
    sweep.fixed.emplace_back(&param, std::move(list));
    return problem;
  }
  std::string problem = ListProblem(*param.rule, *list);
  AddToSweep(sweep, command, param, std::move(list));
  return problem;
}

ParamSet GivenParams(const Command& /*command*/, const CaseSweep& sweep) {
  ParamSet given;
  for (const auto& [param, list] : sweep.lists) given.Add(*param);
  for (const auto& [param, list] : sweep.fixed) given.Add(*param);
  return given;
}

// Returns the first problem found: the load, then a missing parameter, then the command's own
// check. With dashes the names appear as options, without them as column names.
std::string CaseProblem(const Command& command, const ParamSet& given, bool dashes) {
  if (command.takesLoad) {
    std::string load = LoadProblem(given, dashes);
    if (!load.empty()) return load;
  }
  for (const Param* param : command.params) {
    // Load parameters are alternatives to each other, so LoadProblem judges them together and none
    // is demanded here by itself.
    if (command.takesLoad && IsLoadParam(*param)) continue;
    if (std::find(command.optional.begin(), command.optional.end(), param) !=
        command.optional.end()) {
      continue;
    }
    if (!given.Has(*param)) return Name(*param, dashes) + " is needed";
  }
  return command.check != nullptr ? command.check(given, dashes) : std::string();
}

FileColumns ReadFileColumns(const Command& command, const InputFile& file,
                            const ParamSet& fromOptions) {
  const std::string& where = file.where;
  // The numbers of every model of the verb: a header one edit from any of
  // them is a misspelling.
  const Verb* verb = FindVerb(command.verb);
  const std::vector<const Command*> siblings =
      verb != nullptr ? CommandsOf(*verb) : std::vector<const Command*>{&command};
  std::vector<std::string> inputs;
  for (const Command* sibling : siblings) {
    for (const Param* param : sibling->params) {
      // Models of one verb share parameters, so each name is kept once.
      if (std::find(inputs.begin(), inputs.end(), param->name) == inputs.end()) {
        inputs.emplace_back(param->name);
      }
    }
  }
  FileColumns columns;
  // Every header cell that is not refused adds one entry to both params and names, so index i
  // there is cell i of a row. A null parameter marks a cell that RowSweep must not read as a
  // number.
  for (std::size_t at = 0; at < file.header.size(); ++at) {
    const std::string& name = file.header[at];
    const Param* param = FindParam(command, name);
    if (param == nullptr) {
      if (IsResultName(command, name)) {
        columns.params.push_back(nullptr);
        columns.names.push_back(name);
        continue;
      }
      // A number of another model of the verb is refused, since carrying it along would hide that
      // it has no effect on this model.
      if (std::any_of(siblings.begin(), siblings.end(),
                      [&](const Command* other) { return FindParam(*other, name) != nullptr; })) {
        throw UsageError(Joined({where, ": the column ", Quoted(name), " is no number of ",
                                 command.verb, command.model.empty() ? "" : " ", command.model}));
      }
      CarryColumn(file, at, command.verb, inputs, columns.carried);
      columns.params.push_back(nullptr);
      columns.names.push_back(name);
      continue;
    }
    if (columns.given.Has(*param)) {
      throw UsageError(Joined({where, ": the column ", Quoted(name), " comes twice"}));
    }
    if (fromOptions.Has(*param)) {
      throw UsageError(
          Joined({where, ": ", Quoted(name), " is a column and an option: give it once"}));
    }
    columns.given.Add(*param);
    columns.params.push_back(param);
    columns.names.push_back(name);
  }
  return columns;
}

CaseSweep RowSweep(const Command& command, const FileColumns& columns, const CsvRow& row,
                   const CaseSweep& options) {
  // Starts from a copy, so the values of one row do not reach the next.
  CaseSweep sweep = options;
  sweep.carried = columns.carried.FieldsOf(row);
  const std::string line = "line " + std::to_string(row.line) + ": ";
  for (std::size_t i = 0; i < columns.params.size() && i < row.cells.size(); ++i) {
    const Param* param = columns.params[i];
    const std::string& text = row.cells[i];
    // An empty cell counts as not given; if the number is needed, CaseProblem reports it below.
    // Cells missing at the end of a short row are treated the same way.
    if (param == nullptr || text.empty()) continue;
    const std::string problem = AddGiven(sweep, command, *param, text, true);
    // The first problem is kept, but the remaining cells are still added so that the row shows all
    // its readable values.
    if (!problem.empty() && sweep.problem.empty()) {
      sweep.problem = Joined({line, EscapedText(columns.names[i]), ": ", problem});
    }
  }
  if (row.cells.size() > columns.params.size() && sweep.problem.empty()) {
    sweep.problem = line + "more cells than the header has columns";
  }
  if (sweep.problem.empty()) {
    const std::string missing = CaseProblem(command, GivenParams(command, sweep), false);
    if (!missing.empty()) sweep.problem = line + missing;
  }
  return sweep;
}

std::vector<Column> OutputColumns(const Command& command, const CaseSweep& options,
                                  const ParamSet& fileColumns) {
  std::vector<Column> columns;
  for (const Param* param : command.params) {
    if (param->list != nullptr) continue;
    const std::string name(param->name);
    if (fileColumns.Has(*param)) {
      // The values are not known before their rows: room for the common ones.
      constexpr std::size_t kFileCellWidth = 6;
      columns.push_back({name, kFileCellWidth});
      continue;
    }
    // A parameter given neither as a column nor as an option gets no column.
    for (const auto& [p, list] : options.lists) {
      if (p == param) columns.push_back({name, EnteredWidth(*list)});
    }
  }
  for (const ResultColumn& result : command.results) {
    if (result.withCall && options.call == nullptr) continue;
    // Such a result is shown only if its parameter was given, as a file column or as a swept
    // option.
    if (result.onlyWith != nullptr && !fileColumns.Has(*result.onlyWith) &&
        std::none_of(options.lists.begin(), options.lists.end(),
                     [&](const auto& given) { return given.first == result.onlyWith; })) {
      continue;
    }
    columns.push_back({std::string(result.name), result.width});
  }
  return columns;
}

bool AnswerSweep(const Command& command, const CaseSweep& sweep, ResultWriter& out) {
  SweepCases cases(sweep);
  CaseValues c;
  bool allAnswered = true;
  while (cases.Next(c)) {
    Fields inputs = sweep.carried;
    const Fields entered = InputFields(command, c);
    inputs.insert(inputs.end(), entered.begin(), entered.end());
    out.BeginCase(inputs);
    // One error stands for the whole row: the first combination is shown with the problem and the
    // rest are not tried.
    if (!sweep.problem.empty()) {
      out.Error(sweep.problem);
      return false;
    }
    // AnswerCase stands on the left so that it runs even after an earlier case has failed; the
    // other way round, && would skip it.
    allAnswered = AnswerCase(command, c, out) && allAnswered;
  }
  return allAnswered;
}

}  // namespace zx
