/*
 * Puts one interface over the engine's models for the charts: names for titles, axes and csv
 * columns, and the probability with its two inverses. Each calculation turns a ModelCase into the
 * engine's values through ValuesOf and passes them to the engine's dispatch. Probability and
 * MaxLoad settle some Engset cases first, without calling the engine.
 */
#include "charts/chart_model.h"

#include <limits>

namespace zx::charts {

namespace {

constexpr double kPercent = 100;

engine::ModelValues ValuesOf(const ModelCase& model) {
  // The engine takes the retry share as a fraction: 25 percent becomes 0.25.
  return {.sources = model.sources, .retry = model.retryPercent / kPercent, .t = model.t};
}

}  // namespace

std::vector<std::string> ChartModelNames() {
  std::vector<std::string> names;
  for (const engine::Model model : engine::kModels) {
    names.emplace_back(engine::ModelName(model));
  }
  return names;
}

std::string_view ModelTitle(engine::Model model) {
  switch (model) {
    case engine::Model::kErlangB:
      return "Erlang B";
    case engine::Model::kPoisson:
      return "Poisson";
    case engine::Model::kEngset:
      return "Engset";
    case engine::Model::kExtendedErlangB:
      return "Extended Erlang B";
    case engine::Model::kErlangC:
      return "Erlang C";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

std::string_view ProbabilityLabel(engine::Model model) {
  switch (model) {
    case engine::Model::kEngset:
      return "Call congestion";
    case engine::Model::kErlangC:
      return "P(delay > t)";
    default:
      return "Blocking probability";
  }
}

std::string_view ProbabilityColumn(engine::Model model) {
  switch (model) {
    case engine::Model::kEngset:
      return "call_congestion";
    case engine::Model::kErlangC:
      return "p_delay_beyond";
    default:
      return "blocking";
  }
}

std::string_view GosColumn(engine::Model model) {
  return model == engine::Model::kErlangC ? "target" : "gos";
}

double Probability(const ModelCase& model, double servers, double load) {
  // The load is tested before the servers: with 10 sources, 10 servers and 12 Erlangs the result
  // is NaN, not 0.
  if (model.model == engine::Model::kEngset) {
    if (load >= model.sources) {
      return std::numeric_limits<double>::quiet_NaN();
    }
    if (servers >= model.sources) {
      return 0;  // every source finds a server: the engine need not count them
    }
  }
  return engine::ModelProbability(model.model, ValuesOf(model), servers, load);
}

engine::Sizing ServersNeeded(const ModelCase& model, double load, double gos) {
  // Engset gets no special case here: the blocking chart checks its loads against the sources
  // before it calls this.
  return engine::ModelServersNeeded(model.model, ValuesOf(model), load, gos);
}

std::optional<double> MaxLoad(const ModelCase& model, double servers, double gos) {
  if (model.model == engine::Model::kEngset && servers >= model.sources) {
    return std::nullopt;
  }
  return engine::ModelMaxLoad(model.model, ValuesOf(model), servers, gos);
}

}  // namespace zx::charts
