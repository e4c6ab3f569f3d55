/*
 * Turns a BlockingChart into a Figure with a logarithmic blocking axis, working from points
 * already sampled and crossings already computed. The input checks run first; a pass over the
 * points in range then finds the extremes that, together with the GoS values, settle the axis
 * bounds. Those bounds have to be final before the curves are added, because they are also the
 * view by which ThinCurve reduces the points. BlockingCurveView hands a sampler a floor that
 * follows the same DefaultLowestBlocking rule as the axis.
 */
#include "plot/blocking_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "plot/chart_input.h"

namespace zx::plot {

namespace {

constexpr double kLowestWithoutGos = 1e-6;
constexpr double kDecadesBelowGos = 3;
// Blocking below this is shown as lying below the axis.
constexpr double kSmallestShown = 1e-300;

std::string JoinedNames(const BlockingChart& chart) {
  std::string names;
  for (const BlockingCurve& curve : chart.curves) {
    names += (names.empty() ? "" : ", ") + curve.name;
  }
  return names;
}

std::string ReferenceName(double gos) { return "GoS " + TickLabel(gos); }

}  // namespace

// Entries that are not above 0 are skipped, so a list without a positive value leaves the infinity
// in place and takes the fallback. With {0.01, 0.05} the result is 0.01 * 10^-3 = 1e-5.
double DefaultLowestBlocking(const std::vector<double>& gos) {
  double smallest = std::numeric_limits<double>::infinity();
  for (const double g : gos) {
    if (g > 0) {
      smallest = std::min(smallest, g);
    }
  }
  return std::isfinite(smallest) ? smallest * std::pow(10.0, -kDecadesBelowGos) : kLowestWithoutGos;
}

CurveView BlockingCurveView(const std::vector<double>& gos, double lowestBlocking) {
  const double lowest = lowestBlocking > 0 ? lowestBlocking : DefaultLowestBlocking(gos);
  // The cap keeps at least the decade from 0.1 to 1 in view, even for a requested floor of 0.5.
  return {true, std::min(lowest, 0.1), 1};
}

Figure BlockingFigure(const BlockingChart& chart) {
  const bool byCircuits = chart.against == BlockingAgainst::kCircuits;
  CheckCurveCount(chart.curves.size(), chart.keyColumn);
  CheckChartRange(chart.from, chart.to, byCircuits, byCircuits ? "circuits" : "load");
  for (const double g : chart.gos) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(g > 0 && g <= 1)) {
      throw std::invalid_argument("a GoS is a probability above 0 and at most 1");
    }
  }

  // The y axis: whole decades over the positive blocking drawn and the GoS,
  // no lower than the lowest blocking unless nothing lies above it.
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0;
  for (const BlockingCurve& curve : chart.curves) {
    for (const Point& p : curve.points) {
      if (p.y > 0 && std::isfinite(p.y) && p.x >= chart.from && p.x <= chart.to) {
        smallest = std::min(smallest, p.y);
        largest = std::max(largest, p.y);
      }
    }
  }
  // largest is still 0 when no point qualified, so this one test covers that case as well as
  // values too small to show.
  if (!(largest >= kSmallestShown)) {
    throw std::invalid_argument(
        "the blocking is 0 or below 1e-300 everywhere in the range, so a log scale has nothing "
        "to show: choose fewer circuits or a higher load");
  }
  smallest = std::max(smallest, kSmallestShown);
  const double lowest =
      chart.lowestBlocking > 0 ? chart.lowestBlocking : DefaultLowestBlocking(chart.gos);
  // With lowest at 1e-5 and points from 1e-30 to 0.9, low becomes 1e-5. Were every point below
  // 1e-5, that floor would lie above the data, so the data's own minimum is taken.
  double low = largest > lowest ? std::max(smallest, lowest) : smallest;
  double high = largest;
  for (const double g : chart.gos) {
    low = std::min(low, g);
    high = std::max(high, g);
  }
  // Starting from high makes the span below 0 when there is no GoS, so the check then passes.
  double gosLow = high;
  for (const double g : chart.gos) {
    gosLow = std::min(gosLow, g);
  }
  if (std::log10(high) - std::log10(gosLow) > kMostDecades) {
    throw std::invalid_argument(chart.gosOption + " " + TickLabel(gosLow) +
                                " would stretch the blocking axis over more than " +
                                TickLabel(kMostDecades) + " decades: give one of at least 1e-" +
                                TickLabel(kMostDecades - 1));
  }
  auto [axisLow, axisHigh] = DecadeBounds(low, high);
  if (std::log10(axisHigh) - std::log10(axisLow) > kMostDecades) {
    // The lower end gives way here, never the upper one. Rounding removes the floating-point error
    // of log10 before the decades are subtracted.
    axisLow = std::pow(10.0, std::round(std::log10(axisHigh)) - kMostDecades);
  }

  Figure figure;
  figure.title = chart.model + ": " + chart.quantity + " against " +
                 (byCircuits ? "circuits" : "offered load") + " for " + JoinedNames(chart);
  figure.x = {byCircuits ? "Circuits" : "Offered load (" + chart.loadUnit + ")",
              chart.xScale,
              chart.from,
              chart.to,
              byCircuits,
              byCircuits ? 1 : chart.loadPerErlang};
  figure.y = {chart.yLabel, ScaleKind::kLog, axisLow, axisHigh, false, 1};
  figure.keyColumn = chart.keyColumn;
  figure.xColumn = byCircuits ? "circuits" : "load";
  figure.markColumn = "gos";
  figure.marksTitle = byCircuits ? "Servers needed" : "Largest load";

  const SampleRange range{chart.from, chart.to, false, chart.xScale == ScaleKind::kLog};
  const CurveView view{true, axisLow, axisHigh};
  for (const BlockingCurve& curve : chart.curves) {
    figure.curves.push_back({curve.name, curve.key, "blocking", Side::kLeft,
                             ThinCurve(curve.points, range, view, kMaxCurvePoints), std::nullopt,
                             true});
    for (const Crossing& crossing : curve.crossings) {
      // A crossing's load is converted for its label: 10 E at 36 CCS per Erlang reads as 360 CCS.
      const std::string label =
          byCircuits ? ReportLabel(std::round(crossing.at.x))
                     : FlooredLabel(crossing.at.x * chart.loadPerErlang, 4) + " " + chart.loadUnit;
      // The curve was added just above, so size() - 1 is its index; adding the markers first would
      // tie them to the curve before.
      figure.markers.push_back({figure.curves.size() - 1, crossing.at, crossing.gos, label,
                                ReferenceName(crossing.gos)});
    }
  }
  for (const double g : chart.gos) {
    figure.lines.push_back({Side::kLeft, g, ReferenceName(g)});
  }
  return figure;
}

}  // namespace zx::plot
