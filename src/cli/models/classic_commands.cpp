// The screens' commands (--classic): the answers of the screens' own walks
// and searches, with their limits, for those who cross-check with the
// screens. size, table and reverse for Erlang B and Poisson, the Erlang C
// delay table and reverse erlang-c, and the printed Erlang table of the
// reverse searches. The text forms are the screens' texts: results in their
// pictures, tables as their reports print them.
//
// Where the screens' arithmetic gives out (loads from about 707 Erlangs, a
// Poisson grade of service below 1e-11), the case's error says so and how
// to go on: without --classic the engine answers at any load.

#include <cmath>

#include "analysis/load_echo.h"
#include "analysis/report_builder.h"
#include "cli/framework/command_table.h"
#include "cli/framework/load_options.h"
#include "erlangb/circuit_table_text.h"
#include "erlangb/model/erlangb_model.h"
#include "erlangc/delay_echo.h"
#include "erlangc/delay_table_text.h"
#include "erlangc/model/erlangc_model.h"
#include "fault/run_time_fault.h"
#include "poisson/model/poisson_model.h"
#include "poisson/poisson_table_text.h"
#include "shell/number_text.h"
#include "shell/placed_text.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

constexpr ListForm kThresholdsForm{static_cast<std::size_t>(TValues::kMax), true, "t values"};
constexpr Param kThresholds{"t", &kThreshold, "up to 7 rising t values, in mean holding times",
                            &kThresholdsForm};
constexpr Param kMultiple{"t", &kReverseMultiple, "the multiple t of the mean holding time"};
constexpr Param kTarget{"target", &kProbability, "the target probability of a delay longer than t"};

// The reverse searches find loads on a grid of 0.001 Erlangs.
constexpr int kGridDecimals = 3;

// The pictures of the screens: the load's echo, the forward result's value
// row, the reverse answer.
constexpr std::string_view kLoadPicture = "###.###";
constexpr std::string_view kCircuitsPicture = "####.";
constexpr std::string_view kCarriedPicture = "#####.#####";
constexpr std::string_view kBlockingPicture = "#####.#####";
constexpr std::string_view kLoadCcsPicture = "#####.###";

Field Pictured(std::string_view name, std::string_view picture, double value, int decimals = -1) {
  return {name, value, PictureNumberText(picture, value), decimals};
}

// What the screens cannot answer, and what to do.
[[noreturn]] void BeyondTheScreens(double load) {
  throw RuntimeFault("offered load " + RoundTripText(load) +
                     " E is beyond the screens' arithmetic; drop --classic");
}

// The case's load as the entry screens leave it.
AnalysisValues ScreensLoad(const CaseValues& c) {
  try {
    return LoadValues(c);
  } catch (const ArithmeticFault&) {
    throw RuntimeFault("the load of these calls is beyond the screens' arithmetic");
  }
}

void RequirePoissonResolves(double gos) {
  if (gos < kPoissonSmallestGos) {
    throw RuntimeFault("the grade of service " + RoundTripText(gos) +
                       " is below 1e-11, the smallest the screens' Poisson arithmetic resolves; "
                       "drop --classic");
  }
}

// Runs a walk of the load; an overflow is the load beyond the screens.
template <typename Walk>
void WithinTheScreens(double load, Walk walk) {
  try {
    walk();
  } catch (const ArithmeticFault&) {
    BeyondTheScreens(load);
  }
}

// --- size

std::vector<ResultColumn> SizeResults() {
  return {{"load", kLoadPicture.size()},
          {"circuits", kCircuitsPicture.size()},
          {"carried_load", kCarriedPicture.size()},
          {"blocking", kBlockingPicture.size()}};
}

// The value row of the forward result screen.
void ForwardRow(ResultWriter& out, double load, double circuits, double carried, double blocking) {
  out.Row({Pictured("load", kLoadPicture, load), Pictured("circuits", kCircuitsPicture, circuits),
           Pictured("carried_load", kCarriedPicture, carried),
           Pictured("blocking", kBlockingPicture, blocking)},
          "");
}

void SizeErlangB(const CaseValues& c, ResultWriter& out) {
  const double load = ScreensLoad(c).load;
  WithinTheScreens(load, [&] {
    const ForwardResult r = ErlangBCircuitsNeeded(load, c.At(param::kGos));
    ForwardRow(out, load, r.circuits, r.carriedLoad, r.blocking);
  });
}

void SizePoisson(const CaseValues& c, ResultWriter& out) {
  const double load = ScreensLoad(c).load;
  RequirePoissonResolves(c.At(param::kGos));
  WithinTheScreens(load, [&] {
    const ForwardResult r = PoissonCircuitsNeeded(load, c.At(param::kGos));
    ForwardRow(out, load, r.circuits, r.carriedLoad, r.blocking);
  });
}

// --- table

