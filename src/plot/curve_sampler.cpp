#include "plot/curve_sampler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "plot/chart_input.h"

namespace zx::plot {

namespace {

// The plot area a chart gives a curve, roughly, in pixels: bends are judged
// as they will look there.
constexpr double kPlotWidth = 700;
constexpr double kPlotHeight = 350;
// A bend smaller than this, in pixels, is drawn well enough by a chord.
constexpr double kBendTolerance = 0.25;
// A chord longer than this, in pixels, is split even when it looks straight.
constexpr double kLongestChord = 40;
constexpr double kThinTolerance = 0.1;
// Values beyond the view count as lying this far (a share of the view's
// height) past its edge.
constexpr double kEdgeSlack = 0.02;

struct Normalised {
  double x = 0;
  double y = 0;
  bool valid = false;
};

// Pixel-like coordinates of the chart a curve will be drawn on.
class Normaliser {
 public:
  Normaliser(const SampleRange& range, const CurveView& view, const std::vector<Point>& points)
      : logX(range.logX && range.from > 0),
        from(logX ? std::log10(range.from) : range.from),
        width(logX ? std::log10(range.to) - from : range.to - range.from),
        logY(view.logY) {
    if (view.yLow < view.yHigh && (!view.logY || view.yLow > 0)) {
      low = Transform(view.yLow);
      high = Transform(view.yHigh);
    } else {
      low = std::numeric_limits<double>::infinity();
      high = -low;
      for (const Point& p : points) {
        const double t = Transform(p.y);
        if (std::isfinite(t)) {
          low = std::min(low, t);
          high = std::max(high, t);
        }
      }
      if (!(low < high)) {
        low = std::isfinite(low) ? low - 0.5 : 0;
        high = low + 1;
      }
    }
  }

  Normalised operator()(const Point& p) const {
    if (std::isnan(p.y)) {
      return {};
    }
    const double slack = kEdgeSlack * (high - low);
    const double t = std::clamp(Transform(p.y), low - slack, high + slack);
    const double x = logX ? std::log10(p.x) : p.x;
    return {(x - from) / width * kPlotWidth, (t - low) / (high - low) * kPlotHeight, true};
  }

 private:
  double Transform(double y) const {
    if (!logY) {
      return y;
    }
    return y > 0 ? std::log10(y) : -std::numeric_limits<double>::infinity();
  }

  bool logX;
  double from;
  double width;
  bool logY;
  double low = 0;
  double high = 1;
};

// How far b lies from the chord a-c.
double Deviation(const Normalised& a, const Normalised& b, const Normalised& c) {
  // The cross product divided by the chord's length is the distance to the line through a and c: a
  // (0, 0), b (4, 0), c (4, 3) gives 12 / 5 = 2.4.
  const double dx = c.x - a.x;
  const double dy = c.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) {
    return std::hypot(b.x - a.x, b.y - a.y);
  }
  return std::fabs(dx * (b.y - a.y) - dy * (b.x - a.x)) / length;
}

double Evaluate(const std::function<double(double)>& f, double x) {
  const double y = f(x);
  return std::isinf(y) && y > 0 ? std::numeric_limits<double>::max() : y;
}

// Scores of the intervals between neighbouring samples: how badly a chord
// draws the curve there (infinite where the curve starts or stops having
// values).
std::vector<double> IntervalScores(const std::vector<Point>& points, const Normaliser& normalise) {
  std::vector<Normalised> n;
  n.reserve(points.size());
  for (const Point& p : points) {
    n.push_back(normalise(p));
  }
  // A bend belongs to a sample, and the intervals on both sides of it take it into their scores.
  // End samples and samples next to a gap keep 0.
  std::vector<double> bend(points.size(), 0);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (n[i - 1].valid && n[i].valid && n[i + 1].valid) {
      bend[i] = Deviation(n[i - 1], n[i], n[i + 1]);
    }
  }
  std::vector<double> scores(points.size() - 1, 0);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (n[i].valid != n[i + 1].valid) {
      scores[i] = std::numeric_limits<double>::infinity();
    } else if (n[i].valid) {
      const double chord = std::hypot(n[i + 1].x - n[i].x, n[i + 1].y - n[i].y);
      // A long straight chord scores 0.5, above the tolerance of 0.25 so that it gets split, yet
      // behind sharper bends when evaluations are scarce.
      scores[i] = std::max({bend[i], bend[i + 1], chord > kLongestChord ? 2 * kBendTolerance : 0});
    }
  }
  return scores;
}

}  // namespace

