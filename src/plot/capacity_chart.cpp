/*
 * Turns curves of load against circuits into a Figure, choosing between a linear load axis from 0
 * and a logarithmic one over whole decades. One pass over the finite points in range supplies the
 * extremes on which both the scale and its bounds rest. Those bounds serve as the y axis and as
 * the view for ThinCurve, so they are worked out before any curve is added.
 */
#include "plot/capacity_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "plot/chart_input.h"
#include "plot/curve_sampler.h"

namespace zx::plot {

namespace {

constexpr int kAxisTicks = 8;

}  // namespace

Figure CapacityFigure(const CapacityChart& chart) {
  CheckCurveCount(chart.curves.size(), chart.keyColumn);
  CheckChartRange(chart.from, chart.to, true, "circuits");

  double largest = 0;
  double smallest = std::numeric_limits<double>::infinity();
  // A separate flag is needed because a load of 0 is still drawable, while largest would stay 0
  // just as it does with no points.
  bool anyValue = false;
  for (const CapacityCurve& curve : chart.curves) {
    for (const Point& p : curve.points) {
      if (std::isfinite(p.y) && p.x >= chart.from && p.x <= chart.to) {
        anyValue = true;
        largest = std::max(largest, p.y);
        smallest = std::min(smallest, p.y);
      }
    }
  }
  if (!anyValue) {
    throw std::invalid_argument("no circuit count in the range carries a load to draw");
  }
  // smallest > 0 is tested before ChooseScale is called, so a load of 0 in range settles on the
  // linear axis without asking it.
  const bool logLoad =
      chart.xScale == ScaleKind::kLog && smallest > 0 &&
      ChooseScale(smallest, largest, ScaleChoice::kAuto, "the load") == ScaleKind::kLog;
  const auto [bottom, top] = logLoad
                                 ? DecadeBounds(smallest, largest)
                                 : std::pair<double, double>{0, LinearAxisTop(largest, kAxisTicks)};

  Figure figure;
  std::string names;
  for (const CapacityCurve& curve : chart.curves) {
    names += (names.empty() ? "" : ", ") + curve.name;
  }
  figure.title = chart.model +
                 (chart.perCircuit ? ": largest offered load per circuit against circuits for "
                                   : ": largest offered load against circuits for ") +
                 names;
  figure.x = {"Circuits", chart.xScale, chart.from, chart.to, true, 1};
  figure.y = {chart.perCircuit ? "Offered load per circuit (E)" : "Offered load (E)",
              logLoad ? ScaleKind::kLog : ScaleKind::kLinear,
              bottom,
              top,
              false,
              1};
  figure.keyColumn = chart.keyColumn;
  figure.xColumn = "circuits";

  const SampleRange range{chart.from, chart.to, true, chart.xScale == ScaleKind::kLog};
  const CurveView view{logLoad, bottom, top};
  const std::string column = chart.perCircuit ? "load_per_circuit" : "load";
  for (const CapacityCurve& curve : chart.curves) {
    figure.curves.push_back({curve.name, curve.key, column, Side::kLeft,
                             ThinCurve(curve.points, range, view), std::nullopt, true});
  }
  return figure;
}

}  // namespace zx::plot
