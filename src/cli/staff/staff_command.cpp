// The staff command: the agents a contact centre needs for its targets, or
// what given agents achieve, interval by interval (staffing/staffing.h). A
// verb of its own: its options, the cases of every list, an input file of
// intervals (a day's forecast, or standard input) and the total line of the
// day.

#include <CLI/CLI.hpp>
#include <memory>
#include <new>
#include <ostream>

#include "cli/framework/call_options.h"
#include "cli/framework/case_sweep.h"
#include "cli/framework/command_table.h"
#include "cli/io/csv_reader.h"
#include "cli/io/input_file.h"
#include "cli/io/output_forms.h"
#include "cli/staff/interval_labels.h"
#include "cli/staff/staff_inputs.h"
#include "cli/staff/staff_rows.h"
#include "staffing/day_total.h"
#include "staffing/staffing.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

using Id = StaffInputId;

// The widths of the columns an input file gives, in the text form: a label
// such as "08:00" and the numbers of a large centre.
constexpr std::size_t kFileColumnWidth = 5;
// A sizing where more callers than this share hang up is noted.
constexpr double kNotedAbandon = 0.05;

// The names of the results, passed over in an input file so that an output
// reads back; asa only beside load (see FileColumns).
constexpr std::array<std::string_view, 24> kResultNames = {
    "load",        "scheduled",      "service_level",    "asa",       "occupancy",
    "p_wait",      "abandon",        "abandoned_calls",  "mean_wait", "meets_targets",
    "stable",      "error",          "max_calls",        "max_load",  "agent_hours",
    "peak_agents", "peak_scheduled", "abandoned_within", "blocking",  "total_offered",
    "lost_share",  "kbps_per_call",  "peak_kbps",        "mean_kbps"};

// Whether a header names a result: one of kResultNames, or the service level
// of a target joined with + (service_level_2, ...).
bool IsResultName(std::string_view name) {
  constexpr std::string_view kJoinedLevel = "service_level_";
  if (name.size() > kJoinedLevel.size() &&
      SameName(name.substr(0, kJoinedLevel.size()), kJoinedLevel) &&
      std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kJoinedLevel.size()), name.end(),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  return std::any_of(kResultNames.begin(), kResultNames.end(),
                     [&](std::string_view result) { return SameName(name, result); });
}

std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

// The values of one input in a sweep: a list of numbers or of targets.
struct Dimension {
  Id id = Id::kCalls;
  std::shared_ptr<const NumberList> numbers;
  std::shared_ptr<const ServiceLevelList> levels;
};

// The lists of one command line or of one row of an input file, in the
// inputs' order; every combination is one case, the last list turning
// fastest.
struct StaffSweep {
  std::vector<Dimension> dimensions;
  std::optional<std::string> label;
  // The row's cells under the columns carried through.
  Fields carried;
  // Why a row of an input file cannot be answered; empty when it can.
  std::string problem;
  // "line 3: " for a row of an input file, before its errors.
  std::string where;

  bool Has(Id id) const {
    return std::any_of(dimensions.begin(), dimensions.end(),
                       [&](const Dimension& d) { return d.id == id; });
  }
  // Whether the sweep is one case.
  bool Single() const {
    return std::all_of(dimensions.begin(), dimensions.end(), [](const Dimension& d) {
      return d.levels ? d.levels->Single()
                      : d.numbers->ItemCount() == 1 && d.numbers->LastIndex(0) == 0;
    });
  }
};

void AddDimension(StaffSweep& sweep, Dimension dimension) {
  const auto at = std::find_if(sweep.dimensions.begin(), sweep.dimensions.end(),
                               [&](const Dimension& d) { return d.id > dimension.id; });
  sweep.dimensions.insert(at, std::move(dimension));
}

// The combinations of a sweep, first to last, made in place.
class StaffCases {
 public:
  explicit StaffCases(const StaffSweep& cases)
      : sweep(cases), numberAt(cases.dimensions.size()), levelAt(cases.dimensions.size()) {}

