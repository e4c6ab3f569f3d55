/*
 * Turns a figure into SVG text in two stages: settle where everything goes, then draw it. The
 * settling loop in FigureSvg lays the figure out, maps the curves to pixels clipped to the plot,
 * and places the labels. Marks whose labels don't fit are flagged in a per-marker list, which
 * feeds the marks table of the next layout. The layout, curve runs and annotations hold pixels of
 * one particular layout, so they must come from the same round. Drawing then follows stacking
 * order, since SVG paints later elements over earlier ones.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "plot/figure.h"
#include "plot/figure_layout.h"
#include "plot/label_placer.h"
#include "plot/palette.h"
#include "plot/svg_document.h"
#include "plot/text_extent.h"

namespace zx::plot {

namespace {

using namespace layout;  // NOLINT: the layout's sizes and places throughout

// A NaN or infinite coordinate marks a gap in a curve, so this test decides where a run must end.
bool Drawable(PixelPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The curve's visible runs: split where it has no value and where it leaves
// the plot.
std::vector<std::vector<PixelPoint>> VisibleRuns(const std::vector<PixelPoint>& points,
                                                 const Box& box) {
  // Works segment by segment: each pair of neighbouring drawable points is clipped to the box and
  // joined to the current run if it starts where that run ended. For points A, B, NaN, C inside
  // the box the result is two runs, {A, B} and {C}.
  std::vector<std::vector<PixelPoint>> runs;
  std::vector<PixelPoint> run;
  const auto close = [&] {
    if (!run.empty()) {
      runs.push_back(std::move(run));
      // A moved-from vector has an unspecified content, so it is cleared before the next run is
      // gathered in it.
      run.clear();
    }
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PixelPoint p = points[i];
    if (!Drawable(p)) {
      close();
      continue;
    }
    // A point with no drawable neighbour belongs to no segment and would vanish, so it becomes a
    // run of its own. The current run is already empty here, because the gap before the point
    // closed it.
    const bool isolated = (i == 0 || !Drawable(points[i - 1])) &&
                          (i + 1 == points.size() || !Drawable(points[i + 1]));
    if (isolated && Box{p.x, p.y, p.x, p.y}.Inside(box)) {
      runs.push_back({p});
      continue;
    }
    // The last point before a gap starts no segment. It was already added as the end of the
    // segment before it.
    if (i + 1 == points.size() || !Drawable(points[i + 1])) {
      continue;
    }
    const std::optional<Segment> inside = ClippedSegment({p, points[i + 1]}, box);
    if (!inside) {
      close();
      continue;
    }
    const PixelPoint a = inside->from;
    const PixelPoint b = inside->to;
    // Compared with a tolerance because clipping can shift an end by a rounding error, which would
    // otherwise split a continuous curve.
    const bool continues = !run.empty() && std::fabs(run.back().x - a.x) < 1e-9 &&
                           std::fabs(run.back().y - a.y) < 1e-9;
    if (!continues) {
      close();
      run.push_back(a);
    }
    run.push_back(b);
    // The clipped end differs from the real one when the curve goes out of the box, so the run
    // ends at the edge and a later re-entry starts a new one.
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
  // Needs the points sorted by x for the binary search. It compares the neighbours on either side
  // of x: with points at 1, 2 and 3, x = 2 compares 1 with 3, and x = 2.5 compares 2 with 3.
  const auto& points = curve.points;
  const auto after = std::lower_bound(points.begin(), points.end(), x,
                                      [](const Point& p, double value) { return p.x < value; });
  // The index is signed so that the offset -1 at the first point can be recognised as out of
  // range. A NaN value counts as no point.
  const auto at = [&](std::ptrdiff_t offset) -> const Point* {
    const std::ptrdiff_t i = (after - points.begin()) + offset;
    return i >= 0 && i < static_cast<std::ptrdiff_t>(points.size()) && !std::isnan(points[i].y)
               ? &points[i]
               : nullptr;
  };
  const Point* left = at(-1);
  const Point* right = at(after != points.end() && after->x == x ? 1 : 0);
  // With a neighbour absent, as at the curve's first point, the slope is taken from the found
  // point and the one after it. If that pair is incomplete too, the answer is false.
  if (left == nullptr || right == nullptr) {
    left = at(0);
    right = at(1);
  }
  return left != nullptr && right != nullptr && right->y > left->y;
}

Stroke CurveStroke(const CurveStyle& style) {
  return {std::string(style.colour), kCurveWidth, std::string(style.dash)};
}

void DrawVerticalAxis(SvgDocument& svg, const Layout& layout, const AxisLayout& axis,
                      const FigureAxis& figureAxis, Side side, bool grid) {
  // Ticks with an empty label are minor ones: they get the paler grid line and a mark of 3 px (5 *
  // 0.6) in place of 5.
  const PlotArea& plot = layout.plot;
  const double edge = side == Side::kLeft ? plot.left : plot.left + plot.width;
  const double outward = side == Side::kLeft ? -1 : 1;
  const Stroke tickStroke{std::string(kFrame), 1, ""};
  for (const Tick& tick : axis.ticks) {
    // Tick values are in display units, while PixelY takes the figure's own values and multiplies
    // by the display scale itself, so the scale is divided out first.
    const double y = PixelY(axis, plot, tick.value / axis.displayScale);
    if (grid) {
      svg.Line({plot.left, y}, {plot.left + plot.width, y},
               {std::string(tick.label.empty() ? kMinorGrid : kGrid), 1, ""});
    }
    const double length = tick.label.empty() ? kTickLength * 0.6 : kTickLength;
    svg.Line({edge, y}, {edge + outward * length, y}, tickStroke);
    // The baseline sits 0.35 of the font size (4.2 px) below the tick, which centres the digits on
    // it by eye. The anchor makes the text grow away from the plot on either side.
    if (!tick.label.empty()) {
      svg.Text({edge + outward * (kTickLength + kTickLabelGap), y + kTickSize * 0.35}, tick.label,
               {kTickSize, side == Side::kLeft ? TextAnchor::kEnd : TextAnchor::kStart, false,
                std::string(kInk), 0, false, ""});
    }
  }
  const std::string label = FittedText(figureAxis.label, plot.height, kAxisLabelSize);
  // The text is turned to read upwards, so its ascenders point left. On the left side the ascent
  // is therefore kept clear of the padding, on the right side the descent.
  const double x = side == Side::kLeft ? kPad + kAxisLabelSize * kAscentEm
                                       : kFigureWidth - kPad - kAxisLabelSize * kDescentEm;
  svg.Text({x, plot.top + plot.height / 2}, label,
           {kAxisLabelSize, TextAnchor::kMiddle, false, std::string(kInk), -90, false, ""});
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
               {kTickSize, TextAnchor::kMiddle, false, std::string(kInk), 0, false, ""});
    }
  }
  const std::string label = FittedText(figureAxis.label, kFigureWidth - 2 * kPad, kAxisLabelSize);
  double centre = plot.left + plot.width / 2;
  const double half = TextWidth(label, kAxisLabelSize) / 2;
  // The label may be wider than the plot, so centring it there could push it over the figure's
  // edge. A 600 px label in the 800 px figure keeps its centre between 310 and 490. The clamp
  // needs a label no wider than the width it was fitted to, or its bounds would cross.
  centre = std::clamp(centre, kPad + half, kFigureWidth - kPad - half);
  svg.Text({centre, kFigureHeight - kPad - kAxisLabelSize * kDescentEm}, label,
           {kAxisLabelSize, TextAnchor::kMiddle, false, std::string(kInk), 0, false, ""});
}

// Whether a marker lies on the axes' ranges, and where not, which end of x
// it lies beyond ("beyond 60"; "off the chart" beyond the vertical axis).
std::string Beyond(const Figure& figure, const FigureMarker& marker) {
  // The slack is in fractions of the axis, so that a marker exactly on an end of the range isn't
  // rejected through rounding. The x axis is tested first and names the reason when both are
  // exceeded.
  constexpr double kSlack = 1e-9;
  const double x = ScaleOf(figure.x).Fraction(marker.at.x * figure.x.displayScale);
  const FigureAxis& vertical =
      figure.curves[marker.curve].side == Side::kRight && figure.y2 ? *figure.y2 : figure.y;
  const double y = ScaleOf(vertical).Fraction(marker.at.y * vertical.displayScale);
  if (x > 1 + kSlack) {
    return "beyond " + ReportLabel(figure.x.to * figure.x.displayScale);
  }
  if (x < -kSlack) {
    return "below " + ReportLabel(figure.x.from * figure.x.displayScale);
  }
  // Written as a negation so that a NaN fraction also counts as off the chart.
  if (!(y >= -kSlack && y <= 1 + kSlack)) {
    return "off the chart";
  }
  return "";
}

// The marks table: the title, then each listed mark with its curve (when
// there are several) and what it answers: "Servers needed: 15 at GoS 0.01;
// 66 for 40 E at GoS 0.02 (beyond 60)".
std::string MarksTable(const Figure& figure, const std::vector<bool>& listed) {
  // The title is put before the first listed mark, and later entries are joined by semicolons.
  // With no mark listed, the notes stand without the title; with no notes either, the result is
  // empty, which the layout takes as no table.
  std::string table;
  for (std::size_t i = 0; i < figure.markers.size(); ++i) {
    if (!listed[i]) {
      continue;
    }
    const FigureMarker& marker = figure.markers[i];
    std::string entry = marker.label;
    if (figure.curves.size() > 1) {
      entry += " for " + figure.curves[marker.curve].legend;
    }
    if (!marker.answers.empty()) {
      entry += " at " + marker.answers;
    }
    const std::string beyond = Beyond(figure, marker);
    if (!beyond.empty()) {
      entry += " (" + beyond + ")";
    }
    table += (table.empty() ? figure.marksTitle + ": " : "; ") + entry;
  }
  for (const std::string& note : figure.notes) {
    table += (table.empty() ? "" : "; ") + note;
  }
  return table;
}

using CurveRuns = std::vector<std::vector<std::vector<PixelPoint>>>;

// The result has one entry per curve, empty for one that isn't drawn, because FigureSvg uses the
// position in it to look up the curve's style.
CurveRuns VisibleCurves(const Figure& figure, const Layout& layout, const Box& plotBox) {
  CurveRuns curves;
  for (const FigureCurve& curve : figure.curves) {
    if (!curve.drawn) {
      curves.emplace_back();
      continue;
    }
    const AxisLayout& axis = AxisOn(layout, curve.side);
    std::vector<PixelPoint> pixels;
    pixels.reserve(curve.points.size());
    for (const Point& p : curve.points) {
      // A NaN value is passed through unscaled and becomes a gap in VisibleRuns.
      pixels.push_back(
          {PixelX(layout, p.x), std::isnan(p.y) ? p.y : PixelY(axis, layout.plot, p.y)});
    }
    curves.push_back(VisibleRuns(pixels, plotBox));
  }
  return curves;
}

// The text is a view, not a copy, so the label it was taken from must outlive this. The placement
// is filled in after all lines have been gathered.
struct LineLabel {
  double y = 0;
  std::string_view text;
  PlacedText placed;
};

// The marker is an index into the figure's markers, not into the drawn ones.
struct MarkLabel {
  std::size_t marker = 0;
  PlacedText placed;
};

// Every annotation of the plot placed for one layout: the reference lines
// and their labels, the marks drawn and the labels placed beside them, and
// the marks whose labels found no place.
struct Annotations {
  std::vector<LineLabel> lines;
  // Runs parallel to markCentres: entry m of one is the figure's marker index, entry m of the
  // other its pixel position.
  std::vector<std::size_t> drawnMarks;
  std::vector<PixelPoint> markCentres;
  std::vector<MarkLabel> markLabels;
  std::vector<std::size_t> unplaced;
};

// The order matters. The placer needs all mark centres when it is built, and curves and lines must
// be registered before a label is placed. Line labels go first, so that mark labels, which can
// fall back to the table, give way to them.
Annotations Annotate(const Figure& figure, const Layout& layout, const CurveRuns& curves,
                     const std::vector<bool>& listed) {
  const PlotArea& plot = layout.plot;
  Annotations notes;
  for (std::size_t i = 0; i < figure.markers.size(); ++i) {
    const FigureMarker& marker = figure.markers[i];
    if (!Beyond(figure, marker).empty()) {
      continue;
    }
    const AxisLayout& axis = AxisOn(layout, figure.curves[marker.curve].side);
    const PixelPoint at{PixelX(layout, marker.at.x), PixelY(axis, plot, marker.at.y)};
    if (Drawable(at)) {
      notes.drawnMarks.push_back(i);
      notes.markCentres.push_back(at);
    }
  }
  // Listed marks within the axes are still drawn, so their centres are obstacles too. The bounds
  // keep labels 2 px off the frame.
  LabelPlacer placer(
      {plot.left + 2, plot.top + 2, plot.left + plot.width - 2, plot.top + plot.height - 2},
      notes.markCentres);
  for (const auto& runs : curves) {
    for (const auto& run : runs) {
      for (std::size_t p = 0; p + 1 < run.size(); ++p) {
        placer.AvoidCurve({run[p], run[p + 1]});
      }
      // A lone point is registered as a segment of zero length, so that labels keep off its dot as
      // well.
      if (run.size() == 1) {
        placer.AvoidCurve({run.front(), run.front()});
      }
    }
  }
  for (const FigureLine& line : figure.lines) {
    const double y = PixelY(AxisOn(layout, line.side), plot, line.y);
    // Half a pixel of tolerance keeps a line that lies on the plot's edge.
    if (!std::isfinite(y) || y < plot.top - 0.5 || y > plot.top + plot.height + 0.5) {
      continue;
    }
    notes.lines.push_back({y, line.label, {}});
    placer.AvoidLine({{plot.left, y}, {plot.left + plot.width, y}});
  }
  // A second loop, so that the first label already knows of every line.
  for (LineLabel& line : notes.lines) {
    line.placed =
        placer.PlaceLineLabel(plot.left, plot.left + plot.width, line.y, std::string(line.text));
  }
  for (std::size_t m = 0; m < notes.drawnMarks.size(); ++m) {
    const std::size_t i = notes.drawnMarks[m];
    if (listed[i]) {
      continue;
    }
    const FigureMarker& marker = figure.markers[i];
    // The placer counts marks by their position among the drawn ones (m), while the figure and the
    // results use the marker index (i).
    const std::optional<PlacedText> placed =
        placer.PlaceMarkLabel(m, marker.label, RisesAt(figure.curves[marker.curve], marker.at.x));
    if (placed) {
      notes.markLabels.push_back({i, *placed});
    } else {
      notes.unplaced.push_back(i);
    }
  }
  return notes;
}

TextStyle NoteStyle(TextAnchor anchor, std::string_view role) {
  TextStyle style{kNoteSize, anchor, false, std::string(kInk), 0, true, std::string(role)};
  return style;
}

}  // namespace

std::string FigureSvg(const Figure& figure) {
  CheckFigure(figure);
  // Marks whose labels find no place beside them move to the marks table,
  // which narrows the plot and so moves the others: a few rounds settle it,
  // and at the worst every mark is listed there.
  constexpr int kPlacingRounds = 4;
  std::vector<bool> listed(figure.markers.size(), false);
  for (std::size_t i = 0; i < figure.markers.size(); ++i) {
    // A mark outside the axes has no place in the plot, so it starts in the table.
    listed[i] = !Beyond(figure, figure.markers[i]).empty();
  }
  Layout layout;
  Box plotBox;
  CurveRuns curves;
  Annotations notes;
  // Ends through the break alone. Marks only ever move into the list, and if round 3 still leaves
  // one unplaced, all are listed; round 4 then has no mark label to place and leaves nothing
  // unplaced.
  for (int round = 0;; ++round) {
    layout = LayOut(figure, MarksTable(figure, listed));
    const PlotArea& plot = layout.plot;
    plotBox = {plot.left, plot.top, plot.left + plot.width, plot.top + plot.height};
    curves = VisibleCurves(figure, layout, plotBox);
    notes = Annotate(figure, layout, curves, listed);
    if (notes.unplaced.empty()) {
      break;
    }
    for (const std::size_t i : notes.unplaced) {
      listed[i] = true;
    }
    if (round + 1 >= kPlacingRounds) {
      std::fill(listed.begin(), listed.end(), true);
    }
  }
  const PlotArea& plot = layout.plot;

  SvgDocument svg(kFigureWidth, kFigureHeight, figure.title, kFontFamily);
  svg.Rect(0, 0, kFigureWidth, kFigureHeight, "#ffffff");

  // Grid and axes first, so that everything else lies on top of them.
  DrawVerticalAxis(svg, layout, layout.y, figure.y, Side::kLeft, true);
  // The figure's right axis is dereferenced on the strength of the layout having one, so the two
  // must be present together.
  if (layout.y2) {
    DrawVerticalAxis(svg, layout, *layout.y2, *figure.y2, Side::kRight, false);
  }
  DrawHorizontalAxis(svg, layout, figure.x);

  for (const LineLabel& line : notes.lines) {
    svg.Line({plot.left, line.y}, {plot.left + plot.width, line.y},
             {std::string(kReference), 1.25, ""});
  }

  // The runs already end at the plot's edge, but a stroke 2.25 px wide would still spill over it
  // by about half its width.
  svg.BeginClippedGroup(plot.left, plot.top, plot.width, plot.height);
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const Stroke stroke = CurveStroke(StyleOf(figure, c));
    for (const auto& run : curves[c]) {
      // A polyline through a single point has no length to stroke, so the point is drawn as a
      // filled dot.
      if (run.size() == 1) {
        svg.Circle(run.front(), kCurveWidth, stroke.colour, {stroke.colour, 0, ""});
      } else {
        svg.Polyline(run, stroke);
      }
    }
  }
  svg.EndGroup();

  for (const LineLabel& line : notes.lines) {
    svg.Text(line.placed.at, line.text, NoteStyle(line.placed.anchor, "line-label"));
  }
  // Leader lines go below all the marks, whose white filling also hides the curve beneath them.
  for (const MarkLabel& label : notes.markLabels) {
    if (label.placed.leader) {
      svg.Line(label.placed.leader->from, label.placed.leader->to, {std::string(kInk), 0.75, ""});
    }
  }
  for (std::size_t m = 0; m < notes.drawnMarks.size(); ++m) {
    const FigureMarker& marker = figure.markers[notes.drawnMarks[m]];
    // The role carries the marker's index in the figure, the same number its label gets below, so
    // the two can be matched.
    svg.Circle(notes.markCentres[m], kMarkerRadius, "#ffffff",
               {std::string(StyleOf(figure, marker.curve).colour), 2, ""},
               "mark mark-" + std::to_string(notes.drawnMarks[m]));
  }
  // Each label right after its mark's index, for readers of the SVG.
  for (const MarkLabel& label : notes.markLabels) {
    svg.Text(label.placed.at, figure.markers[label.marker].label,
             NoteStyle(label.placed.anchor, "mark-label mark-" + std::to_string(label.marker)));
  }

  const Stroke frame{std::string(kFrame), 1, ""};
  // Drawn after the curves, so that the frame stays unbroken where they meet it.
  svg.Rect(plot.left, plot.top, plot.width, plot.height, "none", &frame);

  // The legend, each row centred under the title.
  double rowTop = LegendTop(layout);
  for (const auto& row : layout.legendRows) {
    double width = 0;
    for (const LegendEntry& entry : row) {
      // An entry's width has to cover its sample and gap as well as its text, since x advances by
      // it. Entries of 100 and 150 px make a row of 268 px, which starts at x = 266, with the
      // second entry at 384.
      width += (width == 0 ? 0 : kLegendEntryGap) + entry.width;
    }
    double x = (kFigureWidth - width) / 2;
    const double middle = rowTop + kLegendRow / 2;
    for (const LegendEntry& entry : row) {
      svg.Line({x, middle}, {x + kLegendSample, middle}, CurveStroke(entry.style));
      svg.Text({x + kLegendSample + kLegendSampleGap, middle + kLegendSize * 0.35}, entry.text,
               {kLegendSize, TextAnchor::kStart, false, std::string(kInk), 0, false, ""});
      x += entry.width + kLegendEntryGap;
    }
    rowTop += kLegendRow;
  }
  // The table continues from where the legend left rowTop, so the two loops must stay in this
  // order.
  for (const std::string& line : layout.tableLines) {
    TextStyle style{kLegendSize, TextAnchor::kMiddle, false, std::string(kInk), 0, false, ""};
    style.role = "marks-table";
    svg.Text({kFigureWidth / 2, rowTop + kLegendRow / 2 + kLegendSize * 0.35}, line, style);
    rowTop += kLegendRow;
  }

  // The first baseline lies one ascent below the padding, so that the top of the title, not its
  // baseline, meets it.
  double baseline = kPad + kTitleSize * kAscentEm;
  for (const std::string& line : layout.titleLines) {
    svg.Text({kFigureWidth / 2, baseline}, line,
             {kTitleSize, TextAnchor::kMiddle, true, std::string(kInk), 0, false, ""});
    baseline += kTitleLine;
  }
  return svg.Finish();
}

}  // namespace zx::plot
