// The engine's tables: the circuit table of a load (from the first circuit
// down to a grade of service, or any window of circuit counts), the printed
// Erlang table (no load: the largest load for each circuit count and grade of
// service) and the Erlang C delay table, one row per circuit count and t.

#include <cmath>

#include "cli/framework/load_options.h"
#include "cli/models/engine_models.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"

namespace zx {

namespace {

constexpr ListForm kWindowForm{0, false, "circuit counts"};
constexpr ListForm kThresholdsForm{7, true, "t values"};

// The rows of a circuit table: circuit counts, a window FROM:TO or any list.
constexpr Param kWindow{"circuits", &kCircuitCount,
                        "the table's rows: circuit counts, such as a window FROM:TO", &kWindowForm};
constexpr Param kWholeWindow{"circuits", &kWholeCircuitCount,
                             "the table's rows: circuit counts, such as a window FROM:TO",
                             &kWindowForm};
constexpr Param kThresholds{"t", &kNotNegative, "up to 7 rising t values, in mean holding times",
                            &kThresholdsForm};

std::string WindowCheck(const ParamSet& given, bool dashes) {
  if (given.Has(param::kGos) || given.Has(kWindow) || given.Has(kWholeWindow)) return {};
  return dashes ? "give --gos (the table down to it) or --circuits (its rows), or both"
                : "give gos (the table down to it) or circuits (its rows), or both";
}

const Param& WindowOf(const ModelFace& model) {
  return model.Row().wholeServers ? kWholeWindow : kWindow;
}

// --- the circuit table

std::vector<ResultColumn> TableResults(const ModelFace& model) {
  std::vector<ResultColumn> results = ReadableResults({"load", "circuits"});
  if (model.Row().tableWalk == engine::TableWalk::kErlangBRecurrence) {
    for (const ResultColumn& r : ReadableResults({"offered_to_circuit", "carried_by_circuit"})) {
      results.push_back(r);
    }
  }
  for (const ResultColumn& r : model.Results()) results.push_back(r);
  return results;
}

// One row; true when it ends the table: the first row whose probability
// meets the grade of service (for Erlang B, as on the screens, the first
// below it).
bool TableRow(const ModelFace& model, const CaseValues& c, double load, double servers,
              engine::ErlangBRow& step, ResultWriter& out) {
  const engine::EngineModel& row = model.Row();
  Fields fields = {EngineField("load", load), EngineField("circuits", servers)};
  double probability = 0;
  if (row.tableWalk == engine::TableWalk::kErlangBRecurrence) {
    step = engine::ErlangBTableRow(step, servers, load);
    fields.push_back(EngineField("offered_to_circuit", load * step.blockingBefore));
    fields.push_back(EngineField("carried_by_circuit", step.carriedByLast));
    fields.push_back(EngineField("carried_load", step.carriedLoad));
    fields.push_back(EngineField("blocking", step.blocking));
    model.AddCallFields(c, servers, step.carriedLoad, fields);
    probability = step.blocking;
  } else {
    probability = model.Probability(c, servers, load);
    model.AddFields(c, servers, load, fields);
  }
  out.Row(fields, "");
  if (!c.Has(param::kGos)) return false;
  const double gos = c.At(param::kGos);
  return row.tableEndsBelow ? probability < gos : probability <= gos;
}

void Table(const ModelFace& model, const CaseValues& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  engine::ErlangBRow step;
  if (const NumberList* window = c.List(WindowOf(model))) {
    NumberList::Position at;
    do {
      if (TableRow(model, c, load, window->At(at), step, out)) return;
    } while (window->Next(at));
    return;
  }
  // From the row's first count down to the grade of service.
  for (double servers = model.Row().tableFirst;; servers += 1) {
    if (TableRow(model, c, load, servers, step, out)) return;
  }
}

// --- the printed Erlang table

void PrintedTable(const ModelFace& model, const CaseValues& c, ResultWriter& out) {
  out.Row({EngineField("load", model.MaxLoad(c, c.At(model.PositiveCircuits())))}, "");
}

void AddTables(const ModelFace& model, std::vector<Command>& commands) {
  if (!model.Row().Takes(engine::ModelVerb::kTable)) return;
  const std::span<const Param* const> own = model.OwnParams();
  const Param& window = WindowOf(model);
  const Param& circuits = model.PositiveCircuits();
  commands.push_back(
      {.verb = "table",
       .model = model.Name(),
       .params = ParamsOf(LoadParams(), own, param::kGos, window, model.CallParams()),
       .results = TableResults(model),
       .answer = [&model](const CaseValues& c, ResultWriter& out) { Table(model, c, out); },
       .takesLoad = true,
       .calls = model.TakesCalls(),
       .optional = ParamsOf(param::kGos, window, model.CallParams()),
       .check = WindowCheck});
  commands.push_back(
      {.verb = "table",
       .model = model.Name(),
       .params = ParamsOf(own, circuits, param::kGos),
       .results = ReadableResults({"load"}),
       .answer = [&model](const CaseValues& c, ResultWriter& out) { PrintedTable(model, c, out); },
       .text = TextForm::kGrid,
       .optional = {&circuits},
       .check = PrintedTableCheck});
}

// --- the delay table

// One row per t for each circuit count above the load, from the smallest
// whole count above it to the first whose probability of delay is below
// 0.001, as on the screens.
void Delay(const CaseValues& c, ResultWriter& out) {
  constexpr double kTableEnd = 0.001;
  const double load = EngineLoad(c);
  const std::vector<double> thresholds = c.List(kThresholds)->FirstValues(kThresholdsForm.most);
  for (double servers = std::floor(load) + 1;; servers += 1) {
    const double wait = engine::ErlangC(servers, load);
    for (const double t : thresholds) {
      out.Row(
          {EngineField("load", load), EngineField("circuits", servers), EngineField("p_wait", wait),
           EngineField("all_calls_delay", engine::ErlangCMeanDelay(servers, load)),
           EngineField("delayed_calls_delay", engine::ErlangCMeanDelayOfDelayed(servers, load)),
           EngineField("t", t),
           EngineField("p_delay_beyond", engine::ErlangCDelayBeyond(servers, load, t))},
          "");
    }
    if (wait < kTableEnd) return;
  }
}

}  // namespace

const std::vector<Command>& EngineTableCommands() {
  static const std::vector<Command> kCommands = [] {
    std::vector<Command> commands;
    for (const std::unique_ptr<ModelFace>& model : ModelFaces()) AddTables(*model, commands);
    commands.push_back({.verb = "delay",
                        .params = ParamsOf(LoadParams(), kThresholds),
                        .results = ReadableResults({"load", "circuits", "p_wait", "all_calls_delay",
                                                    "delayed_calls_delay", "t", "p_delay_beyond"}),
                        .answer = Delay,
                        .takesLoad = true});
    return commands;
  }();
  return kCommands;
}

}  // namespace zx
