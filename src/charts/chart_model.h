#pragma once

// A model of the engine as a chart draws it: the probability its grade of
// service applies to, for any server count and load of a chart's range, and
// its two inverses, the servers needed and the largest load. Erlang B and
// Poisson take nothing more; Engset its sources, Extended Erlang B the share
// of blocked calls that retry, Erlang C the threshold t (in mean holding
// times) of P(delay > t), whose targets take the place of grades of service.
// The engine's dispatch (engine/model_dispatch.h), with Engset defined over
// the whole of a chart's range. Pure.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model_dispatch.h"
#include "engine/sizing.h"

namespace zx::charts {

// Every model's command-line name (engine/model_dispatch.h).
std::vector<std::string> ChartModelNames();

// One curve's model: the model and the value of its own option.
struct ModelCase {
  engine::Model model = engine::Model::kErlangB;
  double sources = 0;       // Engset: a whole number from 1 to 1e9
  double retryPercent = 0;  // Extended Erlang B: 0 <= P < 100
  double t = 0;             // Erlang C: t >= 0 holding times
};

// "Erlang B", "Engset", ...
std::string_view ModelTitle(engine::Model model);

// The probability's name on a chart's axis: "Blocking probability",
// "Call congestion" (Engset), "P(delay > t)" (Erlang C).
std::string_view ProbabilityLabel(engine::Model model);

// The probability's csv column, as the other commands name it: "blocking",
// "call_congestion" (Engset), "p_delay_beyond" (Erlang C).
std::string_view ProbabilityColumn(engine::Model model);

// What the model's grades of service are called: "gos", or "target" for
// Erlang C; also the name of their csv column.
std::string_view GosColumn(engine::Model model);

// The probability on servers (whole for Engset) offered load Erlangs, both
// within the engine's domain; NaN where the model has no value (Engset with
// a load of its sources or more). Engset is 0 from servers = sources on.
double Probability(const ModelCase& model, double servers, double load);

// The smallest whole count meeting gos at load (> 0), and the probability
// there.
engine::Sizing ServersNeeded(const ModelCase& model, double load, double gos);

// The largest load the servers (> 0) carry within gos; nothing for Engset
// from servers = sources on, where every load below the sources meets it.
std::optional<double> MaxLoad(const ModelCase& model, double servers, double gos);

}  // namespace zx::charts
