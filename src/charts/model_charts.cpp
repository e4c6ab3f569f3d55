#include "charts/model_charts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "charts/curve_options.h"
#include "engine/arguments.h"
#include "plot/axis.h"
#include "plot/chart_input.h"
#include "plot/curve_sampler.h"
#include "text/number_text.h"

namespace zx::charts {

namespace {

// Significant digits of a value in a legend or title.
constexpr int kLegendDigits = 6;
constexpr double kPercent = 100;
// Engset's cost grows with its servers (a few ns each, and a largest load
// takes about twenty evaluations): over large groups its curves take fewer
// samples, so that a chart of a million sources takes about a second at
// most. The other models cost the same at any size.
constexpr double kEngsetServersPerCurve = 2e7;
constexpr double kEvaluationsPerLargestLoad = 20;
constexpr std::size_t kFewestEvaluations = 60;

void Refuse(const std::string& option, double value, const std::string& why) {
  throw std::invalid_argument(option + ": " + RoundTripText(value) + " is refused: " + why);
}

void CheckLoads(const std::vector<double>& loads, const std::string& option) {
  for (const double load : loads) {
    if (!(load > 0 && load <= engine::kMaxLoad)) {
      Refuse(option, load, "the load must be above 0 and at most 1e9 Erlangs");
    }
  }
}

void CheckGos(const std::vector<double>& gos, engine::Model model) {
  for (const double g : gos) {
    if (!(g >= engine::kSmallestProbability && g < 1)) {
      Refuse(GosOption(model), g,
             std::string(model == engine::Model::kErlangC ? "a target" : "a grade of service") +
                 " must lie between 0 and 1 (at least 1e-300)");
    }
  }
}

void CheckModelOptions(const ModelOptions& options) {
  for (const double s : options.sources) {
    if (!(s >= 1 && s <= engine::kMaxSources && std::floor(s) == s)) {
      Refuse("--sources", s, "the sources are a whole number from 1 to 1000000");
    }
  }
  for (const double p : options.retryPercent) {
    if (!(p >= 0 && p < kPercent)) {
      Refuse("--retry-percent", p,
             "the share of blocked calls that retry is at least 0 and below 100");
    }
  }
  for (const double t : options.t) {
    if (!(t >= 0 && std::isfinite(t))) {
      Refuse("--t", t, "t is a finite number of holding times, at least 0");
    }
  }
}

// The range along x, as a chart and the engine take it.
void CheckRange(double from, double to, bool circuits, const std::string& option) {
  const std::string range = option + " " + RoundTripText(from) + ":" + RoundTripText(to);
  if (std::isfinite(to) && to > engine::kMaxLoad) {
    throw std::invalid_argument(range + " reaches beyond 1e9");
  }
  plot::CheckChartRange(from, to, circuits, option);
  if (from < 0) {
    throw std::invalid_argument(range + " starts below 0");
  }
}

std::string LoadLegend(double load) { return plot::RoundedLabel(load, kLegendDigits) + " E"; }

std::string CircuitsLegend(double circuits) {
  return plot::RoundedLabel(circuits, 10) + (circuits == 1 ? " circuit" : " circuits");
}

// The model's own options, each as a list that may make the curves.
std::vector<CurveOption> ModelCurveOptions(const ModelOptions& options) {
  std::vector<CurveOption> listed;
  switch (options.model) {
    case engine::Model::kEngset:
      listed.push_back(
          {"--sources", "sources", options.sources.size(),
           [&](std::size_t i) { return options.sources[i]; },
           [&](std::size_t i) { return plot::CountLabel(options.sources[i]) + " sources"; }});
      break;
    case engine::Model::kExtendedErlangB:
      listed.push_back({"--retry-percent", "retry_percent", options.retryPercent.size(),
                        [&](std::size_t i) { return options.retryPercent[i]; },
                        [&](std::size_t i) {
                          return plot::RoundedLabel(options.retryPercent[i], kLegendDigits) +
                                 " % retry";
                        }});
      break;
    case engine::Model::kErlangC:
      listed.push_back({"--t", "t", options.t.size(), [&](std::size_t i) { return options.t[i]; },
                        [&](std::size_t i) {
                          return "t = " + plot::RoundedLabel(options.t[i], kLegendDigits);
                        }});
      break;
    default:
      break;
  }
  return listed;
}

// The model of the curve-th curve.
ModelCase CaseOf(const ModelOptions& options, std::size_t curve) {
  ModelCase c{options.model, 0, 0, 0};
  if (!options.sources.empty()) {
    c.sources = options.sources[options.sources.size() == 1 ? 0 : curve];
  }
  if (!options.retryPercent.empty()) {
    c.retryPercent = options.retryPercent[options.retryPercent.size() == 1 ? 0 : curve];
  }
  if (!options.t.empty()) {
    c.t = options.t[options.t.size() == 1 ? 0 : curve];
  }
  return c;
}

// The model with the options all curves share: "Engset, 50 sources, 10 E".
std::string SharedTitle(engine::Model model, const std::vector<CurveOption>& options,
                        std::size_t maker) {
  std::string title(ModelTitle(model));
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (i != maker) {
      title += ", " + options[i].legend(0);
    }
  }
  return title;
}

void CheckEngsetLoads(const ModelOptions& options, double largestLoad, const std::string& what) {
  if (options.model != engine::Model::kEngset) {
    return;
  }
  for (const double s : options.sources) {
    if (largestLoad >= s) {
      throw std::invalid_argument(what + ": " + RoundTripText(largestLoad) +
                                  " E is not below the " + RoundTripText(s) +
                                  " sources: Engset's load lies below its sources");
    }
  }
}

std::size_t EvaluationsFor(const ModelCase& c, double largestServers, double costEach) {
  if (c.model != engine::Model::kEngset) {
    return plot::kDefaultEvaluations;
  }
  const double servers = std::max(std::min(largestServers, c.sources), 1.0);
  const double affordable = kEngsetServersPerCurve / (servers * costEach);
  return static_cast<std::size_t>(std::clamp(affordable, static_cast<double>(kFewestEvaluations),
                                             static_cast<double>(plot::kDefaultEvaluations)));
}

// The figure in the model's words: its probability's column, and for
// Erlang C targets in place of grades of service.
void NameAsTheModel(plot::Figure& figure, engine::Model model) {
  for (plot::FigureCurve& curve : figure.curves) {
    curve.yColumn = ProbabilityColumn(model);
  }
  figure.markColumn = GosColumn(model);
  if (model == engine::Model::kErlangC) {
    for (plot::FigureLine& line : figure.lines) {
      line.label = "target " + plot::TickLabel(line.y);
    }
  }
}

}  // namespace

