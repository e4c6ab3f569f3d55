/*
 * Answers a chart's questions from one row of the engine's model table, after turning the case's
 * own option values into the form the engine takes. Probability and MaxLoad test the row's
 * ceilings before they call it, while ServersNeeded goes straight to the inverse.
 */
#include "charts/chart_model.h"

#include <limits>
#include <span>

namespace zx::charts {

namespace {

engine::ModelValues ValuesOf(const ModelCase& model) {
  return engine::ValuesGiven(*model.model, std::span<const double>(model.given));
}

}  // namespace

std::vector<std::string> ChartModelNames() {
  std::vector<std::string> names;
  for (const engine::EngineModel& model : engine::EngineModels()) {
    // Rows that do not take the plot verb are left out.
    if (model.Takes(engine::ModelVerb::kPlot)) names.emplace_back(model.name);
  }
  return names;
}

std::string GosOption(const engine::EngineModel& model) {
  return "--" + std::string(model.targetName);
}

double Probability(const ModelCase& model, double servers, double load) {
  const engine::ModelValues values = ValuesOf(model);
  // Tested before the servers ceiling, so a point beyond both gives NaN and not 0.
  if (load >= model.model->loadCeiling(values)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (servers >= model.model->serversCeiling(values)) {
    return 0;  // no call is ever lost: the engine need not count them
  }
  return model.model->probability(values, servers, load);
}

engine::Sizing ServersNeeded(const ModelCase& model, double load, double gos) {
  return model.model->serversNeeded(ValuesOf(model), load, gos, engine::ServerCount::kWhole);
}

std::optional<double> MaxLoad(const ModelCase& model, double servers, double gos) {
  const engine::ModelValues values = ValuesOf(model);
  if (servers >= model.model->serversCeiling(values)) {
    return std::nullopt;
  }
  return model.model->maxLoad(values, servers, gos);
}

}  // namespace zx::charts