  bool Next(StaffCase& c) {
    const std::vector<Dimension>& dimensions = sweep.dimensions;
    if (!started) {
      started = true;
      c.label = sweep.label;
      for (std::size_t i = 0; i < dimensions.size(); ++i) Put(i, c);
      return true;
    }
    for (std::size_t i = dimensions.size(); i > 0; --i) {
      const Dimension& d = dimensions[i - 1];
      if (d.levels ? d.levels->Next(levelAt[i - 1]) : d.numbers->Next(numberAt[i - 1])) {
        Put(i - 1, c);
        return true;
      }
      numberAt[i - 1] = {};
      levelAt[i - 1] = {};
      Put(i - 1, c);
    }
    return false;
  }

 private:
  void Put(std::size_t i, StaffCase& c) const {
    const Dimension& d = sweep.dimensions[i];
    if (d.levels) {
      c.serviceLevel = d.levels->At(levelAt[i]);
      c.moreServiceLevels = d.levels->MoreAt(levelAt[i]);
    } else {
      c.numbers[Index(d.id)] = d.numbers->At(numberAt[i]);
    }
  }

  const StaffSweep& sweep;
  std::vector<NumberList::Position> numberAt;
  std::vector<ServiceLevelList::Position> levelAt;
  bool started = false;
};

// Reads the text of an option, or one cell of an input file, into the
// sweep. Returns why it is refused, or the empty text; a refused number is
// added all the same, to be shown with the message. rule: a number's; null for
// the targets of a service level, which check themselves.
std::string AddGiven(StaffSweep& sweep, const StaffInput& input, const Rule* rule,
                     std::string_view text, bool cell) {
  Dimension dimension{input.id, nullptr, nullptr};
  std::string problem;
  try {
    if (input.kind == StaffInputKind::kServiceLevel) {
      auto levels = std::make_shared<const ServiceLevelList>(ServiceLevelList::Parse(text));
      if (cell && !levels->Single()) {
        throw std::invalid_argument("one service level per row, not " + Quoted(text));
      }
      if (cell && levels->MostJoined() > 0) {
        throw std::invalid_argument("one service level per row, not " + Quoted(text) +
                                    " (targets joined with + are given by --sl)");
      }
      problem = levels->Problem();
      dimension.levels = std::move(levels);
    } else if (cell) {
      dimension.numbers = std::make_shared<const NumberList>(NumberList::Of(CellNumber(text)));
    } else {
      dimension.numbers = std::make_shared<const NumberList>(NumberList::Parse(text));
    }
  } catch (const std::invalid_argument& bad) {
    return bad.what();
  }
  if (dimension.numbers && input.id == Id::kMaxOccupancyPercent) {
    problem = ShareProblem(*dimension.numbers);
  }
  if (dimension.numbers && problem.empty()) problem = ListProblem(*rule, *dimension.numbers);
  AddDimension(sweep, std::move(dimension));
  return problem;
}

