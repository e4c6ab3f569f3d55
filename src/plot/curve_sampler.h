#pragma once

// Curves from functions: where x -> y bends (as the chart will show it) the
// samples lie close, where it runs straight they lie far apart, so that any
// range draws from a few hundred evaluations: 1..5000 circuits and
// 1..2,000,000 alike. Whole-number ranges (circuits, agents) are sampled on
// whole numbers only, every one of them when there are few. A value that is
// not a number leaves a gap in the curve.

#include <cstddef>
#include <functional>
#include <vector>

#include "plot/figure.h"

namespace zx::plot {

inline constexpr std::size_t kDefaultEvaluations = 500;

struct SampleRange {
  double from = 0;
  double to = 1;
  bool wholeNumbers = false;
  bool logX = false;  // the chart shows x on a log scale (needs 0 < from)
};

// How the chart will show y: on a log scale or not, and, when known, the part
// of y its axis shows (values beyond it count as lying on its edge, so no
// evaluation is spent on detail nobody sees). Without yLow < yHigh the
// samples' own range is taken.
struct CurveView {
  bool logY = false;
  double yLow = 0;
  double yHigh = 0;
};

// At most maxEvaluations calls of f (every whole number of the range when
// there are no more than that), in increasing x. Throws std::invalid_argument
// for a range that holds nothing to draw (see CheckChartRange).
std::vector<Point> SampleCurve(const std::function<double(double)>& f, const SampleRange& range,
                               const CurveView& view = {},
                               std::size_t maxEvaluations = kDefaultEvaluations);

// points (in increasing x) as they are when they are no more than maxPoints;
// otherwise with those dropped that the chart would draw within a tenth of a
// pixel of where they are, or within more if that still leaves too many. The
// first and last points and the ends of gaps always stay.
std::vector<Point> ThinCurve(const std::vector<Point>& points, const SampleRange& range,
                             const CurveView& view, std::size_t maxPoints = kMaxCurvePoints);

}  // namespace zx::plot