std::string GosOption(engine::Model model) {
  return model == engine::Model::kErlangC ? "--target" : "--gos";
}

plot::BlockingChart BuildBlockingChart(const BlockingRequest& request) {
  const ModelOptions& model = request.model;
  const bool byCircuits = request.against == plot::BlockingAgainst::kCircuits;
  CheckModelOptions(model);
  CheckGos(request.gos, model.model);

  std::vector<CurveOption> options = ModelCurveOptions(model);
  const std::size_t usual = options.size();
  if (byCircuits) {
    CheckRange(request.from, request.to, true, "--circuits");
    CheckLoads(request.loads, request.loadOption);
    if (!request.loads.empty()) {
      CheckEngsetLoads(model, *std::max_element(request.loads.begin(), request.loads.end()),
                       request.loadOption);
    }
    options.push_back({request.loadOption, "load", request.loads.size(),
                       [&](std::size_t i) { return request.loads[i]; },
                       [&](std::size_t i) { return LoadLegend(request.loads[i]); }});
  } else {
    CheckRange(request.from, request.to, false, "--erlangs");
    for (const double n : request.circuits) {
      const bool whole = model.model != engine::Model::kEngset || std::floor(n) == n;
      if (!(n > 0 && n <= engine::kMaxLoad && whole)) {
        Refuse("--circuits", n,
               model.model == engine::Model::kEngset
                   ? "Engset's circuits are a whole number from 1 to 1e9"
                   : "the circuits must be above 0 and at most 1e9");
      }
    }
    CheckEngsetLoads(model, request.to, "--erlangs");
    options.push_back({"--circuits", "circuits", request.circuits.size(),
                       [&](std::size_t i) { return request.circuits[i]; },
                       [&](std::size_t i) { return CircuitsLegend(request.circuits[i]); }});
  }
  const std::size_t maker = CurveMaker(options, usual);
  const std::size_t curves = options[maker].count;

  plot::BlockingChart chart;
  chart.model = SharedTitle(model.model, options, maker);
  chart.against = request.against;
  chart.keyColumn = options[maker].column;
  chart.yLabel = ProbabilityLabel(model.model);
  chart.from = request.from;
  chart.to = request.to;
  chart.gos = request.gos;
  const plot::CurveView view = plot::BlockingCurveView(request.gos);
  const CurveOption& x = options.back();  // the load, or the circuits
  for (std::size_t curve = 0; curve < curves; ++curve) {
    const ModelCase c = CaseOf(model, curve);
    const double value =
        byCircuits ? request.loads[ValueIndex(x, curve)] : request.circuits[ValueIndex(x, curve)];
    plot::BlockingCurve drawn{options[maker].legend(curve), options[maker].key(curve), {}, {}};
    if (byCircuits) {
      drawn.points = plot::SampleCurve([&](double n) { return Probability(c, n, value); },
                                       {request.from, request.to, true}, view,
                                       EvaluationsFor(c, request.to, 1));
      for (const double g : request.gos) {
        const engine::Sizing needed = ServersNeeded(c, value, g);
        drawn.crossings.push_back({g, {needed.servers, needed.probability}});
      }
    } else {
      drawn.points =
          plot::SampleCurve([&](double load) { return Probability(c, value, load); },
                            {request.from, request.to, false}, view, EvaluationsFor(c, value, 1));
      for (const double g : request.gos) {
        if (const std::optional<double> load = MaxLoad(c, value, g)) {
          // Beyond the engine's loads (and so beyond the range) the
          // probability there is the GoS itself, to the inverse's accuracy.
          const double at = *load <= engine::kMaxLoad ? Probability(c, value, *load) : g;
          drawn.crossings.push_back({g, {*load, at}});
        }
      }
    }
    chart.curves.push_back(std::move(drawn));
  }
  return chart;
}