// The input of each column of a header; nothing for a result's column,
// passed over, and for a column carried through (into carried). Throws
// UsageError for a column one edit from an input (a misspelling), one that
// names an input twice or one an option gives too, and for a column asa where it would be
// taken for a target: asa is the ASA a row achieves, passed over in an
// output read back (which has load beside it), and the target's column is
// max_asa.
std::vector<std::optional<Id>> FileColumns(const InputFile& file,
                                           const std::array<bool, kStaffInputCount>& options,
                                           CarriedColumns& carried) {
  const bool output = std::any_of(file.header.begin(), file.header.end(),
                                  [](const std::string& name) { return SameName(name, "load"); });
  std::vector<std::optional<Id>> columns;
  std::array<bool, kStaffInputCount> seen{};
  std::vector<std::string> inputs;
  for (const StaffInput& input : StaffInputs()) inputs.emplace_back(input.column);
  for (std::size_t at = 0; at < file.header.size(); ++at) {
    const std::string& name = file.header[at];
    const std::optional<Id> id = StaffInputNamed(name);
    if (!id) {
      if (SameName(name, "asa") && !output) {
        throw UsageError(
            Joined({file.where, ": the column ", Quoted(name),
                    " would be the ASA achieved; the ASA target's column is max_asa"}));
      }
      if (!IsResultName(name)) {
        CarryColumn(file, at, "staff", inputs, carried);
      }
      columns.emplace_back();
      continue;
    }
    if (seen[Index(*id)]) {
      throw UsageError(Joined({file.where, ": the column ", Quoted(name), " comes twice"}));
    }
    if (options[Index(*id)]) {
      throw UsageError(
          Joined({file.where, ": ", Quoted(name), " is a column and an option: give it once"}));
    }
    seen[Index(*id)] = true;
    columns.push_back(id);
  }
  return columns;
}

// Keeps the error of a row that could not be read ahead, to be answered in
// its place.
class HeldError : public ResultWriter {
 public:
  void BeginCase(const Fields& /*inputs*/) override {}
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& /*results*/, std::string_view /*line*/) override {}
  void Error(std::string_view text) override { message = std::string(text); }
  void Finish() override {}

  std::optional<std::string> message;
};

constexpr std::array<std::pair<std::string_view, staffing::ServiceLevelBasis>, 4> kBases = {{
    {"offered", staffing::ServiceLevelBasis::kOffered},
    {"answered", staffing::ServiceLevelBasis::kAnswered},
    {"excluding-short-abandons", staffing::ServiceLevelBasis::kExcludingShortAbandons},
    {"short-abandons-met", staffing::ServiceLevelBasis::kShortAbandonsMet},
}};

std::vector<std::string> BasisNames() {
  std::vector<std::string> names;
  names.reserve(kBases.size());
  for (const auto& [name, basis] : kBases) names.emplace_back(name);
  return names;
}

staffing::ServiceLevelBasis BasisNamed(std::string_view name) {
  for (const auto& [known, basis] : kBases) {
    if (known == name) return basis;
  }
  return staffing::ServiceLevelBasis::kOffered;
}

class StaffRunner : public VerbRunner {
 public:
  void AddTo(CLI::App& sub) override {
    for (const StaffInput& input : StaffInputs()) {
      if (input.option.empty()) continue;
      std::string names(input.option);
      if (input.id == Id::kMaxAsa) names += ",--max-asa";
      std::string help(input.help);
      if (input.kind == StaffInputKind::kServiceLevel) help += " (PERCENT > 0, < 100; SECONDS > 0)";
      if (input.rule != nullptr) help += " " + BoundedRange(*input.rule);
      options[Index(input.id)] =
          sub.add_option(names, texts[Index(input.id)], help)->type_name("LIST");
    }
    if (const Verb* verb = FindVerb("staff")) sub.footer(verb->footer);
    sub.add_flag("--fractional", fractional,
                 "real agent counts: continuous Erlang C (not with --patience)");
    sub.add_option("--format", format, OutputFormatHelp(Answers::kCases))
        ->check(CLI::IsMember(OutputFormatNames(Answers::kCases)))
        ->type_name("FORMAT");
    sub.add_option("--sl-basis", basis,
                   "what a service level counts with --patience: offered (answered within T "
                   "over all offered, the default), answered (over the answered), "
                   "excluding-short-abandons (over the offered less those who hung up within "
                   "--short-abandon), short-abandons-met (those counted as answered in time)")
        ->check(CLI::IsMember(BasisNames()))
        ->type_name("BASIS");
    sub.add_option("--solve", solve,
                   "calls: with --agents, the most calls per interval (max_calls) and Erlangs "
                   "(max_load) at which every target still holds")
        ->check(CLI::IsMember({"calls"}))
        ->type_name("WHAT");
    sub.add_flag("--total", totalRows,
                 "csv and json end with the day's total: one row per service-level target, "
                 "start total (text always shows it)");
    inputOption = sub.add_option("--input", inputPath,
                                 "a csv file of intervals, one case per row; - reads "
                                 "standard input")
                      ->type_name("FILE");
    AddDelimiterOption(sub, delimiter);
    call.AddTo(sub, false);
  }

