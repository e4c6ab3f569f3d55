/*
 * Turns a chart request for one engine model into chart data: it refuses values outside the
 * engine's domain, finds the one option whose list makes the curves, and samples a curve for each
 * of its values. A blocking chart also gets the points where its curves meet the grades of
 * service, taken from the engine's inverses. The option records refer back to the request's lists,
 * so the request must outlive them, while the finished chart holds only evaluated legends, keys
 * and points. The figure functions hand that chart to the plot code, and the blocking figure is
 * then reworded for its model.
 */
#include "charts/model_charts.h"

#include <algorithm>
#include <cmath>
#include <span>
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
// One Erlang is 3600 call seconds in an hour, which is 36 hundreds.
constexpr double kCcsPerErlang = 36;
// Engset's cost grows with its servers (a few ns each, and a largest load
// takes about twenty evaluations): over large groups its curves take fewer
// samples, so that a chart of a million sources takes about a second at
// most. The other models cost the same at any size.
constexpr double kEngsetServersPerCurve = 2e7;
constexpr double kEvaluationsPerLargestLoad = 20;
// A floor that wins over the budget, so a curve over a huge group keeps its shape: a million
// servers would otherwise get 2e7 / 1e6 = 20 samples.
constexpr std::size_t kFewestEvaluations = 60;

// Parameter names use underscores and command-line options hyphens: a_b becomes --a-b.
std::string OptionOf(const engine::ModelParameter& parameter) {
  std::string option = "--" + std::string(parameter.name);
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

// Never returns, so the checks that call it need no exit of their own.
void Refuse(const std::string& option, double value, const std::string& why) {
  throw std::invalid_argument(option + ": " + RoundTripText(value) + " is refused: " + why);
}

void CheckLoads(const std::vector<double>& loads, const std::string& option) {
  for (const double load : loads) {
    // Written as a negated acceptance so that NaN, which fails every comparison, is refused as
    // well. CheckGos and the circuits check do the same.
    if (!(load > 0 && load <= engine::kMaxLoad)) {
      Refuse(option, load,
             "the load must be above 0 and at most " + engine::BoundText(engine::kMaxLoad) +
                 " Erlangs");
    }
  }
}

void CheckGos(const std::vector<double>& gos, const engine::EngineModel& model) {
  for (const double g : gos) {
    if (!(g >= engine::kSmallestProbability && g < 1)) {
      Refuse(GosOption(model), g,
             std::string(model.targetName == "gos" ? "a grade of service" : "a target") +
                 " must lie between 0 and 1 (at least 1e-300)");
    }
  }
}

// Each own value passes its parameter's rule, as on the other commands.
void CheckModelOptions(const ModelOptions& options) {
  for (std::size_t i = 0; i < options.own.size(); ++i) {
    // The lists in own stand in the order of the model's parameters, and the shared index is all
    // that ties a value to its rule.
    const engine::ModelParameter& parameter = options.model->parameters[i];
    for (const double value : options.own[i]) {
      const std::string why = parameter.refusal(value);
      // An empty reason means the value is accepted; the first refused value ends the check.
      if (!why.empty()) {
        Refuse(OptionOf(parameter), value, why);
      }
    }
  }
}

// The range along x, as a chart and the engine take it.
void CheckRange(double from, double to, bool circuits, const std::string& option) {
  const std::string range = option + " " + RoundTripText(from) + ":" + RoundTripText(to);
  // The engine's bound is tested first, so a finite end beyond it gets this message. An infinite
  // or NaN end is left to CheckChartRange.
  if (std::isfinite(to) && to > engine::kMaxLoad) {
    throw std::invalid_argument(range + " reaches beyond " + engine::BoundText(engine::kMaxLoad));
  }
  plot::CheckChartRange(from, to, circuits, option);
  // A start of exactly 0 passes this test.
  if (from < 0) {
    throw std::invalid_argument(range + " starts below 0");
  }
}

std::string RangeText(const std::string& option, double from, double to) {
  return option + " " + RoundTripText(from) + ":" + RoundTripText(to);
}

// A load as the user gave it: in Erlangs, or in CCS (36 CCS = 1 E).
std::string LoadLegend(double load, const std::string& option) {
  // Loads are held in Erlangs whichever option gave them, so the CCS figure is computed back for
  // the legend: 10 E reads as 360 CCS.
  if (option == "--ccs") {
    return plot::ReportLabel(plot::RoundedValue(load * kCcsPerErlang, kLegendDigits)) + " CCS";
  }
  return plot::ReportLabel(plot::RoundedValue(load, kLegendDigits)) + " E";
}

std::string CircuitsLegend(double circuits) {
  return plot::ReportLabel(plot::RoundedValue(circuits, 10)) +
         (circuits == 1 ? " circuit" : " circuits");
}

// The model's own options, each as a list that may make the curves.
std::vector<CurveOption> ModelCurveOptions(const ModelOptions& options) {
  std::vector<CurveOption> listed;
  for (std::size_t i = 0; i < options.own.size(); ++i) {
    const engine::ModelParameter& parameter = options.model->parameters[i];
    const std::vector<double>& values = options.own[i];
    // The functions capture references to the request's list and the model's parameter, not
    // copies, so both must live as long as the returned options.
    listed.push_back({OptionOf(parameter), std::string(parameter.name), values.size(),
                      [&values](std::size_t k) { return values[k]; },
                      [&values, &parameter](std::size_t k) {
                        return std::string(parameter.legendPrefix) +
                               (parameter.count ? plot::CountLabel(values[k])
                                                : plot::RoundedLabel(values[k], kLegendDigits)) +
                               std::string(parameter.legendSuffix);
                      }});
  }
  return listed;
}

// The model of the curve-th curve.
ModelCase CaseOf(const ModelOptions& options, std::size_t curve) {
  // Takes the curve-th value from a list of several, and the only value of any other. The curve
  // index must therefore lie within the list that makes the curves.
  ModelCase c{options.model, {}};
  for (std::size_t i = 0; i < options.own.size(); ++i) {
    // An empty list leaves its slot as it was: CheckLoadCeiling comes here before CurveMaker has
    // refused empty lists.
    if (!options.own[i].empty()) {
      c.given.at(i) = options.own[i][options.own[i].size() == 1 ? 0 : curve];
    }
  }
  return c;
}

// The model with the options all curves share: "Engset, 50 sources, 10 E".
std::string SharedTitle(const engine::EngineModel& model, const std::vector<CurveOption>& options,
                        std::size_t maker) {
  std::string title(model.title);
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The maker's values differ from curve to curve and go into the legends. The others hold one
    // value each, so legend(0) speaks for the whole chart.
    if (i != maker) {
      title += ", " + options[i].legend(0);
    }
  }
  return title;
}

