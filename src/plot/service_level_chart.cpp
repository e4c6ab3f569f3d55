/*
 * Turns staffing results, one list of points for each case, into the Figure of a service-level
 * chart. SampleStaffing comes first: it runs the caller's evaluator and gives the points a case is
 * filled with. ServiceLevelFigure then checks the chart, adds the curves measure by measure, and
 * after them the marks, notes, reference lines and legend. The table kMeasures steers the curves,
 * the left axis title and the legend, and Drawn decides which of its rows apply, for CurvesPerCase
 * as for the figure, so the count checked is the count added.
 */
#include "plot/service_level_chart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>

#include "plot/chart_input.h"

namespace zx::plot {

namespace {

constexpr int kAxisTicks = 8;
// Shares stay between 0 and 1 in points, targets and reference lines; this factor enters only in
// texts and as the left axis's label factor.
constexpr double kPercent = 100;

// The dashes that tell the measures of one case apart when the cases are
// told apart by colour.
constexpr std::string_view kServiceLevelDash;
constexpr std::string_view kAsaDash = "9 4";
constexpr std::string_view kAbandonDash = "2 3";
constexpr std::string_view kOccupancyDash = "9 3 2 3";
constexpr std::string_view kBlockingDash = "5 2 1 2 1 2";
// A measure the same in every case is drawn once, in the ink's colour.
constexpr std::string_view kSharedColour = "#444444";

std::string Percent(double share) { return RoundedLabel(share * kPercent, 10) + " %"; }

std::string TargetText(const ServiceTarget& target) {
  return Percent(target.share) + " in " + RoundedLabel(target.seconds, 10) + " s";
}

enum class Measure { kServiceLevel, kAsa, kAbandon, kOccupancy, kBlocking };

struct MeasureKind {
  Measure measure;
  std::string_view column;
  std::string_view name;  // in the legend
  std::string_view dash;
  Side side;
};

// The order matters. The service level must stay first, because a marker names its curve by the
// case's index, which is right only while the first curves of the figure are the service levels.
// The order also sets which style a measure gets in a chart of one case, and the order of names in
// the axis title and the legend.
constexpr MeasureKind kMeasures[] = {
    {Measure::kServiceLevel, "service_level", "service level", kServiceLevelDash, Side::kLeft},
    {Measure::kAsa, "asa", "ASA", kAsaDash, Side::kRight},
    {Measure::kAbandon, "abandon", "abandoned", kAbandonDash, Side::kLeft},
    {Measure::kOccupancy, "occupancy", "occupancy", kOccupancyDash, Side::kLeft},
    {Measure::kBlocking, "blocking", "blocked", kBlockingDash, Side::kLeft},
};

double ValueOf(const StaffingPoint& p, Measure measure) {
  switch (measure) {
    case Measure::kServiceLevel:
      return p.serviceLevel;
    case Measure::kAsa:
      return p.asa;
    case Measure::kAbandon:
      return p.abandon;
    case Measure::kOccupancy:
      return p.occupancy;
    case Measure::kBlocking:
      return p.blocking;
  }
  // Reached only by a value outside the enumeration, since the switch returns for each measure.
  return p.serviceLevel;
}

// One case with a cap is enough to draw the measure for all cases, so that every case has the same
// number of curves and cases times CurvesPerCase is the total. Blocking depends on finite lines,
// not on its cap. The service level and the ASA are drawn whatever the cases hold.
bool Drawn(const ServiceLevelChart& chart, Measure measure) {
  const auto any = [&](auto capped) {
    return std::any_of(chart.cases.begin(), chart.cases.end(), capped);
  };
  switch (measure) {
    case Measure::kAbandon:
      return any([](const StaffingCurve& c) { return c.further.maxAbandon.has_value(); });
    case Measure::kOccupancy:
      return any([](const StaffingCurve& c) { return c.further.maxOccupancy.has_value(); });
    case Measure::kBlocking:
      return any([](const StaffingCurve& c) { return c.onLines; });
    default:
      return true;
  }
}

// Exact equality, lengths included. NaN differs from itself, so without the second test two curves
// with the same gap at the unstable counts would count as different and be drawn twice.
bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Point& p, const Point& q) {
    return p.x == q.x && (p.y == q.y || (std::isnan(p.y) && std::isnan(q.y)));
  });
}

// A reference line, once for each value: the cases sharing a target share
// its line, and a target that decides a case's count says so ("binding", or
// "binding for 300 calls" where it decides only some of several cases).
struct TargetLine {
  Side side = Side::kLeft;
  double y = 0;
  std::string text;
  std::vector<std::string> bindingFor;
  // How many times a target was added to this line, binding or not; compared with the size of
  // bindingFor to choose between "binding" and "binding for" with names.
  std::size_t cases = 0;
};

