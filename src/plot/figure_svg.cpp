#include <algorithm>
#include <cmath>
#include <string_view>

#include "plot/figure.h"
#include "plot/figure_layout.h"
#include "plot/palette.h"
#include "plot/svg_document.h"
#include "plot/text_extent.h"

namespace zx::plot {

namespace {

using namespace layout;  // NOLINT: the layout's sizes and places throughout

// The part of the segment a-b inside the plot (Liang-Barsky), if any.
bool ClipSegment(PixelPoint& a, PixelPoint& b, const Box& box) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        return false;
      }
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) {
      return false;
    }
  }
  const PixelPoint start{a.x + t0 * dx, a.y + t0 * dy};
  const PixelPoint end{a.x + t1 * dx, a.y + t1 * dy};
  a = start;
  b = end;
  return true;
}

bool Drawable(PixelPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The curve's visible runs: split where it has no value and where it leaves
// the plot.
std::vector<std::vector<PixelPoint>> VisibleRuns(const std::vector<PixelPoint>& points,
                                                 const Box& box) {
  std::vector<std::vector<PixelPoint>> runs;
  std::vector<PixelPoint> run;
  const auto close = [&] {
    if (!run.empty()) {
      runs.push_back(std::move(run));
      run.clear();
    }
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PixelPoint p = points[i];
    if (!Drawable(p)) {
      close();
      continue;
    }
    const bool isolated = (i == 0 || !Drawable(points[i - 1])) &&
                          (i + 1 == points.size() || !Drawable(points[i + 1]));
    if (isolated && Box{p.x, p.y, p.x, p.y}.Inside(box)) {
      runs.push_back({p});
      continue;
    }
    if (i + 1 == points.size() || !Drawable(points[i + 1])) {
      continue;
    }
    PixelPoint a = p;
    PixelPoint b = points[i + 1];
    if (!ClipSegment(a, b, box)) {
      close();
      continue;
    }
    const bool continues = !run.empty() && std::fabs(run.back().x - a.x) < 1e-9 &&
                           std::fabs(run.back().y - a.y) < 1e-9;
    if (!continues) {
      close();
      run.push_back(a);
    }
    run.push_back(b);
    const bool leaves =
        std::fabs(b.x - points[i + 1].x) > 1e-9 || std::fabs(b.y - points[i + 1].y) > 1e-9;
    if (leaves) {
      close();
    }
  }
  close();
  return runs;
}

// Whether the curve's values grow with x around x (where it has values).
bool RisesAt(const FigureCurve& curve, double x) {
  const auto& points = curve.points;
  const auto after = std::lower_bound(points.begin(), points.end(), x,
                                      [](const Point& p, double value) { return p.x < value; });
  const auto at = [&](std::ptrdiff_t offset) -> const Point* {
    const std::ptrdiff_t i = (after - points.begin()) + offset;
    return i >= 0 && i < static_cast<std::ptrdiff_t>(points.size()) && !std::isnan(points[i].y)
               ? &points[i]
               : nullptr;
  };
  const Point* left = at(-1);
  const Point* right = at(after != points.end() && after->x == x ? 1 : 0);
  if (left == nullptr || right == nullptr) {
    left = at(0);
    right = at(1);
  }
  return left != nullptr && right != nullptr && right->y > left->y;
}

Stroke CurveStroke(std::size_t curve) {
  const CurveStyle style = CurveStyleAt(curve);
  return {std::string(style.colour), kCurveWidth, std::string(style.dash)};
}

void DrawVerticalAxis(SvgDocument& svg, const Layout& layout, const AxisLayout& axis,
                      const FigureAxis& figureAxis, Side side, bool grid) {
  const PlotArea& plot = layout.plot;
  const double edge = side == Side::kLeft ? plot.left : plot.left + plot.width;
  const double outward = side == Side::kLeft ? -1 : 1;
  const Stroke tickStroke{std::string(kFrame), 1, ""};
  for (const Tick& tick : axis.ticks) {
    const double y = PixelY(axis, plot, tick.value / axis.displayScale);
    if (grid) {
      svg.Line({plot.left, y}, {plot.left + plot.width, y},
               {std::string(tick.label.empty() ? kMinorGrid : kGrid), 1, ""});
    }
    const double length = tick.label.empty() ? kTickLength * 0.6 : kTickLength;
    svg.Line({edge, y}, {edge + outward * length, y}, tickStroke);
    if (!tick.label.empty()) {
      svg.Text({edge + outward * (kTickLength + kTickLabelGap), y + kTickSize * 0.35}, tick.label,
               {kTickSize, side == Side::kLeft ? TextAnchor::kEnd : TextAnchor::kStart, false,
                std::string(kInk), 0});
    }
  }
  const std::string label = FittedText(figureAxis.label, plot.height, kAxisLabelSize);
  const double x = side == Side::kLeft ? kPad + kAxisLabelSize * kAscentEm
                                       : kFigureWidth - kPad - kAxisLabelSize * kDescentEm;
  svg.Text({x, plot.top + plot.height / 2}, label,
           {kAxisLabelSize, TextAnchor::kMiddle, false, std::string(kInk), -90});
}

void DrawHorizontalAxis(SvgDocument& svg, const Layout& layout, const FigureAxis& figureAxis) {
  const PlotArea& plot = layout.plot;
  const double bottom = plot.top + plot.height;
  for (const Tick& tick : layout.x.ticks) {
    const double x = PixelX(layout, tick.value / layout.x.displayScale);
    svg.Line({x, plot.top}, {x, bottom},
             {std::string(tick.label.empty() ? kMinorGrid : kGrid), 1, ""});
    svg.Line({x, bottom}, {x, bottom + (tick.label.empty() ? kTickLength * 0.6 : kTickLength)},
             {std::string(kFrame), 1, ""});
    if (!tick.label.empty()) {
      svg.Text({x, bottom + kTickLength + kTickLabelGap + kTickSize * kAscentEm}, tick.label,
               {kTickSize, TextAnchor::kMiddle, false, std::string(kInk), 0});
    }
  }
  const std::string label = FittedText(figureAxis.label, kFigureWidth - 2 * kPad, kAxisLabelSize);
  double centre = plot.left + plot.width / 2;
  const double half = TextWidth(label, kAxisLabelSize) / 2;
  centre = std::clamp(centre, kPad + half, kFigureWidth - kPad - half);
  svg.Text({centre, kFigureHeight - kPad - kAxisLabelSize * kDescentEm}, label,
           {kAxisLabelSize, TextAnchor::kMiddle, false, std::string(kInk), 0});
}

// Annotation texts placed where they overlap nothing placed before them.
class NotePlacer {
 public:
  explicit NotePlacer(Box bounds) : area(bounds) {}

  void Reserve(const Box& box) { taken.push_back(box); }

  // The first of the candidate places that is free; false if none is.
  bool Place(SvgDocument& svg, std::string_view text,
             std::initializer_list<std::pair<PixelPoint, TextAnchor>> candidates) {
    for (const auto& [at, anchor] : candidates) {
      const Box box = TextBox(at, text, kNoteSize, anchor);
      if (!box.Inside(area) ||
          std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Overlaps(box); })) {
        continue;
      }
      taken.push_back(box);
      svg.Text(at, text, {kNoteSize, anchor, false, std::string(kInk), 0});
      return true;
    }
    return false;
  }

 private:
  Box area;
  std::vector<Box> taken;
};

}  // namespace