  void SetNotes(std::ostream& stream) override { notes = &stream; }

  int Run(OutputSink& out, std::istream& in) override {
    StaffSweep sweep = OptionSweep();
    const bool fromFile = inputOption->count() > 0;
    InputFile file;
    std::vector<std::optional<Id>> columns;
    std::array<bool, kStaffInputCount> fromOptions{};
    for (const Dimension& d : sweep.dimensions) fromOptions[Index(d.id)] = true;
    if (fromFile) {
      OpenInput(file, inputPath, in, DelimiterNamed(delimiter), &out);
      columns = FileColumns(file, fromOptions, carried);
    }
    if (fromFile) HoldRowsForTheirInterval(file, columns, fromOptions);
    layout = {};
    for (const Dimension& d : sweep.dimensions) {
      layout.given[Index(d.id)] = true;
      layout.widths[Index(d.id)] = d.levels ? d.levels->EchoWidth() : EchoWidth(*d.numbers);
    }
    for (const std::optional<Id>& id : columns) {
      if (!id) continue;
      layout.given[Index(*id)] = true;
      layout.widths[Index(*id)] = kFileColumnWidth;
    }
    layout.solve = !solve.empty();
    for (const Dimension& d : sweep.dimensions) {
      if (d.levels) layout.moreServiceLevels = d.levels->MostJoined();
    }
    CheckGiven(fromFile);
    CheckCall();
    layout.lines = layout.Has(Id::kLines) || layout.Has(Id::kMaxBlockingPercent);
    layout.redials = layout.Has(Id::kRedialPercent);
    layout.bandwidth = call.Given();
    if (call.Given()) settings = call.Settings();
    layout.evaluate = layout.Has(Id::kAgents);
    layout.abandonment = layout.Has(Id::kPatience);
    layout.erlangC = !fromOptions[Index(Id::kPatience)];
    if (totalRows && !(fromFile && sweep.Single())) {
      throw UsageError("--total: a day's total needs --input, each row one interval (no lists)");
    }
    layout.total = totalRows && format != "text";
    if (layout.total) {
      // The total rows' own inputs: their label, target and calls.
      for (const Id id : {Id::kStart, Id::kCalls}) {
        if (!layout.Has(id)) layout.widths[Index(id)] = kFileColumnWidth;
        layout.given[Index(id)] = true;
      }
    }

    // The carried columns come first, as the file has them.
    std::vector<Column> outputColumns = carried.OutputColumns();
    for (Column& column : StaffColumns(layout)) outputColumns.push_back(std::move(column));
    const std::unique_ptr<ResultWriter> writer =
        MakeResultWriter(format, TextForm::kColumns, outputColumns, out);
    // A day's total: each row of the file one interval.
    const bool total = fromFile && format == "text" && sweep.Single() && !layout.solve;
    bool allAnswered = true;
    if (fromFile) {
      allAnswered = AnswerRows(file, columns, sweep, *writer);
    } else {
      allAnswered = AnswerSweep(sweep, *writer);
    }
    if (layout.total) {
      for (const auto& [inputs, results] : StaffTotalRows(day)) {
        writer->BeginCase(inputs);
        writer->Row(results, "");
      }
    }
    writer->Finish();
    if (total) {
      out.Write(StaffTotalLine(day, answered, failures) + "\n");
      out.EndOfRecord();
    }
    return allAnswered ? 0 : 1;
  }