plot::CapacityChart BuildCapacityChart(const CapacityRequest& request) {
  const ModelOptions& model = request.model;
  CheckModelOptions(model);
  CheckRange(request.from, request.to, true, "--circuits");
  CheckGos(request.gos, model.model);
  std::vector<CurveOption> options = ModelCurveOptions(model);
  const std::string gosName = model.model == engine::Model::kErlangC ? "target " : "GoS ";
  options.insert(options.begin(),
                 {GosOption(model.model), std::string(GosColumn(model.model)), request.gos.size(),
                  [&](std::size_t i) { return request.gos[i]; },
                  [&](std::size_t i) { return gosName + plot::TickLabel(request.gos[i]); }});
  const std::size_t maker = CurveMaker(options, 0);
  const std::size_t curves = options[maker].count;

  plot::CapacityChart chart;
  chart.model = SharedTitle(model.model, options, maker);
  chart.keyColumn = options[maker].column;
  chart.from = request.from;
  chart.to = request.to;
  chart.perCircuit = request.perCircuit;
  for (std::size_t curve = 0; curve < curves; ++curve) {
    const ModelCase c = CaseOf(model, curve);
    const double gos = request.gos[ValueIndex(options.front(), curve)];
    const bool perCircuit = request.perCircuit;
    const auto load = [&](double n) {
      if (n == 0) {
        return perCircuit ? std::nan("") : 0.0;  // no circuit carries nothing
      }
      const std::optional<double> largest = MaxLoad(c, n, gos);
      if (!largest) {
        return std::nan("");
      }
      return perCircuit ? *largest / n : *largest;
    };
    chart.curves.push_back(
        {options[maker].legend(curve), options[maker].key(curve),
         plot::SampleCurve(load, {request.from, request.to, true}, {},
                           EvaluationsFor(c, request.to, kEvaluationsPerLargestLoad))});
  }
  return chart;
}

plot::Figure ModelBlockingFigure(const BlockingRequest& request) {
  plot::Figure figure = plot::BlockingFigure(BuildBlockingChart(request));
  NameAsTheModel(figure, request.model.model);
  return figure;
}

plot::Figure ModelCapacityFigure(const CapacityRequest& request) {
  return plot::CapacityFigure(BuildCapacityChart(request));
}

}  // namespace zx::charts