AnalysisValues TableValues(const CaseValues& c) {
  AnalysisValues v = ScreensLoad(c);
  v.gos = c.At(param::kGos);
  v.gosMode = GosMode::kLimit;
  return v;
}

// The echo lines, an empty line, the heading lines and an empty line, as the
// lost-calls table reports have them after their title.
std::vector<std::string> LostCallsTableHead(const std::vector<std::string>& echo,
                                            std::span<const PlacedText> heading1,
                                            std::span<const PlacedText> heading2) {
  ReportBuilder report;
  report.Lines(echo).Empty();
  report.Place(heading1).End();
  report.Place(heading2).End();
  report.Empty();
  return report.Take();
}

// The items placed at their columns, as the report places them: one line, or
// more when an item in its overflow form reaches the next one's column.
std::string PlacedLine(const std::vector<PlacedText>& items) {
  ReportBuilder report;
  report.Place(items);
  std::string joined;
  for (const std::string& line : report.Take()) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

Field Shown(std::string_view name, double value, std::string text) {
  return {name, value, std::move(text)};
}

void TableErlangB(const CaseValues& c, ResultWriter& out) {
  const AnalysisValues v = TableValues(c);
  out.Heading(LostCallsTableHead(LoadEchoPrinted(v), kCircuitTableHeading1, kCircuitTableHeading2));
  WithinTheScreens(v.load, [&] {
    ErlangBTableWalk table(v.load, v.gos);
    while (table.Next()) {
      const ErlangBWalk& row = table.Row();
      const std::vector<PlacedText> items = CircuitTableRowItems(row);
      out.Row(
          {Pictured("load", kLoadPicture, v.load), Shown("circuits", row.circuits, items[0].text),
           Shown("offered_to_circuit", row.offeredToCircuit, items[1].text),
           Shown("carried_by_circuit", row.carriedByCircuit, items[2].text),
           Shown("carried_load", row.carriedLoad, items[3].text),
           Shown("blocking", row.blocking, items[4].text)},
          PlacedLine(items));
    }
  });
}

void TablePoisson(const CaseValues& c, ResultWriter& out) {
  const AnalysisValues v = TableValues(c);
  out.Heading(LostCallsTableHead(LoadEchoPrinted(v), kPoissonTableHeading1, kPoissonTableHeading2));
  RequirePoissonResolves(v.gos);
  WithinTheScreens(v.load, [&] {
    PoissonTableWalk table(v.load, v.gos);
    while (table.Next()) {
      const PoissonWalk& row = table.Row();
      const std::vector<PlacedText> items = PoissonTableRowItems(row);
      out.Row(
          {Pictured("load", kLoadPicture, v.load), Shown("circuits", row.circuits, items[0].text),
           Shown("carried_load", row.carriedLoad, items[1].text),
           Shown("blocking", row.blocking, items[2].text)},
          PlacedLine(items));
    }
  });
}

// --- delay

TValues Thresholds(const CaseValues& c) {
  TValues t;
  for (const double x : c.List(kThresholds)->FirstValues(kThresholdsForm.most)) {
    t.t[static_cast<std::size_t>(t.count++)] = x;
  }
  return t;
}

// The delay table as its report prints it; in csv and json one row per
// circuit count and t value.
void Delay(const CaseValues& c, ResultWriter& out) {
  const AnalysisValues v = ScreensLoad(c);
  const TValues thresholds = Thresholds(c);
  ReportBuilder head;
  head.Lines(DelayEchoPrinted(v)).Empty();
  head.Lines(DelayTableHeadLines(thresholds));
  out.Heading(head.Take());
  WithinTheScreens(v.load, [&] {
    ErlangCTableWalk table(v.load, thresholds);
    while (table.Next()) {
      const ErlangCRow& row = table.Row();
      std::string line = DelayRowText(row);
      for (std::size_t k = 0; k < static_cast<std::size_t>(thresholds.count); ++k) {
        out.Row({Pictured("load", kLoadPicture, v.load), Pictured("circuits", "###", row.circuits),
                 Pictured("p_wait", "###.####", row.delayProbability),
                 Pictured("all_calls_delay", "###.####", row.allCallsDelay),
                 Pictured("delayed_calls_delay", "###.####", row.delayedCallsDelay),
                 Shown("t", thresholds.t[k], EnteredText(thresholds.t[k])),
                 Pictured("p_delay_beyond", "###.###", row.delayBeyond[k])},
                line);
        line.clear();  // the printed row once, for its first t
      }
    }
  });
}

// --- reverse, and the printed Erlang table of the reverse searches

std::vector<ResultColumn> ReverseResults() {
  return {{"load", kLoadPicture.size()}, {"load_ccs", kLoadCcsPicture.size()}};
}

// The answer of a reverse calculation as its screen shows it: the load as
// "###.###" and 36 times it in CCS as "#####.###", both on the search's grid.
void ReverseRow(ResultWriter& out, double load) {
  out.Row({Pictured("load", kLoadPicture, load, kGridDecimals),
           Pictured("load_ccs", kLoadCcsPicture, 36 * load, kGridDecimals)},
          "");
}

// Runs a reverse search on the circuits; an overflow is a load beyond the
// screens.
template <typename Search>
double SearchWithinTheScreens(double circuits, Search search) {
  try {
    return search();
  } catch (const ArithmeticFault&) {
    throw RuntimeFault("the load " + RoundTripText(circuits) +
                       " circuits carry is beyond the screens' arithmetic; drop --classic");
  }
}

double ReverseLoadErlangB(const CaseValues& c) {
  const double circuits = c.At(param::kCircuits);
  return SearchWithinTheScreens(circuits,
                                [&] { return ErlangBReverseSearch(c.At(param::kGos), circuits); });
}

double ReverseLoadPoisson(const CaseValues& c) {
  const double circuits = c.At(param::kCircuits);
  RequirePoissonResolves(c.At(param::kGos));
  return SearchWithinTheScreens(circuits,
                                [&] { return PoissonReverseSearch(c.At(param::kGos), circuits); });
}

void ReverseErlangB(const CaseValues& c, ResultWriter& out) {
  ReverseRow(out, ReverseLoadErlangB(c));
}

void ReversePoisson(const CaseValues& c, ResultWriter& out) {
  ReverseRow(out, ReverseLoadPoisson(c));
}

void ReverseErlangC(const CaseValues& c, ResultWriter& out) {
  const double circuits = c.At(param::kCircuits);
  ReverseRow(out, SearchWithinTheScreens(circuits, [&] {
               return ErlangCReverseSearch(c.At(kMultiple), c.At(kTarget), circuits);
             }));
}

template <double (*Load)(const CaseValues&)>
void PrintedTable(const CaseValues& c, ResultWriter& out) {
  out.Row({Pictured("load", kLoadPicture, Load(c), kGridDecimals)}, "");
}

}  // namespace

