#pragma once

// How a figure shares its 800 x 500 px: the fonts and sizes of its parts, the
// title's lines, the legend's rows, margins made from the tick labels actually
// drawn, and the plot inside them. The drawing (FigureSvg) places everything
// by it. Pure geometry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/axis.h"
#include "plot/figure.h"
#include "plot/svg_document.h"

namespace zx::plot::layout {

inline constexpr std::string_view kFontFamily = "DejaVu Sans, Arial, Helvetica, sans-serif";
inline constexpr double kPad = 10;  // between the figure's edge and anything drawn
inline constexpr double kTitleSize = 16;
inline constexpr double kTitleLine = 20;
inline constexpr int kTitleMaxLines = 3;
inline constexpr double kLegendSize = 12;
inline constexpr double kLegendRow = 18;
inline constexpr double kLegendSample = 30;
inline constexpr double kLegendSampleGap = 6;
inline constexpr double kLegendEntryGap = 18;
inline constexpr double kAxisLabelSize = 13;
inline constexpr double kTickSize = 12;
inline constexpr double kTickLength = 5;
inline constexpr double kTickLabelGap = 3;
inline constexpr double kNoteSize = 11;
inline constexpr double kCurveWidth = 2.25;
inline constexpr double kMarkerRadius = 4.5;

inline constexpr std::string_view kInk = "#222222";
inline constexpr std::string_view kFrame = "#333333";
inline constexpr std::string_view kGrid = "#d9d9d9";
inline constexpr std::string_view kMinorGrid = "#eeeeee";
inline constexpr std::string_view kReference = "#7f7f7f";

double TextHeight(double size);

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Inside(const Box& outer) const {
    return left >= outer.left && right <= outer.right && top >= outer.top && bottom <= outer.bottom;
  }
};

struct Segment {
  PixelPoint from;
  PixelPoint to;
};

// The part of the segment inside the box (or on its edge), if any.
std::optional<Segment> ClippedSegment(const Segment& segment, const Box& box);

// Where a text drawn at at in size and anchor lies, by the width estimate.
Box TextBox(PixelPoint at, std::string_view text, double size, TextAnchor anchor);

struct LegendEntry {
  CurveStyle style;
  std::string text;
  double width = 0;
};

struct AxisLayout {
  AxisScale scale{ScaleKind::kLinear, 0, 1};
  double displayScale = 1;
  std::vector<Tick> ticks;
  double labelWidth = 0;  // the widest tick label

  double Fraction(double value) const { return scale.Fraction(value * displayScale); }
};

struct Layout {
  std::vector<std::string> titleLines;
  std::vector<std::vector<LegendEntry>> legendRows;
  std::vector<std::string> tableLines;  // the marks table, under the legend
  PlotArea plot;
  AxisLayout x;
  AxisLayout y;
  std::optional<AxisLayout> y2;
};

// The scale of an axis as drawn (its values times its display scale).
AxisScale ScaleOf(const FigureAxis& axis);

// The figure's layout with the marks table's text (empty: no table) under
// its legend, wrapped onto at most kTableMaxLines lines.
inline constexpr int kTableMaxLines = 8;
Layout LayOut(const Figure& figure, std::string_view marksTable = "");

// Where the first legend row, and the first line of the marks table, start.
double LegendTop(const Layout& layout);
double TableTop(const Layout& layout);

// Pixels of a value along the x axis, and along a vertical axis.
double PixelX(const Layout& layout, double x);
double PixelY(const AxisLayout& axis, const PlotArea& plot, double y);
// The vertical axis of a side (the left one when there is no right one).
const AxisLayout& AxisOn(const Layout& layout, Side side);

}  // namespace zx::plot::layout