std::string FigureSvg(const Figure& figure) {
  CheckFigure(figure);
  const Layout layout = LayOut(figure);
  const PlotArea& plot = layout.plot;
  const Box plotBox{plot.left, plot.top, plot.left + plot.width, plot.top + plot.height};

  SvgDocument svg(kFigureWidth, kFigureHeight, figure.title, kFontFamily);
  svg.Rect(0, 0, kFigureWidth, kFigureHeight, "#ffffff");

  // Grid and axes first, so that everything else lies on top of them.
  DrawVerticalAxis(svg, layout, layout.y, figure.y, Side::kLeft, true);
  if (layout.y2) {
    DrawVerticalAxis(svg, layout, *layout.y2, *figure.y2, Side::kRight, false);
  }
  DrawHorizontalAxis(svg, layout, figure.x);

  // Markers keep their places free of notes; their own labels come last.
  struct PlacedMarker {
    PixelPoint at;
    std::size_t curve = 0;
    std::string_view label;
    double x = 0;
  };
  NotePlacer notes({plotBox.left + 2, plotBox.top + 2, plotBox.right - 2, plotBox.bottom - 2});
  std::vector<PlacedMarker> markers;
  for (const FigureMarker& marker : figure.markers) {
    const AxisLayout& axis = AxisOn(layout, figure.curves[marker.curve].side);
    const PixelPoint at{PixelX(layout, marker.at.x), PixelY(axis, plot, marker.at.y)};
    if (Drawable(at) && Box{at.x, at.y, at.x, at.y}.Inside(plotBox)) {
      markers.push_back({at, marker.curve, marker.label, marker.at.x});
      notes.Reserve({at.x - kMarkerRadius - 1, at.y - kMarkerRadius - 1, at.x + kMarkerRadius + 1,
                     at.y + kMarkerRadius + 1});
    }
  }

  std::vector<Box> lineBoxes;
  for (const FigureLine& line : figure.lines) {
    const double y = PixelY(AxisOn(layout, line.side), plot, line.y);
    if (!std::isfinite(y) || y < plot.top - 0.5 || y > plot.top + plot.height + 0.5) {
      continue;
    }
    svg.Line({plot.left, y}, {plot.left + plot.width, y}, {std::string(kReference), 1.25, ""});
    const double right = plot.left + plot.width - 4;
    const double left = plot.left + 4;
    const double above = y - 4;
    const double below = y + 4 + kNoteSize * kAscentEm;
    notes.Place(svg, line.label,
                {{{right, above}, TextAnchor::kEnd},
                 {{right, below}, TextAnchor::kEnd},
                 {{left, above}, TextAnchor::kStart},
                 {{left, below}, TextAnchor::kStart}});
    lineBoxes.push_back({plot.left, y - 1, plot.left + plot.width, y + 1});
  }
  for (const Box& box : lineBoxes) {
    notes.Reserve(box);  // marker labels keep off the lines
  }

  svg.BeginClippedGroup(plot.left, plot.top, plot.width, plot.height);
  for (std::size_t c = 0; c < figure.curves.size(); ++c) {
    const FigureCurve& curve = figure.curves[c];
    const AxisLayout& axis = AxisOn(layout, curve.side);
    std::vector<PixelPoint> pixels;
    pixels.reserve(curve.points.size());
    for (const Point& p : curve.points) {
      pixels.push_back({PixelX(layout, p.x), std::isnan(p.y) ? p.y : PixelY(axis, plot, p.y)});
    }
    const Stroke stroke = CurveStroke(c);
    for (const auto& run : VisibleRuns(pixels, plotBox)) {
      if (run.size() == 1) {
        svg.Circle(run.front(), kCurveWidth, stroke.colour, {stroke.colour, 0, ""});
      } else {
        svg.Polyline(run, stroke);
      }
    }
  }
  svg.EndGroup();

  for (const PlacedMarker& marker : markers) {
    svg.Circle(marker.at, kMarkerRadius, "#ffffff",
               {std::string(CurveStyleAt(marker.curve).colour), 2, ""});
    // The label goes to the side of the marker the curve leaves free: above
    // right of a falling curve, below right of a rising one.
    const double gap = kMarkerRadius + 3;
    const PixelPoint at = marker.at;
    const std::pair<PixelPoint, TextAnchor> aboveRight{{at.x + gap, at.y - gap},
                                                       TextAnchor::kStart};
    const std::pair<PixelPoint, TextAnchor> belowRight{
        {at.x + gap, at.y + gap + kNoteSize * kAscentEm}, TextAnchor::kStart};
    const std::pair<PixelPoint, TextAnchor> aboveLeft{{at.x - gap, at.y - gap}, TextAnchor::kEnd};
    const std::pair<PixelPoint, TextAnchor> belowLeft{
        {at.x - gap, at.y + gap + kNoteSize * kAscentEm}, TextAnchor::kEnd};
    if (RisesAt(figure.curves[marker.curve], marker.x)) {
      notes.Place(svg, marker.label, {belowRight, aboveLeft, aboveRight, belowLeft});
    } else {
      notes.Place(svg, marker.label, {aboveRight, belowLeft, belowRight, aboveLeft});
    }
  }

  const Stroke frame{std::string(kFrame), 1, ""};
  svg.Rect(plot.left, plot.top, plot.width, plot.height, "none", &frame);

  // The legend, each row centred under the title.
  double rowTop = kPad + static_cast<double>(layout.titleLines.size()) * kTitleLine + 6;
  for (const auto& row : layout.legendRows) {
    double width = 0;
    for (const LegendEntry& entry : row) {
      width += (width == 0 ? 0 : kLegendEntryGap) + entry.width;
    }
    double x = (kFigureWidth - width) / 2;
    const double middle = rowTop + kLegendRow / 2;
    for (const LegendEntry& entry : row) {
      svg.Line({x, middle}, {x + kLegendSample, middle}, CurveStroke(entry.curve));
      svg.Text({x + kLegendSample + kLegendSampleGap, middle + kLegendSize * 0.35}, entry.text,
               {kLegendSize, TextAnchor::kStart, false, std::string(kInk), 0});
      x += entry.width + kLegendEntryGap;
    }
    rowTop += kLegendRow;
  }

  double baseline = kPad + kTitleSize * kAscentEm;
  for (const std::string& line : layout.titleLines) {
    svg.Text({kFigureWidth / 2, baseline}, line,
             {kTitleSize, TextAnchor::kMiddle, true, std::string(kInk), 0});
    baseline += kTitleLine;
  }
  return svg.Finish();
}

}  // namespace zx::plot