// Where a row's loads stop (Engset's sources), no load of a chart may reach.
void CheckLoadCeiling(const ModelOptions& options, double largestLoad, const std::string& what) {
  // Starts at 1 so that a model without options of its own is still tested once.
  std::size_t cases = 1;
  for (const std::vector<double>& values : options.own) cases = std::max(cases, values.size());
  for (std::size_t curve = 0; curve < cases; ++curve) {
    const ModelCase c = CaseOf(options, curve);
    const double ceiling = options.model->loadCeiling(
        engine::ValuesGiven(*options.model, std::span<const double>(c.given)));
    // Equality is refused too: with 50 sources a load of 50 E fails and 49.9 E passes.
    if (largestLoad >= ceiling) {
      throw std::invalid_argument(what + ": " + RoundTripText(largestLoad) +
                                  " E is not below the " + RoundTripText(ceiling) +
                                  " sources: " + std::string(options.model->title) +
                                  "'s load lies below its sources");
    }
  }
}

// A row with a servers ceiling (Engset) costs in proportion to its servers.
std::size_t EvaluationsFor(const ModelCase& c, double largestServers, double costEach) {
  const double ceiling =
      c.model->serversCeiling(engine::ValuesGiven(*c.model, std::span<const double>(c.given)));
  // An infinite ceiling marks a row whose cost does not grow with its servers, so it gets the full
  // number of samples.
  if (!std::isfinite(ceiling)) {
    return plot::kDefaultEvaluations;
  }
  // Servers beyond the ceiling are not counted, since Probability and MaxLoad answer there without
  // calling the engine. The lower limit of 1 keeps the division below away from zero.
  const double servers = std::max(std::min(largestServers, ceiling), 1.0);
  // For 1e5 servers at cost 1 this is 200 evaluations; at the cost of a largest load, 20, it is
  // 10, which the clamp raises to 60.
  const double affordable = kEngsetServersPerCurve / (servers * costEach);
  return static_cast<std::size_t>(std::clamp(affordable, static_cast<double>(kFewestEvaluations),
                                             static_cast<double>(plot::kDefaultEvaluations)));
}

