#pragma once

// A chart as data, ready to draw: its title, axes, curves, markers and
// reference lines, and the csv names of what it shows. The chart layouts
// (blocking, capacity, service level) build one from their curves; FigureSvg
// draws it on 800 x 500 px and FigureCsv writes the points it draws.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/axis.h"
#include "plot/palette.h"

namespace zx::plot {

inline constexpr double kFigureWidth = 800;
inline constexpr double kFigureHeight = 500;
inline constexpr std::size_t kMaxCurves = 8;
// A curve is thinned to at most this many points before it is drawn.
inline constexpr std::size_t kMaxCurvePoints = 2000;

struct Point {
  double x = 0;
  double y = 0;  // NaN: no value here, the curve has a gap
};

struct FigureAxis {
  std::string label;  // with its unit: "Offered load (E)"
  ScaleKind scale = ScaleKind::kLinear;
  double from = 0;
  double to = 1;
  bool wholeNumbers = false;  // ticks only on whole numbers
  double displayScale = 1;    // drawn and labelled as value x displayScale (100: percent)
};

enum class Side { kLeft, kRight };

// The n-th curve of a figure takes the n-th style of the palette.
struct FigureCurve {
  std::string legend;
  double key = 0;       // this curve's value of the figure's keyColumn
  std::string yColumn;  // csv column of its y values
  Side side = Side::kLeft;
  std::vector<Point> points;
  // Its colour and dash; without, the palette's style of its place.
  std::optional<CurveStyle> style;
  // false: written to the csv only, being drawn already as another curve.
  bool drawn = true;
};

// An entry of the legend: a sample of a line and its text.
struct LegendKey {
  std::string text;
  CurveStyle style;
};

// A point marked on a curve (servers needed, the first count meeting a
// target), with its csv row carrying mark in the figure's markColumn. A
// marker beyond the axes is not drawn; the marks table says where it lies.
struct FigureMarker {
  std::size_t curve = 0;
  Point at;
  double mark = 0;
  std::string label;    // beside the mark: "18"
  std::string answers;  // what it answers, for the marks table: "GoS 0.01"; may be empty
};

// A horizontal line across the plot (a GoS, a target), labelled at its right.
struct FigureLine {
  Side side = Side::kLeft;
  double y = 0;
  std::string label;
};

struct Figure {
  std::string title;
  FigureAxis x;
  FigureAxis y;
  std::optional<FigureAxis> y2;  // drawn on the right
  std::string keyColumn;         // csv column telling the curves apart; empty: none
  std::string xColumn;
  std::string markColumn;  // csv column of the markers' mark
  // What the marks are, heading the marks table that lists the marks whose
  // labels find no free place beside them and those beyond the axes.
  std::string marksTitle = "Marked";
  std::vector<FigureCurve> curves;
  std::vector<FigureMarker> markers;
  std::vector<FigureLine> lines;
  // The legend's entries; empty: one for each curve, its legend in its style.
  std::vector<LegendKey> legend;
  // What the chart leaves out, said with the marks table under the legend:
  // "ASA above 100 s not shown".
  std::vector<std::string> notes;
};

// The colour and dash the curve-th curve is drawn in.
CurveStyle StyleOf(const Figure& figure, std::size_t curve);

// Throws std::invalid_argument when the figure cannot be drawn: no curve or
// more than kMaxCurves, a curve of more than kMaxCurvePoints points, an axis
// without a range, a curve on the right without a right axis.
void CheckFigure(const Figure& figure);

// Where the plot (the framed area the curves are drawn in) lies on the
// figure, in pixels from its top left corner.
struct PlotArea {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};
PlotArea FigurePlotArea(const Figure& figure);

// The chart as a self-contained SVG document.
std::string FigureSvg(const Figure& figure);

// The points drawn, one row per point: the key, x, each curve's y column
// (curves of one key share rows where they share x) and, on the markers'
// rows, the mark; numbers in their shortest round-trip text, no value empty.
std::string FigureCsv(const Figure& figure);

}  // namespace zx::plot
