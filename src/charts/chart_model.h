#pragma once

// A row of the engine's table of models (engine/model_table.h) as a chart
// draws it: the probability its grade of service applies to, for any server
// count and load of a chart's range, and its two inverses, the servers
// needed and the largest load, with the row's own values (Engset's sources,
// Extended Erlang B's retry percentage, Erlang C's t) as the user gives them.
// Defined over the whole of a chart's range: where the row stops (Engset at
// its sources) a chart has no value, or every load meets any target. Pure.

#include <optional>
#include <string>
#include <vector>

#include "engine/model_table.h"
#include "engine/sizing.h"

namespace zx::charts {

// Every model's command-line name, in the table's order.
std::vector<std::string> ChartModelNames();

// One curve's model: the row and the values of its own parameters, in the
// row's order and as given (a percentage as a percentage).
struct ModelCase {
  const engine::EngineModel* model = &engine::EngineModels().front();
  engine::ModelValues given{};
};

// The option that gives a model's grades of service: "--gos", or "--target"
// for Erlang C.
std::string GosOption(const engine::EngineModel& model);

// The probability on servers (whole for Engset) offered load Erlangs, both
// within the engine's domain; NaN where the model has no value (Engset with
// a load of its sources or more). 0 from the row's servers ceiling on.
double Probability(const ModelCase& model, double servers, double load);

// The smallest whole count meeting gos at load (> 0), and the probability
// there.
engine::Sizing ServersNeeded(const ModelCase& model, double load, double gos);

// The largest load the servers (> 0) carry within gos; nothing from the
// row's servers ceiling on (Engset's sources), where every load meets it.
std::optional<double> MaxLoad(const ModelCase& model, double servers, double gos);

}  // namespace zx::charts