// The figure in the model's words: its probability's column, and for
// Erlang C targets in place of grades of service.
void NameAsTheModel(plot::Figure& figure, const engine::EngineModel& model) {
  for (plot::FigureCurve& curve : figure.curves) {
    curve.yColumn = model.probabilityColumn;
  }
  figure.markColumn = model.targetName;
  // The labels already on the figure speak of grades of service, so for other targets they are
  // written anew from the values the lines and markers hold.
  if (model.targetName != "gos") {
    for (plot::FigureLine& line : figure.lines) {
      line.label = std::string(model.targetName) + " " + plot::TickLabel(line.y);
    }
    for (plot::FigureMarker& marker : figure.markers) {
      marker.answers = "target " + plot::TickLabel(marker.mark);
    }
  }
}

}  // namespace

// Checks come first, then the choice of the curve-making option, then the sampling, so a bad
// request throws std::invalid_argument before any curve is computed.
plot::BlockingChart BuildBlockingChart(const BlockingRequest& request) {
  const ModelOptions& model = request.model;
  const bool byCircuits = request.against == plot::BlockingAgainst::kCircuits;
  CheckModelOptions(model);
  CheckGos(request.gos, *model.model);

  std::vector<CurveOption> options = ModelCurveOptions(model);
  // The index the load or circuits option will have once it is added behind the model's own
  // options; it makes the curves when no list holds several values.
  const std::size_t usual = options.size();
  if (byCircuits) {
    CheckRange(request.from, request.to, true, "--circuits");
    CheckLoads(request.loads, request.loadOption);
    // max_element of an empty list must not be dereferenced. CurveMaker reports the empty list
    // further down.
    if (!request.loads.empty()) {
      CheckLoadCeiling(model, *std::max_element(request.loads.begin(), request.loads.end()),
                       request.loadOption);
    }
    options.push_back(
        {request.loadOption, "load", request.loads.size(),
         [&](std::size_t i) { return request.loads[i]; },
         [&](std::size_t i) { return LoadLegend(request.loads[i], request.loadOption); }});
  } else {
    CheckRange(request.from, request.to, false, "--erlangs");
    for (const double n : request.circuits) {
      // Where the model takes whole servers only, 2.5 circuits are refused; elsewhere fractions
      // pass.
      const bool whole = !model.model->wholeServers || std::floor(n) == n;
      if (!(n > 0 && n <= engine::kMaxLoad && whole)) {
        const std::string bound = engine::BoundText(engine::kMaxLoad);
        Refuse("--circuits", n,
               model.model->wholeServers ? std::string(model.model->title) +
                                               "'s circuits are a whole number from 1 to " + bound
                                         : "the circuits must be above 0 and at most " + bound);
      }
    }
    // The end of the range is the largest load on the axis, so testing it covers every sample.
    CheckLoadCeiling(model, request.to, "--erlangs");
    options.push_back({"--circuits", "circuits", request.circuits.size(),
                       [&](std::size_t i) { return request.circuits[i]; },
                       [&](std::size_t i) { return CircuitsLegend(request.circuits[i]); }});
  }
  // From here on every list but the maker's holds exactly one value, which CaseOf and ValueIndex
  // depend on.
  const std::size_t maker = CurveMaker(options, usual);
  const std::size_t curves = options[maker].count;

  plot::BlockingChart chart;
  chart.model = SharedTitle(*model.model, options, maker);
  chart.against = request.against;
  chart.gosOption = GosOption(*model.model);
  // The curves stay in Erlangs; the chart only carries the unit and the factor along with them.
  if (request.loadOption == "--ccs") {
    chart.loadUnit = "CCS";
    chart.loadPerErlang = kCcsPerErlang;
  }
  // Settled before the sampling, because the sampler is told whether the axis is logarithmic.
  chart.xScale = plot::ChooseScale(
      request.from, request.to, request.xScale,
      RangeText(byCircuits ? "--circuits" : "--erlangs", request.from, request.to));
  const bool logX = chart.xScale == plot::ScaleKind::kLog;
  chart.keyColumn = options[maker].column;
  chart.yLabel = model.model->probabilityLabel;
  chart.quantity = model.model->name == "erlang-c" ? "P(delay > t)"
                   : model.model->name == "engset" ? "call congestion"
                                                   : "blocking";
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
                                       {request.from, request.to, true, logX}, view,
                                       EvaluationsFor(c, request.to, 1));
      for (const double g : request.gos) {
        // The count is whole, so the probability there is usually below the grade asked for:
        // Erlang B at 10 E and 0.01 needs 18 servers, where blocking is about 0.007. The mark
        // takes that value and so lies on the curve.
        const engine::Sizing needed = ServersNeeded(c, value, g);
        drawn.crossings.push_back({g, {needed.servers, needed.probability}});
      }
    } else {
      drawn.points = plot::SampleCurve([&](double load) { return Probability(c, value, load); },
                                       {request.from, request.to, false, logX}, view,
                                       EvaluationsFor(c, value, 1));
      for (const double g : request.gos) {
        // Without a largest load the curve simply gets no crossing for this grade.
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

// Follows the same path as BuildBlockingChart, but samples the largest load over the circuits, and
// the grades of service are an option that can make the curves.
plot::CapacityChart BuildCapacityChart(const CapacityRequest& request) {
  const ModelOptions& model = request.model;
  CheckModelOptions(model);
  CheckRange(request.from, request.to, true, "--circuits");
  CheckGos(request.gos, *model.model);
  std::vector<CurveOption> options = ModelCurveOptions(model);
  const std::string gosName =
      model.model->targetName == "gos" ? "GoS " : std::string(model.model->targetName) + " ";
  // Put in front so that index 0 is the usual maker and options.front() below is the list of
  // grades.
  options.insert(options.begin(),
                 {GosOption(*model.model), std::string(model.model->targetName), request.gos.size(),
                  [&](std::size_t i) { return request.gos[i]; },
                  [&](std::size_t i) { return gosName + plot::TickLabel(request.gos[i]); }});
  const std::size_t maker = CurveMaker(options, 0);
  const std::size_t curves = options[maker].count;

  plot::CapacityChart chart;
  chart.model = SharedTitle(*model.model, options, maker);
  chart.keyColumn = options[maker].column;
  chart.from = request.from;
  chart.to = request.to;
  chart.perCircuit = request.perCircuit;
  chart.xScale = plot::ChooseScale(request.from, request.to, request.xScale,
                                   RangeText("--circuits", request.from, request.to));
  const bool logX = chart.xScale == plot::ScaleKind::kLog;
  for (std::size_t curve = 0; curve < curves; ++curve) {
    const ModelCase c = CaseOf(model, curve);
    const double gos = request.gos[ValueIndex(options.front(), curve)];
    const bool perCircuit = request.perCircuit;
    const auto load = [&](double n) {
      // Handled apart because the engine's inverse needs servers above 0, and a load per circuit
      // would be 0 / 0.
      if (n == 0) {
        return perCircuit ? std::nan("") : 0.0;  // no circuit carries nothing
      }
      const std::optional<double> largest = MaxLoad(c, n, gos);
      // From Engset's sources on there is no largest load, so those points are NaN instead of
      // failing the chart.
      if (!largest) {
        return std::nan("");
      }
      // A largest load of 8 E on 10 circuits is drawn as 0.8 per circuit.
      return perCircuit ? *largest / n : *largest;
    };
    chart.curves.push_back(
        {options[maker].legend(curve), options[maker].key(curve),
         plot::SampleCurve(load, {request.from, request.to, true, logX}, {logX, 0, 0},
                           EvaluationsFor(c, request.to, kEvaluationsPerLargestLoad))});
  }
  return chart;
}

plot::Figure ModelBlockingFigure(const BlockingRequest& request) {
  plot::Figure figure = plot::BlockingFigure(BuildBlockingChart(request));
  // Must come after BlockingFigure, whose columns and labels it overwrites.
  NameAsTheModel(figure, *request.model.model);
  return figure;
}

// Needs no rewording afterwards: BuildCapacityChart has already put the model's target name into
// the legends and the title.
plot::Figure ModelCapacityFigure(const CapacityRequest& request) {
  return plot::CapacityFigure(BuildCapacityChart(request));
}

}  // namespace zx::charts
