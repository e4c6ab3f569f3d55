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
constexpr Param kWindow{"circuits", &kNotNegative,
                        "the table's rows: circuit counts, such as a window FROM:TO", &kWindowForm};
constexpr Param kEngsetWindow{"circuits", &kWholeNotNegative,
                              "the table's rows: circuit counts, such as a window FROM:TO",
                              &kWindowForm};
constexpr Param kThresholds{"t", &kNotNegative, "up to 7 rising t values, in mean holding times",
                            &kThresholdsForm};

std::string WindowCheck(const ParamSet& given, bool dashes) {
  if (given.Has(param::kGos) || given.Has(kWindow) || given.Has(kEngsetWindow)) return {};
  return dashes ? "give --gos (the table down to it) or --circuits (its rows), or both"
                : "give gos (the table down to it) or circuits (its rows), or both";
}

const Param& WindowOf(engine::Model model) {
  return model == engine::Model::kEngset ? kEngsetWindow : kWindow;
}

const Param& PrintedCircuitsOf(engine::Model model) {
  return model == engine::Model::kEngset ? param::kEngsetCircuits : param::kRealCircuits;
}

// --- the circuit table

std::vector<ResultColumn> TableResults(engine::Model model) {
  std::vector<ResultColumn> results = ReadableResults({"load", "circuits"});
  if (model == engine::Model::kErlangB) {
    for (const ResultColumn& r : ReadableResults({"offered_to_circuit", "carried_by_circuit"})) {
      results.push_back(r);
    }
  }
  for (const ResultColumn& r : ModelResults(model)) results.push_back(r);
  return results;
}

// One row; true when it ends the table: the first row whose probability
// meets the grade of service (for Erlang B, as on the screens, the first
// below it).
template <engine::Model M>
bool TableRow(const Case& c, double load, double servers, engine::ErlangBRow& step,
              ResultWriter& out) {
  Fields fields = {EngineField("load", load), EngineField("circuits", servers)};
  double probability = 0;
  if constexpr (M == engine::Model::kErlangB) {
    step = engine::ErlangBTableRow(step, servers, load);
    fields.push_back(EngineField("offered_to_circuit", load * step.blockingBefore));
    fields.push_back(EngineField("carried_by_circuit", step.carriedByLast));
    fields.push_back(EngineField("carried_load", step.carriedLoad));
    fields.push_back(EngineField("blocking", step.blocking));
    probability = step.blocking;
  } else {
    probability = ModelProbability(M, c, servers, load);
    AddModelFields(M, c, servers, load, fields);
  }
  out.Row(fields, "");
  if (!c.Has(param::kGos)) return false;
  const double gos = c.At(param::kGos);
  return M == engine::Model::kErlangB ? probability < gos : probability <= gos;
}

template <engine::Model M>
void Table(const Case& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  engine::ErlangBRow step;
  if (const NumberList* window = c.List(WindowOf(M))) {
    NumberList::Position at;
    do {
      if (TableRow<M>(c, load, window->At(at), step, out)) return;
    } while (window->Next(at));
    return;
  }
  // From the first circuit (Poisson: from none, as on the screens) down to the
  // grade of service.
  for (double servers = M == engine::Model::kPoisson ? 0 : 1;; servers += 1) {
    if (TableRow<M>(c, load, servers, step, out)) return;
  }
}

// --- the printed Erlang table

template <engine::Model M>
void PrintedTable(const Case& c, ResultWriter& out) {
  out.Row({EngineField("load", ModelMaxLoad(M, c, c.At(PrintedCircuitsOf(M))))}, "");
}

template <engine::Model M>
void AddTables(std::vector<Command>& commands) {
  const std::vector<const Param*> own = ModelParams(M);
  const Param& window = WindowOf(M);
  const Param& circuits = PrintedCircuitsOf(M);
  commands.push_back({.verb = "table",
                      .model = engine::ModelName(M),
                      .params = ParamsOf(LoadParams(), own, param::kGos, window),
                      .results = TableResults(M),
                      .answer = Table<M>,
                      .takesLoad = true,
                      .optional = {&param::kGos, &window},
                      .check = WindowCheck});
  commands.push_back({.verb = "table",
                      .model = engine::ModelName(M),
                      .params = ParamsOf(own, circuits, param::kGos),
                      .results = ReadableResults({"load"}),
                      .answer = PrintedTable<M>,
                      .text = TextForm::kGrid,
                      .optional = {&circuits},
                      .check = PrintedTableCheck});
}

// --- the delay table

// One row per t for each circuit count above the load, from the smallest
// whole count above it to the first whose probability of delay is below
// 0.001, as on the screens.
void Delay(const Case& c, ResultWriter& out) {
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
    AddTables<engine::Model::kErlangB>(commands);
    AddTables<engine::Model::kPoisson>(commands);
    AddTables<engine::Model::kEngset>(commands);
    AddTables<engine::Model::kExtendedErlangB>(commands);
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