// Lines are matched by axis side and exact value, so targets of different measures can share one:
// a service level of 80 % and an occupancy cap of 80 % both lie at 0.8 on the left, and their
// texts are joined with a comma. A text the line already holds is not repeated.
void AddTarget(std::vector<TargetLine>& lines, Side side, double y, const std::string& text,
               const StaffingCurve& c, bool binds) {
  auto line = std::find_if(lines.begin(), lines.end(),
                           [&](const TargetLine& l) { return l.side == side && l.y == y; });
  if (line == lines.end()) {
    lines.push_back({side, y, text, {}, 0});
    // The iterator must be taken anew, because push_back may have moved the elements.
    line = lines.end() - 1;
  } else if (line->text.find(text) == std::string::npos) {
    line->text += ", " + text;
  }
  ++line->cases;
  if (binds) {
    line->bindingFor.push_back(c.name);
  }
}

// "unstable at 30–40 agents": the counts without a service level.
std::string UnstableNote(const StaffingCurve& c) {
  // NaN stands for "no unstable count seen yet". As the points come with agents increasing, the
  // first hit fixes the lower end and each later one moves the upper end. A single unstable count
  // leaves both equal and is written without a dash; none gives an empty note.
  double first = std::numeric_limits<double>::quiet_NaN();
  double last = first;
  for (const StaffingPoint& p : c.points) {
    if (std::isnan(p.serviceLevel)) {
      first = std::isnan(first) ? p.agents : first;
      last = p.agents;
    }
  }
  if (std::isnan(first)) {
    return "";
  }
  const std::string counts =
      first == last ? CountLabel(first) : CountLabel(first) + "\u2013" + CountLabel(last);
  return "unstable at " + counts + " agents";
}

}  // namespace

// With an occupancy cap in some case and no other cap or finite lines this is 3: service level,
// ASA and occupancy.
std::size_t CurvesPerCase(const ServiceLevelChart& chart) {
  return static_cast<std::size_t>(
      std::count_if(std::begin(kMeasures), std::end(kMeasures),
                    [&](const MeasureKind& kind) { return Drawn(chart, kind.measure); }));
}

// SampleCurve sees only the service level and returns bare points, so the full result of each
// evaluation is kept in a map by agent count and picked up again afterwards. This spares a second
// run of the evaluator for the ASA and the other measures.
std::vector<StaffingPoint> SampleStaffing(const std::function<StaffingPoint(double)>& evaluate,
                                          double from, double to, std::size_t maxEvaluations,
                                          bool logX) {
  std::map<double, StaffingPoint> results;
  const std::vector<Point> levels = SampleCurve(
      [&](double agents) {
        const StaffingPoint result = evaluate(agents);
        results.emplace(agents, result);
        return result.serviceLevel;
      },
      {from, to, true, logX}, {false, 0, 1}, maxEvaluations);
  std::vector<StaffingPoint> points;
  points.reserve(levels.size());
  for (const Point& level : levels) {
    // Finds the entry by the exact double, which works because the sampler hands back the counts
    // it evaluated; at() would throw for any other.
    points.push_back(results.at(level.x));
  }
  return points;
}

