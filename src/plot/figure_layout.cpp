/*
 * Measures a figure's parts and places them in pixels, and checks that a figure can be drawn.
 * LayOut stacks title, legend and marks table from the top and gives the plot the height that
 * remains. That height decides the vertical ticks, their label widths set the side margins, and
 * the width left over decides the x ticks. Each step reads what earlier ones stored in the Layout,
 * so their order matters. The pixel helpers then map data values onto the finished plot.
 */
#include "plot/figure_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "plot/text_extent.h"

namespace zx::plot {

namespace layout {

namespace {

// Whether a word is a number ("0.01", "-3", "1,000") or binds a number to
// what it qualifies ("=", "\u2264", "%"): a line never breaks beside one.
bool BindsToNeighbours(std::string_view word) {
  if (word == "=" || word == "\u2264" || word == "%" || word == "<" || word == ">") {
    return true;
  }
  // A sign counts only with something after it: "-3" is judged by its 3, while a lone "-" does not
  // bind. The cast to unsigned char is needed because isdigit is undefined for negative values,
  // which bytes of UTF-8 text can be.
  const std::size_t first = !word.empty() && (word[0] == '-' || word[0] == '+') ? 1 : 0;
  return first < word.size() &&
         (std::isdigit(static_cast<unsigned char>(word[first])) != 0 || word[first] == '.');
}

// The text's units of wrapping: its words, a number joined to the words on
// either side of it ("GoS 0.0001", "0 % retry", "t = 0.1") unless a list's
// separator ends the word before.
std::vector<std::string> WrapUnits(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t space = std::min(text.find(' ', i), text.size());
    // Runs of spaces yield no empty words, which the call of back() below relies on.
    if (space > i) {
      words.emplace_back(text.substr(i, space - i));
    }
    i = space + 1;
  }
  std::vector<std::string> units;
  for (std::size_t w = 0; w < words.size(); ++w) {
    // Not across a list's separator: "10 E, 20 E" may break after the comma.
    const char last = w > 0 ? words[w - 1].back() : ' ';
    const bool separated = last == ',' || last == ';' || last == ':';
    // Gluing looks both ways and chains: "GoS 0.01, 20 E" becomes the units "GoS 0.01," and "20
    // E", and "t = 0.1" stays whole.
    const bool glued =
        w > 0 && !separated && (BindsToNeighbours(words[w]) || BindsToNeighbours(words[w - 1]));
    if (glued) {
      units.back() += " " + words[w];
    } else {
      units.push_back(words[w]);
    }
  }
  return units;
}

// Greedy wrap into at most maxLines lines; what does not fit is cut.
std::vector<std::string> WrappedLines(std::string_view text, double maxWidth, double size,
                                      bool bold, int maxLines) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& unit : WrapUnits(text)) {
    std::string joined = line;
    if (!joined.empty()) {
      joined += ' ';
    }
    joined += unit;
    const bool lastLine = static_cast<int>(lines.size()) + 1 >= maxLines;
    // A unit too wide for a line of its own is still taken when the line is empty, and FittedText
    // cuts it; otherwise an empty line would be pushed. With maxLines 2, everything after the
    // first break is gathered on the second line.
    if (line.empty() || lastLine || TextWidth(joined, size, bold) <= maxWidth) {
      line = joined;  // the last line takes the rest, cut below
    } else {
      lines.push_back(FittedText(line, maxWidth, size, bold));
      line = unit;
    }
  }
  if (!line.empty()) {
    lines.push_back(FittedText(line, maxWidth, size, bold));
  }
  return lines;
}

// Labels on a vertical axis stack, so their room along it is one text height whatever they say.
// Their width matters only for the margin, and the widest one is kept for that.
AxisLayout VerticalAxis(const FigureAxis& axis, double height) {
  AxisLayout layout{ScaleOf(axis), axis.displayScale, {}, 0};
  const double labelHeight = TextHeight(kTickSize);
  layout.ticks = ChooseTicks(layout.scale,
                             {height, [labelHeight](std::string_view) { return labelHeight; }, 4},
                             axis.wholeNumbers);
  for (const Tick& tick : layout.ticks) {
    layout.labelWidth = std::max(layout.labelWidth, TextWidth(tick.label, kTickSize));
  }
  return layout;
}

}  // namespace

// Depends on the font size alone, so lines can be stacked without measuring their text.
double TextHeight(double size) { return size * (kAscentEm + kDescentEm); }