 private:
  // The rule of a number; null for a target "80/20", which checks itself.
  const Rule* RuleOf(const StaffInput& input) const {
    return fractional && input.id == Id::kAgents ? &kBoundedAgents : input.rule;
  }

  bool OptionGiven(Id id) const { return options[Index(id)]->count() > 0; }

  // The sweep of the options; throws UsageError for one that is refused.
  StaffSweep OptionSweep() const {
    if (fractional && OptionGiven(Id::kPatience)) {
      throw UsageError(
          "--fractional: callers who hang up (--patience) take whole agents; give one of them");
    }
    StaffSweep sweep;
    for (const StaffInput& input : StaffInputs()) {
      if (input.option.empty() || !OptionGiven(input.id)) continue;
      const std::string& text = texts[Index(input.id)];
      const std::string name(input.option);
      CheckOptionLength(name, text);
      const std::string problem = AddGiven(sweep, input, RuleOf(input), text, false);
      if (!problem.empty()) throw UsageError(Joined({name, ": ", problem}));
    }
    return sweep;
  }

  // Throws UsageError where no case can be answered: no traffic or two forms
  // of it from the options, no handling time, no target to size for, a
  // maximum abandonment without a patience, fractional agents with a
  // patience column.
  void CheckGiven(bool fromFile) const {
    const std::string_view where = fromFile ? " (an option or a column)" : "";
    if (layout.solve) {
      if (OptionGiven(Id::kCalls) || OptionGiven(Id::kErlangs)) {
        throw UsageError("--solve calls finds the traffic: give no --calls or --erlangs");
      }
      if (!layout.Has(Id::kAgents)) {
        throw UsageError(
            Joined({"--solve calls needs --agents: the agents whose calls it finds", where}));
      }
      if (!AnyTarget()) {
        throw UsageError(Joined({"--solve calls needs a target that the calls must keep", where}));
      }
    } else if (!layout.Has(Id::kCalls) && !layout.Has(Id::kErlangs)) {
      throw UsageError(Joined({"give the traffic: --calls N or --erlangs A", where}));
    }
    if (OptionGiven(Id::kCalls) && OptionGiven(Id::kErlangs)) {
      throw UsageError("give the traffic as --calls or as --erlangs, not both");
    }
    if (!layout.Has(Id::kAht)) {
      throw UsageError(Joined({"--aht is needed: the average handling time in seconds", where}));
    }
    if (!layout.Has(Id::kAgents) && !AnyTarget()) {
      throw UsageError(
          Joined({"give a target to size for: --sl PERCENT/SECONDS, --asa, "
                  "--max-occupancy-percent, --max-abandon-percent, --max-wait-percent or "
                  "--max-blocking-percent; or --agents to evaluate",
                  where}));
    }
    const bool onLines = layout.Has(Id::kLines) || layout.Has(Id::kMaxBlockingPercent);
    if (layout.Has(Id::kRedialPercent) && !onLines) {
      throw UsageError(
          "--redial-percent needs --lines or --max-blocking-percent: the callers who call again "
          "are those blocked on finite lines and those who hang up");
    }
    if (fractional && onLines) {
      throw UsageError(
          "--fractional: finite lines (--lines, --max-blocking-percent) take whole "
          "agents; give one of them");
    }
    if (layout.Has(Id::kMaxAbandonPercent) && !layout.Has(Id::kPatience)) {
      throw UsageError(
          "--max-abandon-percent needs --patience: without it nobody hangs up (Erlang C)");
    }
    if (fractional && layout.Has(Id::kPatience)) {
      throw UsageError(
          "--fractional: callers who hang up (patience) take whole agents; give one of them");
    }
  }

  bool AnyTarget() const {
    return layout.Has(Id::kSl) || layout.Has(Id::kMaxAsa) || layout.Has(Id::kMaxOccupancyPercent) ||
           layout.Has(Id::kMaxAbandonPercent) || layout.Has(Id::kMaxWaitPercent) ||
           layout.Has(Id::kMaxBlockingPercent);
  }