const std::vector<Command>& ClassicCommands() {
  static const std::vector<Command> kCommands = [] {
    std::vector<Command> commands;
    const std::vector<const Param*> loadAndGos = ParamsOf(LoadParams(), param::kGos);
    using Answer = void (*)(const CaseValues&, ResultWriter&);
    struct Model {
      std::string_view name;
      Answer size, table, reverse, printed;
    };
    for (const Model& m : {Model{"erlang-b", SizeErlangB, TableErlangB, ReverseErlangB,
                                 PrintedTable<ReverseLoadErlangB>},
                           Model{"poisson", SizePoisson, TablePoisson, ReversePoisson,
                                 PrintedTable<ReverseLoadPoisson>}}) {
      const std::string_view model = m.name;
      commands.push_back({.verb = "size",
                          .model = model,
                          .params = loadAndGos,
                          .results = SizeResults(),
                          .answer = m.size,
                          .takesLoad = true,
                          .classic = true});
      commands.push_back({.verb = "table",
                          .model = model,
                          .params = loadAndGos,
                          .results = {{"load", kLoadPicture.size()},
                                      {"circuits", 0},
                                      {"offered_to_circuit", 0},
                                      {"carried_by_circuit", 0},
                                      {"carried_load", 0},
                                      {"blocking", 0}},
                          .answer = m.table,
                          .takesLoad = true,
                          .text = TextForm::kTable,
                          .classic = true});
      commands.push_back({.verb = "table",
                          .model = model,
                          .params = {&param::kCircuits, &param::kGos},
                          .results = {{"load", kLoadPicture.size()}},
                          .answer = m.printed,
                          .text = TextForm::kGrid,
                          .classic = true,
                          .optional = {&param::kCircuits},
                          .check = PrintedTableCheck});
      commands.push_back({.verb = "reverse",
                          .model = model,
                          .params = {&param::kGos, &param::kCircuits},
                          .results = ReverseResults(),
                          .answer = m.reverse,
                          .classic = true});
    }
    commands.push_back({.verb = "delay",
                        .params = ParamsOf(LoadParams(), kThresholds),
                        .results = {{"load", kLoadPicture.size()},
                                    {"circuits", 0},
                                    {"p_wait", 0},
                                    {"all_calls_delay", 0},
                                    {"delayed_calls_delay", 0},
                                    {"t", 0},
                                    {"p_delay_beyond", 0}},
                        .answer = Delay,
                        .takesLoad = true,
                        .text = TextForm::kTable,
                        .classic = true});
    commands.push_back({.verb = "reverse",
                        .model = "erlang-c",
                        .params = {&kMultiple, &kTarget, &param::kCircuits},
                        .results = ReverseResults(),
                        .answer = ReverseErlangC,
                        .classic = true});
    return commands;
  }();
  return kCommands;
}

}  // namespace zx