// The part of the segment inside the box, or nothing when it misses. From (-10, 5) to (10, 5) in a
// box with x 0 to 8 and y 0 to 10, t0 becomes 10/20 = 0.5 and t1 18/20 = 0.9, giving x from 0 to
// 8.
std::optional<Segment> ClippedSegment(const Segment& segment, const Box& box) {
  // Liang-Barsky: the segment's parameters t0 to t1 that lie inside the box.
  double t0 = 0;
  double t1 = 1;
  const double dx = segment.to.x - segment.from.x;
  const double dy = segment.to.y - segment.from.y;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {segment.from.x - box.left, box.right - segment.from.x,
                                   segment.from.y - box.top, box.bottom - segment.from.y};
  for (std::size_t i = 0; i < p.size(); ++i) {
    // The segment runs parallel to this edge, so there is no crossing to divide for: it lies
    // wholly outside the edge or is not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) {
        return std::nullopt;
      }
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across this edge, so the start moves up; a positive
    // one means it leaves, so the end moves down.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    // Equal parameters pass, so a segment touching the box at one point comes back with zero
    // length.
    if (t0 > t1) {
      return std::nullopt;
    }
  }
  return Segment{{segment.from.x + t0 * dx, segment.from.y + t0 * dy},
                 {segment.from.x + t1 * dx, segment.from.y + t1 * dy}};
}

// at.y is the text's baseline: the box reaches the ascent above it and the descent below, with y
// growing downwards.
Box TextBox(PixelPoint at, std::string_view text, double size, TextAnchor anchor) {
  const double width = TextWidth(text, size);
  double left = at.x;
  if (anchor == TextAnchor::kMiddle) {
    left -= width / 2;
  } else if (anchor == TextAnchor::kEnd) {
    left -= width;
  }
  return {left, at.y - size * kAscentEm, left + width, at.y + size * kDescentEm};
}

// The scale is in displayed units, so ticks fall on round displayed numbers: 0 to 0.05 with a
// displayScale of 100 becomes 0 to 5.
AxisScale ScaleOf(const FigureAxis& axis) {
  return {axis.scale, axis.from * axis.displayScale, axis.to * axis.displayScale};
}

// Valid once titleLines is filled, just as TableTop also needs legendRows; called earlier, they
// would return a place too high.
double LegendTop(const Layout& layout) {
  return kPad + static_cast<double>(layout.titleLines.size()) * kTitleLine + 6;
}

double TableTop(const Layout& layout) {
  return LegendTop(layout) + static_cast<double>(layout.legendRows.size()) * kLegendRow;
}

Layout LayOut(const Figure& figure, std::string_view marksTable) {
  Layout layout;
  const double innerWidth = kFigureWidth - 2 * kPad;
  layout.titleLines = WrappedLines(figure.title, innerWidth, kTitleSize, true, kTitleMaxLines);

  std::vector<LegendKey> keys = figure.legend;
  if (keys.empty()) {
    for (std::size_t i = 0; i < figure.curves.size(); ++i) {
      keys.push_back({figure.curves[i].legend, StyleOf(figure, i)});
    }
  }
  std::vector<LegendEntry> row;
  double rowWidth = 0;
  for (const LegendKey& key : keys) {
    // The text is cut so that sample, gap and text fit the inner width, which lets any entry stand
    // on a row of its own.
    LegendEntry entry{
        key.style, FittedText(key.text, innerWidth - kLegendSample - kLegendSampleGap, kLegendSize),
        0};
    entry.width = kLegendSample + kLegendSampleGap + TextWidth(entry.text, kLegendSize);
    const double widthWith = rowWidth + (row.empty() ? 0 : kLegendEntryGap) + entry.width;
    if (!row.empty() && widthWith > innerWidth) {
      layout.legendRows.push_back(std::move(row));
      // A moved-from vector has no guaranteed content, so it is emptied before reuse.
      row.clear();
      rowWidth = 0;
    }
    // Computed again rather than taken from widthWith, because after a row break the entry comes
    // first and has no gap before it.
    rowWidth += (row.empty() ? 0 : kLegendEntryGap) + entry.width;
    row.push_back(std::move(entry));
  }
  if (!row.empty()) {
    layout.legendRows.push_back(std::move(row));
  }

  if (!marksTable.empty()) {
    layout.tableLines = WrappedLines(marksTable, innerWidth, kLegendSize, false, kTableMaxLines);
  }

  PlotArea& plot = layout.plot;
  plot.top = TableTop(layout) + static_cast<double>(layout.tableLines.size()) * kLegendRow + 12;
  // What lies below the plot, from its edge down: tick, gap, tick label, axis label and padding.
  const double bottom =
      kTickLength + kTickLabelGap + TextHeight(kTickSize) + 6 + TextHeight(kAxisLabelSize) + kPad;
  plot.height = kFigureHeight - plot.top - bottom;

  layout.y = VerticalAxis(figure.y, plot.height);
  double left =
      kPad + TextHeight(kAxisLabelSize) + 8 + layout.y.labelWidth + kTickLabelGap + kTickLength;
  double right = kPad + 10;
  if (figure.y2) {
    layout.y2 = VerticalAxis(*figure.y2, plot.height);
    right =
        kPad + TextHeight(kAxisLabelSize) + 8 + layout.y2->labelWidth + kTickLabelGap + kTickLength;
  }

  // The x tick labels depend on the width, which their overhang may narrow.
  layout.x.scale = ScaleOf(figure.x);
  layout.x.displayScale = figure.x.displayScale;
  // Wider margins shrink the plot, which can change the ticks and so the overhang; hence the
  // repeats, limited to four. Ticks and plot width come from the same round.
  for (int round = 0; round < 4; ++round) {
    plot.left = left;
    plot.width = kFigureWidth - left - right;
    layout.x.ticks = ChooseTicks(
        layout.x.scale,
        {plot.width, [](std::string_view label) { return TextWidth(label, kTickSize); }, 14},
        figure.x.wholeNumbers);
    double overLeft = 0;
    double overRight = 0;
    for (const Tick& tick : layout.x.ticks) {
      // Tick values are already in displayed units, so they go straight to the scale.
      const double centre = plot.left + layout.x.scale.Fraction(tick.value) * plot.width;
      const double half = TextWidth(tick.label, kTickSize) / 2;
      overLeft = std::max(overLeft, kPad - (centre - half));
      // A 40 px label centred at 790 ends at 810 on the 800 px figure, so the right margin grows
      // by 10 plus kPad.
      overRight = std::max(overRight, centre + half - (kFigureWidth - kPad));
    }
    if (overLeft <= 0 && overRight <= 0) {
      break;
    }
    left += std::max(overLeft, 0.0);
    right += std::max(overRight, 0.0);
  }
  return layout;
}