  // Throws UsageError for a codec without finite lines (the lines are the
  // trunk channels), and for what CallOptions refuses.
  void CheckCall() const {
    ParamSet given;
    if (layout.Has(Id::kCodecKbps)) given.Add(param::kCodecKbps);
    if (layout.Has(Id::kPtime)) given.Add(param::kPtime);
    call.Check(given);
    if (call.Given() && !layout.Has(Id::kLines) && !layout.Has(Id::kMaxBlockingPercent)) {
      throw UsageError(
          "--codec: staff takes it with --lines or --max-blocking-percent (the lines are the "
          "trunk channels whose bandwidth it gives)");
    }
  }

  // The sweep of one row of an input file: the options' with the row's cells.
  StaffSweep RowSweep(const std::vector<std::optional<Id>>& columns, const CsvRow& row,
                      const StaffSweep& fromOptions) const {
    StaffSweep sweep = fromOptions;
    sweep.carried = carried.FieldsOf(row);
    const std::string line = "line " + std::to_string(row.line) + ": ";
    sweep.where = line;
    auto fail = [&](const std::string& problem) {
      if (sweep.problem.empty()) sweep.problem = line + problem;
    };
    for (std::size_t i = 0; i < columns.size() && i < row.cells.size(); ++i) {
      const std::string& text = row.cells[i];
      if (!columns[i] || text.empty()) continue;
      const StaffInput& input = InputOf(*columns[i]);
      if (input.kind == StaffInputKind::kLabel) {
        sweep.label = text;
        continue;
      }
      const std::string problem = AddGiven(sweep, input, RuleOf(input), text, true);
      if (!problem.empty()) fail(Joined({input.column, ": ", problem}));
    }
    if (row.cells.size() > columns.size()) fail("more cells than the header has columns");
    const bool calls = sweep.Has(Id::kCalls);
    const bool erlangs = sweep.Has(Id::kErlangs);
    if (!calls && !erlangs && !layout.solve) fail("calls or erlangs is needed");
    if ((calls || erlangs) && layout.solve) fail("--solve calls finds the calls: give none");
    if (calls && erlangs) fail("give calls or erlangs, not both");
    for (const Id needed : {Id::kAht, Id::kAgents}) {
      if (layout.Has(needed) && !sweep.Has(needed)) {
        fail(Joined({InputOf(needed).column, " is needed"}));
      }
    }
    return sweep;
  }

  // Answers every row of the file; false when one failed. A row that cannot
  // be read is answered by its error, and ends the reading.
  bool AnswerRows(InputFile& file, const std::vector<std::optional<Id>>& columns,
                  const StaffSweep& fromOptions, ResultWriter& writer) {
    bool allAnswered = true;
    CsvRow row;
    const auto start = std::find(columns.begin(), columns.end(), std::optional<Id>(Id::kStart));
    const auto startColumn = static_cast<std::size_t>(start - columns.begin());
    std::string previousLabel;
    std::optional<LabelTime> previous;
    for (;;) {
      const RowRead read = NextRow(file, row, writer);
      if (read == RowRead::kEnd) return allAnswered;
      if (read == RowRead::kFailed) {
        ++failures;
        return false;
      }
      StaffSweep sweep = RowSweep(columns, row, fromOptions);
      // The step from the row before must be a whole number of intervals.
      if (startColumn < row.cells.size()) {
        const std::string& label = row.cells[startColumn];
        const std::optional<LabelTime> time = ParseLabelTime(label);
        const std::optional<double> interval =
            labelInterval ? labelInterval : SingleInterval(sweep);
        if (previous && time && interval && sweep.problem.empty()) {
          const std::string problem =
              StepProblem(previousLabel, *previous, label, *time, *interval);
          if (!problem.empty()) sweep.problem = "line " + std::to_string(row.line) + ": " + problem;
        }
        previous = time;
        previousLabel = label;
      }
      allAnswered = AnswerSweep(sweep, writer) && allAnswered;
    }
  }