std::vector<Point> SampleCurve(const std::function<double(double)>& f, const SampleRange& range,
                               const CurveView& view, std::size_t maxEvaluations) {
  CheckChartRange(range.from, range.to, range.wholeNumbers, "the range");
  maxEvaluations = std::max<std::size_t>(maxEvaluations, 3);
  std::vector<Point> points;
  if (range.wholeNumbers) {
    const double first = std::ceil(range.from);
    const double last = std::floor(range.to);
    if (last - first + 1 <= static_cast<double>(maxEvaluations)) {
      for (double x = first; x <= last; ++x) {
        points.push_back({x, Evaluate(f, x)});
      }
      return points;
    }
  }

  // A uniform start, then the worst intervals halved round by round.
  const std::size_t start = std::max<std::size_t>(maxEvaluations / 4, 3);
  const double low = range.wholeNumbers ? std::ceil(range.from) : range.from;
  const double high = range.wholeNumbers ? std::floor(range.to) : range.to;
  const bool logX = range.logX && low > 0;
  // Between two samples: halfway along the axis as the chart shows it.
  const auto between = [logX](double a, double b) {
    return logX ? std::sqrt(a) * std::sqrt(b) : (a + b) / 2;
  };
  for (std::size_t i = 0; i < start; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(start - 1);
    double x = i + 1 == start ? high
               : logX         ? low * std::pow(high / low, share)
                              : low + (high - low) * share;
    if (range.wholeNumbers) {
      x = std::round(x);
    }
    if (points.empty() || x > points.back().x) {
      points.push_back({x, Evaluate(f, x)});
    }
  }
  std::size_t evaluations = points.size();
  const double finest = range.wholeNumbers ? 2 : (logX ? low : high - low) * 1e-7;

  while (evaluations < maxEvaluations) {
    const Normaliser normalise(range, view, points);
    const std::vector<double> scores = IntervalScores(points, normalise);
    std::vector<std::pair<double, std::size_t>> wanted;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      if (scores[i] > kBendTolerance && points[i + 1].x - points[i].x >= finest) {
        wanted.emplace_back(scores[i], i);
      }
    }
    if (wanted.empty()) {
      break;
    }
    const std::size_t take = std::min(wanted.size(), maxEvaluations - evaluations);
    std::partial_sort(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(take),
                      wanted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Point> added;
    for (std::size_t k = 0; k < take; ++k) {
      const std::size_t i = wanted[k].second;
      double x = between(points[i].x, points[i + 1].x);
      if (range.wholeNumbers) {
        // Strictly between the two, which lie two or more apart.
        x = std::clamp(std::floor(x), points[i].x + 1, points[i + 1].x - 1);
      }
      added.push_back({x, Evaluate(f, x)});
    }
    evaluations += added.size();
    std::sort(added.begin(), added.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    std::vector<Point> merged;
    merged.reserve(points.size() + added.size());
    std::merge(points.begin(), points.end(), added.begin(), added.end(), std::back_inserter(merged),
               [](const Point& a, const Point& b) { return a.x < b.x; });
    points = std::move(merged);
  }
  return points;
}

std::vector<Point> ThinCurve(const std::vector<Point>& points, const SampleRange& range,
                             const CurveView& view, std::size_t maxPoints) {
  if (range.to <= range.from) {
    throw std::invalid_argument("thinning needs a range from a lower to a higher value");
  }
  maxPoints = std::max<std::size_t>(maxPoints, 2);
  if (points.size() <= maxPoints) {
    return points;
  }
  const Normaliser normalise(range, view, points);
  std::vector<Normalised> n;
  n.reserve(points.size());
  for (const Point& p : points) {
    n.push_back(normalise(p));
  }

  // Douglas-Peucker on each run of values, at a tolerance raised until the
  // points fit.
  for (double tolerance = kThinTolerance; tolerance < 1e6; tolerance *= 2) {
    std::vector<bool> keep(points.size(), false);
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    for (std::size_t i = 0; i < points.size();) {
      if (!n[i].valid) {
        keep[i] = i == 0 || n[i - 1].valid;  // one gap point marks the gap
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end + 1 < points.size() && n[end + 1].valid) {
        ++end;
      }
      keep[i] = keep[end] = true;
      if (end > i + 1) {
        pending.emplace_back(i, end);
      }
      i = end + 1;
    }
    // A list of open spans stands in for recursion, so the depth of splitting does not load the
    // call stack.
    while (!pending.empty()) {
      const auto [a, b] = pending.back();
      pending.pop_back();
      // No distance is below 0, so -1 gives way to a real one, and at lies strictly between a and
      // b once worst passes the tolerance.
      double worst = -1;
      std::size_t at = a;
      for (std::size_t k = a + 1; k < b; ++k) {
        const double d = Deviation(n[a], n[k], n[b]);
        if (d > worst) {
          worst = d;
          at = k;
        }
      }
      if (worst > tolerance) {
        keep[at] = true;
        if (at > a + 1) {
          pending.emplace_back(a, at);
        }
        if (b > at + 1) {
          pending.emplace_back(at, b);
        }
      }
    }
    const auto kept = static_cast<std::size_t>(std::count(keep.begin(), keep.end(), true));
    if (kept <= maxPoints) {
      std::vector<Point> thinned;
      thinned.reserve(kept);
      for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i]) {
          thinned.push_back(points[i]);
        }
      }
      return thinned;
    }
  }
  // Only many gaps keep this many points: every k-th of them then.
  std::vector<Point> thinned;
  const std::size_t step = (points.size() + maxPoints - 1) / maxPoints;
  for (std::size_t i = 0; i < points.size(); i += step) {
    thinned.push_back(points[i]);
  }
  return thinned;
}

}  // namespace zx::plot