double PixelX(const Layout& layout, double x) {
  return layout.plot.left + layout.x.Fraction(x) * layout.plot.width;
}

// The fraction is flipped because pixels count downwards: 0 lands on the plot's bottom edge and 1
// on its top.
double PixelY(const AxisLayout& axis, const PlotArea& plot, double y) {
  return plot.top + (1 - axis.Fraction(y)) * plot.height;
}

// The reference points into layout and must not outlive it. Without a right axis, the left one
// answers for both sides.
const AxisLayout& AxisOn(const Layout& layout, Side side) {
  return side == Side::kRight && layout.y2 ? *layout.y2 : layout.y;
}

}  // namespace layout

// An index past the last curve throws std::out_of_range, even when the palette could supply a
// style.
CurveStyle StyleOf(const Figure& figure, std::size_t curve) {
  const std::optional<CurveStyle>& style = figure.curves.at(curve).style;
  return style ? *style : CurveStyleAt(curve);
}

// The scales are built and dropped just so that an axis without a range throws here.
void CheckFigure(const Figure& figure) {
  if (figure.curves.empty()) {
    throw std::invalid_argument("a chart needs at least one curve");
  }
  if (figure.curves.size() > kMaxCurves) {
    throw std::invalid_argument("a chart shows at most " + std::to_string(kMaxCurves) +
                                " curves; this one would have " +
                                std::to_string(figure.curves.size()));
  }
  (void)layout::ScaleOf(figure.x);
  (void)layout::ScaleOf(figure.y);
  if (figure.y2) {
    (void)layout::ScaleOf(*figure.y2);
  }
  for (const FigureCurve& curve : figure.curves) {
    if (curve.points.size() > kMaxCurvePoints) {
      throw std::invalid_argument("a curve is drawn from at most " +
                                  std::to_string(kMaxCurvePoints) + " points");
    }
    if (curve.side == Side::kRight && !figure.y2) {
      throw std::invalid_argument("a curve on the right needs a right axis");
    }
  }
  // FigureCsv indexes the curves by marker.curve without a test of its own and relies on this one.
  for (const FigureMarker& marker : figure.markers) {
    if (marker.curve >= figure.curves.size()) {
      throw std::invalid_argument("a marker names a curve the chart does not have");
    }
  }
  for (const FigureLine& line : figure.lines) {
    if (line.side == Side::kRight && !figure.y2) {
      throw std::invalid_argument("a line on the right needs a right axis");
    }
  }
}

// Checks first, so that a figure that cannot be drawn throws before anything is measured.
PlotArea FigurePlotArea(const Figure& figure) {
  CheckFigure(figure);
  return layout::LayOut(figure).plot;
}

}  // namespace zx::plot