// All checks come before the figure is begun, so a bad chart throws and leaves nothing half built.
Figure ServiceLevelFigure(const ServiceLevelChart& chart) {
  // Each case has at least the service level and the ASA, so half the curve limit bounds the cases
  // whatever the caps are.
  if (chart.cases.size() > kMaxCurves / 2) {
    throw std::invalid_argument(
        chart.keyColumn + " gives " + std::to_string(chart.cases.size()) +
        " values: a service-level chart draws at most 4 cases (two curves each)");
  }
  CheckCurveCount(chart.cases.size(), chart.keyColumn);
  CheckChartRange(chart.from, chart.to, true, "agents");
  const std::size_t perCase = CurvesPerCase(chart);
  // The caps can still exceed the limit: with at most 8 curves, 2 cases of 4 measures fit, while 3
  // cases of 3 measures make 9 and are refused.
  if (chart.cases.size() * perCase > kMaxCurves) {
    throw std::invalid_argument(
        std::to_string(chart.cases.size()) + " cases of " + std::to_string(perCase) +
        " curves each (the service level, the ASA and each capped measure) make " +
        std::to_string(chart.cases.size() * perCase) + ": a chart draws at most " +
        std::to_string(kMaxCurves) + " curves");
  }

  double largestAsa = 0;
  for (const StaffingCurve& c : chart.cases) {
    // Written as a negated condition so that a NaN share or time, for which the comparisons are
    // false, is refused too.
    if (!(c.target.share > 0 && c.target.share <= 1 && c.target.seconds >= 0)) {
      throw std::invalid_argument("a service-level target is a share above 0 and at most 1");
    }
    const auto stable = std::count_if(c.points.begin(), c.points.end(), [](const StaffingPoint& p) {
      return std::isfinite(p.serviceLevel);
    });
    if (stable == 0) {
      throw std::invalid_argument(
          "the queue is unstable at every agent count in the range (agents not above the load): "
          "choose more agents");
    }
    if (stable < 2) {
      throw std::invalid_argument(
          "the queue is stable at only one agent count of the range, too few for a curve: "
          "choose more agents");
    }
    for (const StaffingPoint& p : c.points) {
      // Unstable counts have no ASA, and an infinite one would leave the axis without a usable
      // top.
      if (std::isfinite(p.asa)) {
        largestAsa = std::max(largestAsa, p.asa);
      }
    }
  }
  // A top given by the caller wins even when it lies below the largest ASA; the last note then
  // tells the reader that part of the curve is cut off.
  const double asaTop = chart.asaTop > 0 ? chart.asaTop : LinearAxisTop(largestAsa, kAxisTicks);
  const bool several = chart.cases.size() > 1;

  Figure figure;
  figure.title = "Service level and ASA against agents: " + chart.model;
  figure.x = {"Agents", chart.xScale, chart.from, chart.to, true, 1};
  std::string leftLabel = "Service level";
  for (const MeasureKind& kind : kMeasures) {
    if (kind.side == Side::kLeft && kind.measure != Measure::kServiceLevel &&
        Drawn(chart, kind.measure)) {
      leftLabel += ", " + std::string(kind.name);
    }
  }
  figure.y = {leftLabel + " (%)", ScaleKind::kLinear, 0, 1, false, kPercent};
  figure.y2 = FigureAxis{"Average speed of answer (s)", ScaleKind::kLinear, 0, asaTop, false, 1};
  figure.keyColumn = chart.keyColumn;
  figure.xColumn = "agents";
  figure.markColumn = "target";
  figure.marksTitle = "Fewest agents meeting every target";

  const SampleRange range{chart.from, chart.to, true, chart.xScale == ScaleKind::kLog};
  // Gathered over all cases and given their final text only afterwards, because the wording of
  // "binding" depends on how many cases share a line.
  std::vector<TargetLine> lines;
  // Counts drawn measures only, so a measure left out uses up no style: with an occupancy cap but
  // no abandonment cap, occupancy takes style 2.
  std::size_t styleIndex = 0;
  for (const MeasureKind& kind : kMeasures) {
    if (!Drawn(chart, kind.measure)) {
      continue;
    }
    // The measure's curves follow one another from here, one for each case in order. With two
    // cases the service levels are curves 0 and 1 and the ASAs 2 and 3.
    const std::size_t firstOfMeasure = figure.curves.size();
    for (std::size_t ci = 0; ci < chart.cases.size(); ++ci) {
      const StaffingCurve& c = chart.cases[ci];
      const double top = kind.side == Side::kRight ? asaTop : 1;
      std::vector<Point> points;
      for (const StaffingPoint& p : c.points) {
        points.push_back({p.agents, ValueOf(p, kind.measure)});
      }
      std::string legend(kind.name);
      if (kind.measure == Measure::kServiceLevel) {
        legend = "Service level in " + RoundedLabel(c.target.seconds, 10) + " s";
      } else {
        // The cast is needed because toupper is undefined for negative char values. "abandoned"
        // becomes "Abandoned"; "ASA" stays as it is.
        legend[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(legend[0])));
      }
      FigureCurve curve{several ? c.name : legend,
                        c.key,
                        std::string(kind.column),
                        kind.side,
                        ThinCurve(points, range, {false, 0, top}),
                        std::nullopt,
                        true};
      // With several cases the colour tells the case and the dash the measure; a single case takes
      // both from the measure's own style.
      if (several) {
        curve.style = CurveStyle{CurveStyleAt(ci).colour, kind.dash};
      } else {
        curve.style = CurveStyleAt(styleIndex);
      }
      figure.curves.push_back(std::move(curve));
    }
    ++styleIndex;
    // A measure the same in every case (the ASA of several service-level
    // targets) is drawn once.
    if (several && kind.measure != Measure::kServiceLevel) {
      bool same = true;
      for (std::size_t i = firstOfMeasure + 1; i < figure.curves.size(); ++i) {
        // Comparing with the first curve is enough, since curves equal to it are equal to each
        // other.
        same = same && SamePoints(figure.curves[i].points, figure.curves[firstOfMeasure].points);
      }
      if (same) {
        figure.curves[firstOfMeasure].style = CurveStyle{kSharedColour, kind.dash};
        for (std::size_t i = firstOfMeasure + 1; i < figure.curves.size(); ++i) {
          // Hidden rather than erased, so the figure still holds each case's values.
          figure.curves[i].drawn = false;
        }
      }
    }
  }

  for (std::size_t ci = 0; ci < chart.cases.size(); ++ci) {
    const StaffingCurve& c = chart.cases[ci];
    // A case that meets its targets nowhere gets no marker, but its targets are still drawn as
    // lines.
    if (c.firstMeeting) {
      figure.markers.push_back({ci,
                                {c.firstMeeting->agents, c.firstMeeting->serviceLevel},
                                c.target.share,
                                CountLabel(c.firstMeeting->agents) + " agents",
                                ""});
    }
    AddTarget(lines, Side::kLeft, c.target.share, "target " + TargetText(c.target), c,
              c.binding.serviceLevel);
    if (c.further.asaSeconds) {
      AddTarget(lines, Side::kRight, *c.further.asaSeconds,
                "ASA \u2264 " + RoundedLabel(*c.further.asaSeconds, 10) + " s", c, c.binding.asa);
    }
    if (c.further.maxAbandon) {
      AddTarget(lines, Side::kLeft, *c.further.maxAbandon,
                "abandoned \u2264 " + Percent(*c.further.maxAbandon), c, c.binding.abandon);
    }
    if (c.further.maxOccupancy) {
      AddTarget(lines, Side::kLeft, *c.further.maxOccupancy,
                "occupancy \u2264 " + Percent(*c.further.maxOccupancy), c, c.binding.occupancy);
    }
    if (c.further.maxBlocking) {
      AddTarget(lines, Side::kLeft, *c.further.maxBlocking,
                "blocked \u2264 " + Percent(*c.further.maxBlocking), c, c.binding.blocking);
    }
  }
  // The counts without a service level, once where every case has the same.
  std::vector<std::string> unstable;
  for (const StaffingCurve& c : chart.cases) {
    unstable.push_back(UnstableNote(c));
  }
  const bool sameUnstable = std::all_of(unstable.begin(), unstable.end(),
                                        [&](const auto& u) { return u == unstable[0]; });
  for (std::size_t ci = 0; ci < chart.cases.size(); ++ci) {
    // When all cases share the note it appears once and without a name; otherwise each case with
    // unstable counts has its own, such as "300 calls: unstable at 30–40 agents". Equal but empty
    // notes add nothing.
    if (!unstable[ci].empty() && (ci == 0 || !sameUnstable)) {
      figure.notes.push_back((several && !sameUnstable ? chart.cases[ci].name + ": " : "") +
                             unstable[ci]);
    }
  }
  for (const TargetLine& line : lines) {
    std::string text = line.text;
    if (!line.bindingFor.empty()) {
      // If three cases share a target and it decides only the one named "300 calls", the line ends
      // in "(binding for 300 calls)"; if it decides all three, or there is a single case, in
      // "(binding)".
      if (!several || line.bindingFor.size() == line.cases) {
        text += " (binding)";
      } else {
        std::string names;
        for (const std::string& name : line.bindingFor) {
          names += (names.empty() ? "" : ", ") + name;
        }
        text += " (binding for " + names + ")";
      }
    }
    figure.lines.push_back({line.side, line.y, text});
  }
  for (const StaffingCurve& c : chart.cases) {
    // Said only when the range asked for goes beyond the lines: 50 lines in a range up to 60 give
    // the note, a range ending at 50 does not.
    if (c.lines && *c.lines < chart.to) {
      const std::string note =
          "at most " + CountLabel(*c.lines) + " agents on " + CountLabel(*c.lines) + " lines";
      const std::string named = several ? c.name + ": " + note : note;
      if (std::find(figure.notes.begin(), figure.notes.end(), named) == figure.notes.end()) {
        figure.notes.push_back(named);
      }
    }
  }
  if (largestAsa > asaTop) {
    figure.notes.push_back("ASA above " + RoundedLabel(asaTop, 10) + " s not shown");
  }

  // Colours and dashes are explained separately, so four cases of two measures need 6 entries
  // rather than 8. The measures are shown in the neutral colour because their dash holds for every
  // case. A single case leaves this list empty, its curves being named after their measures.
  if (several) {
    for (std::size_t ci = 0; ci < chart.cases.size(); ++ci) {
      figure.legend.push_back({chart.cases[ci].name, {CurveStyleAt(ci).colour, ""}});
    }
    for (const MeasureKind& kind : kMeasures) {
      if (Drawn(chart, kind.measure)) {
        figure.legend.push_back({std::string(kind.name), {kSharedColour, kind.dash}});
      }
    }
  }
  return figure;
}

}  // namespace zx::plot
