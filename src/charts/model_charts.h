#pragma once

// The charts of a model of the engine, from what the user asked: blocking
// against circuits (one curve per load, the servers needed marked at each
// GoS), blocking against the load (one curve per circuit count, the largest
// load within each GoS marked) and the capacity chart (the largest load
// against circuits, one curve per GoS). Every list of a request may be the
// one that makes the curves (see curve_options.h). Every crossing is the
// engine's exact inverse, never read off the samples. Pure.
//
// The builders throw std::invalid_argument with a sentence for the user that
// names the option at fault: a value outside the model, a range that holds
// nothing to draw, two options listing several values, more than eight
// curves, a chart whose log axis would have nothing above 0 to show.

#include <string>
#include <vector>

#include "charts/chart_model.h"
#include "plot/blocking_chart.h"
#include "plot/capacity_chart.h"

namespace zx::charts {

// The model and the values of each of its own parameters, in the row's
// order: sources for Engset, retry percentages for Extended Erlang B,
// thresholds t for Erlang C; none for the others.
struct ModelOptions {
  const engine::EngineModel* model = &engine::EngineModels().front();
  std::vector<std::vector<double>> own;
};

struct BlockingRequest {
  ModelOptions model;
  plot::BlockingAgainst against = plot::BlockingAgainst::kCircuits;
  double from = 0;  // the circuits, or the load in Erlangs, along the x axis
  double to = 0;
  std::vector<double> loads;             // against circuits: Erlangs
  std::string loadOption = "--erlangs";  // or "--ccs": the loads are shown in CCS
  std::vector<double> circuits;          // against the load: real counts (whole for Engset)
  std::vector<double> gos;               // the lines (Erlang C: the targets); may be empty
  plot::ScaleChoice xScale = plot::ScaleChoice::kAuto;
};

struct CapacityRequest {
  ModelOptions model;
  double from = 0;  // the circuits
  double to = 0;
  std::vector<double> gos;  // Erlang C: the targets
  bool perCircuit = false;
  plot::ScaleChoice xScale = plot::ScaleChoice::kAuto;
};

plot::BlockingChart BuildBlockingChart(const BlockingRequest& request);
plot::CapacityChart BuildCapacityChart(const CapacityRequest& request);

// The figures of the charts in the model's words: the probability's csv
// column ("call_congestion" for Engset), the reference lines and the marks'
// column named as the model names its grades of service ("GoS 0.01",
// "target 0.05").
plot::Figure ModelBlockingFigure(const BlockingRequest& request);
plot::Figure ModelCapacityFigure(const CapacityRequest& request);

}  // namespace zx::charts