  // The interval of a sweep where it is one number.
  static std::optional<double> SingleInterval(const StaffSweep& sweep) {
    for (const Dimension& d : sweep.dimensions) {
      if (d.id == Id::kInterval && d.numbers && d.numbers->ItemCount() == 1 &&
          d.numbers->LastIndex(0) == 0) {
        return d.numbers->At({});
      }
    }
    return std::nullopt;
  }

  // The next row: a held one first, then the file's.
  RowRead NextRow(InputFile& file, CsvRow& row, ResultWriter& writer) {
    if (nextHeld < held.size()) {
      row = held[nextHeld++];
      return RowRead::kRow;
    }
    if (heldFailure) {
      writer.BeginCase({});
      writer.Error(*heldFailure);
      heldFailure.reset();
      return RowRead::kFailed;
    }
    return ReadRow(file, row, writer);
  }

  // Where a file gives no interval, its start labels may: if they are times,
  // the rows are held until every label is read and the interval is their
  // most common step (interval_labels.h). Labels that are no times leave each
  // row 30 minutes, said once. Throws UsageError for times that step unevenly.
  void HoldRowsForTheirInterval(InputFile& file, const std::vector<std::optional<Id>>& columns,
                                const std::array<bool, kStaffInputCount>& fromOptions) {
    const auto given = [&](Id id) {
      return fromOptions[Index(id)] ||
             std::find(columns.begin(), columns.end(), std::optional<Id>(id)) != columns.end();
    };
    if (given(Id::kInterval)) return;
    const auto start = std::find(columns.begin(), columns.end(), std::optional<Id>(Id::kStart));
    if (start == columns.end()) return;
    std::optional<double> minutes;
    {
      const auto startColumn = static_cast<std::size_t>(start - columns.begin());
      HeldError failure;
      CsvRow row;
      std::vector<std::string> labels;
      for (RowRead read = ReadRow(file, row, failure); read == RowRead::kRow;
           read = ReadRow(file, row, failure)) {
        if (startColumn < row.cells.size()) labels.push_back(row.cells[startColumn]);
        held.push_back(row);
      }
      heldFailure = failure.message;
      const LabelInterval found = IntervalOfLabels(labels);
      if (!found.problem.empty()) throw UsageError(Joined({file.where, ": ", found.problem}));
      minutes = found.minutes;
    }
    if (!minutes) {
      Note(Joined({file.where,
                   ": no interval given and the start labels are no times: each row is taken "
                   "as 30 minutes (--interval or an interval column sets it)"}));
      return;
    }
    labelInterval = *minutes;
  }

  // Answers every case of the sweep, each failure on its own row; false when
  // one failed.
  bool AnswerSweep(const StaffSweep& sweep, ResultWriter& writer) {
    StaffCases cases(sweep);
    StaffCase c;
    bool allAnswered = true;
    while (cases.Next(c)) {
      Fields inputs = sweep.carried;
      const Fields echoed = StaffInputFields(c);
      inputs.insert(inputs.end(), echoed.begin(), echoed.end());
      writer.BeginCase(inputs);
      if (!sweep.problem.empty()) {
        writer.Error(sweep.problem);
        ++failures;
        return false;
      }
      std::string error;
      limit.reset();
      callBandwidth.reset();
      const std::optional<staffing::StaffingRow> row = Answer(c, error);
      if (!row) {
        writer.Error(sweep.where + error);
        ++failures;
        allAnswered = false;
        continue;
      }
      const bandwidth::CallBandwidth* perCall = callBandwidth ? &*callBandwidth : nullptr;
      writer.Row(limit ? StaffLimitFields(*limit, layout, perCall)
                       : StaffResultFields(*row, layout, perCall),
                 "");
      NoteAbandonment(c, *row);
      day.Add(*row, c.serviceLevel);
      ++answered;
    }
    return allAnswered;
  }

