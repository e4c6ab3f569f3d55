#include "plot/service_level_chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "plot/chart_input.h"

namespace zx::plot {

namespace {

constexpr int kAxisTicks = 8;

std::string TargetText(const ServiceTarget& target) {
  return RoundedLabel(target.share * 100, 10) + " % in " + RoundedLabel(target.seconds, 10) + " s";
}

}  // namespace

std::vector<StaffingPoint> SampleStaffing(const std::function<StaffingPoint(double)>& evaluate,
                                          double from, double to, std::size_t maxEvaluations) {
  std::map<double, StaffingPoint> results;
  const std::vector<Point> levels = SampleCurve(
      [&](double agents) {
        const StaffingPoint result = evaluate(agents);
        results.emplace(agents, result);
        return result.serviceLevel;
      },
      {from, to, true}, {false, 0, 1}, maxEvaluations);
  std::vector<StaffingPoint> points;
  points.reserve(levels.size());
  for (const Point& level : levels) {
    points.push_back(results.at(level.x));
  }
  return points;
}

Figure ServiceLevelFigure(const ServiceLevelChart& chart) {
  if (chart.cases.size() > kMaxCurves / 2) {
    throw std::invalid_argument(
        chart.keyColumn + " gives " + std::to_string(chart.cases.size()) +
        " values: a service-level chart draws at most 4 cases (two curves each)");
  }
  CheckCurveCount(chart.cases.size(), chart.keyColumn);
  CheckChartRange(chart.from, chart.to, true, "agents");

  bool anyLevel = false;
  double largestAsa = 0;
  for (const StaffingCurve& c : chart.cases) {
    if (!(c.target.share > 0 && c.target.share <= 1 && c.target.seconds >= 0)) {
      throw std::invalid_argument("a service-level target is a share above 0 and at most 1");
    }
    for (const StaffingPoint& p : c.points) {
      anyLevel = anyLevel || std::isfinite(p.serviceLevel);
      if (std::isfinite(p.asa)) {
        largestAsa = std::max(largestAsa, p.asa);
      }
    }
  }
  if (!anyLevel) {
    throw std::invalid_argument(
        "the queue is unstable at every agent count in the range (agents not above the load): "
        "choose more agents");
  }
  const double asaTop = chart.asaTop > 0 ? chart.asaTop : LinearAxisTop(largestAsa, kAxisTicks);

  Figure figure;
  figure.title = "Service level and ASA against agents: " + chart.model;
  figure.x = {"Agents", ScaleKind::kLinear, chart.from, chart.to, true, 1};
  figure.y = {"Service level (%)", ScaleKind::kLinear, 0, 1, false, 100};
  figure.y2 = FigureAxis{"Average speed of answer (s)", ScaleKind::kLinear, 0, asaTop, false, 1};
  figure.keyColumn = chart.keyColumn;
  figure.xColumn = "agents";
  figure.markColumn = "target";
  figure.marksTitle = "Fewest agents meeting every target";

  const SampleRange range{chart.from, chart.to, true};
  const bool several = chart.cases.size() > 1;
  std::vector<double> targetsDrawn;
  for (const StaffingCurve& c : chart.cases) {
    std::vector<Point> level;
    std::vector<Point> asa;
    for (const StaffingPoint& p : c.points) {
      level.push_back({p.agents, p.serviceLevel});
      asa.push_back({p.agents, p.asa});
    }
    const std::string suffix = several ? ", " + c.name : "";
    figure.curves.push_back(
        {"Service level in " + RoundedLabel(c.target.seconds, 10) + " s" + suffix, c.key,
         "service_level", Side::kLeft, ThinCurve(level, range, {false, 0, 1})});
    const std::size_t levelCurve = figure.curves.size() - 1;
    figure.curves.push_back(
        {"ASA" + suffix, c.key, "asa", Side::kRight, ThinCurve(asa, range, {false, 0, asaTop})});
    if (c.firstMeeting) {
      figure.markers.push_back({levelCurve,
                                {c.firstMeeting->agents, c.firstMeeting->serviceLevel},
                                c.target.share,
                                CountLabel(c.firstMeeting->agents) + " agents",
                                ""});
    }
    if (std::find(targetsDrawn.begin(), targetsDrawn.end(), c.target.share) == targetsDrawn.end()) {
      targetsDrawn.push_back(c.target.share);
      figure.lines.push_back({Side::kLeft, c.target.share, "target " + TargetText(c.target)});
    }
  }
  return figure;
}

}  // namespace zx::plot