  void Note(const std::string& line) const {
    if (notes != nullptr) *notes << "zephrolantimax staff: note: " << EscapedText(line) << '\n';
  }

  // A shrinkage below 1 % is answered as given, and noted once: the other
  // staffing tools take shares.
  void NoteShrinkage(const StaffCase& c) {
    const double shrinkage = c.Number(Id::kShrinkagePercent).value_or(0);
    if (shrinkageNoted || !(shrinkage > 0 && shrinkage < 1)) return;
    shrinkageNoted = true;
    const std::string percent = RoundTripText(shrinkage * 100);
    Note(Joined({"a shrinkage of ", RoundTripText(shrinkage), " % is taken as given; for ", percent,
                 " % give ", percent}));
  }

  // A service level met by callers who hang up rather than by agents: right
  // under its definition, and noted once where no abandonment cap was given.
  void NoteAbandonment(const StaffCase& c, const staffing::StaffingRow& row) {
    if (abandonmentNoted || c.Number(Id::kAgents) || c.Number(Id::kMaxAbandonPercent) ||
        !row.measures || !row.measures->abandonment) {
      return;
    }
    const double abandon = row.measures->abandonment->abandon;
    if (!(abandon > kNotedAbandon)) return;
    abandonmentNoted = true;
    Note(Joined({PercentText(abandon), " of the callers hang up at ", ReadableText(row.agents),
                 " agents for ", ReadableText(row.load),
                 " Erlangs: the targets are met partly by callers who give up;",
                 " --max-abandon-percent caps it"}));
  }

  // The row of a case, or nothing with the reason in error.
  std::optional<staffing::StaffingRow> Answer(const StaffCase& c, std::string& error) {
    NoteShrinkage(c);
    try {
      staffing::StaffingRequest request = RequestOf(c, fractional);
      request.basis = BasisNamed(basis);
      if (labelInterval) request.intervalMinutes = *labelInterval;
      if (call.Given()) callBandwidth = bandwidth::BandwidthPerCall(CaseCall(settings, c));
      if (const std::optional<double> agents = c.Number(Id::kAgents)) {
        if (layout.solve) {
          limit = staffing::MaxLoad(request, *agents);
          return limit->row;
        }
        return staffing::EvaluateAgents(request, *agents);
      }
      return staffing::AgentsNeeded(request);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& refused) {  // the calculation writes nothing
      error = refused.what();
    }
    return std::nullopt;
  }

  // The rows read ahead for their interval, the next to answer, and the
  // error that ended the reading.
  std::vector<CsvRow> held;
  std::size_t nextHeld = 0;
  std::optional<std::string> heldFailure;
  // The interval the start labels step by, where no other is given.
  std::optional<double> labelInterval;

  std::ostream* notes = nullptr;
  bool shrinkageNoted = false;
  bool abandonmentNoted = false;

  std::array<std::string, kStaffInputCount> texts{};
  std::array<CLI::Option*, kStaffInputCount> options{};
  bool fractional = false;
  bool totalRows = false;
  std::string solve;
  std::string basis = "offered";
  CallOptions call;
  bandwidth::CallSettings settings;
  // What one call of the case being answered takes, with a codec.
  std::optional<bandwidth::CallBandwidth> callBandwidth;
  // The answer of --solve calls to the case being answered.
  std::optional<staffing::LoadLimit> limit;
  std::string format = "text";
  std::string inputPath;
  std::string delimiter;
  CLI::Option* inputOption = nullptr;
  CarriedColumns carried;

  StaffLayout layout;
  staffing::DayTotal day;
  int answered = 0;
  int failures = 0;
};

}  // namespace

std::unique_ptr<VerbRunner> MakeStaffRunner() { return std::make_unique<StaffRunner>(); }

}  // namespace zx
