/*
 * Checks the sampler and the thinner against functions whose shape is known. Counted wraps a
 * function to record the calls SampleCurve makes, and WorstDrawingError evaluates the plain
 * function between neighbouring samples to measure how far the drawn line strays. The cases cover
 * small and huge ranges, log views, a knee, a curve that starts without values, refused ranges and
 * the thinning of a million points.
 */
#include "plot/curve_sampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace zx::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Erlang B by its recurrence, 1/B(n) = 1 + (n / A) / B(n - 1): blocking
// curves as the charts get them, exact at whole n.
double ErlangB(double circuits, double load) {
  // Works on 1/B, starting from B(0) = 1: at a load of 10 the first circuit gives 1 + 1 / 10 =
  // 1.1, so B(1) is about 0.909. With thousands of circuits at a small load the inverse overflows
  // to infinity and the result is 0.
  double inverse = 1;
  for (int n = 1; n <= static_cast<int>(circuits); ++n) {
    inverse = 1 + inverse * n / load;
  }
  return 1 / inverse;
}

// The largest load x circuits carry at about 1 % blocking, the shape of a
// capacity curve: steep at first, then all but straight.
double CapacityLike(double circuits) { return circuits - 2.33 * std::sqrt(circuits) + 1; }

class Counted {
 public:
  explicit Counted(std::function<double(double)> function) : f(std::move(function)) {}

  std::function<double(double)> Function() const {
    // The lambda holds a pointer to this object, so copies of the std::function share one count
    // and the object must outlive them.
    return [this](double x) {
      ++calls;
      asked.insert(x);
      return f(x);
    };
  }

  std::function<double(double)> f;
  mutable std::set<double> asked;
  mutable int calls = 0;
};

// The largest distance, in pixels of a 700 x 350 plot, between the curve
// drawn through the samples and the function itself, checked at many x.
double WorstDrawingError(const std::vector<Point>& points, const std::function<double(double)>& f,
                         const SampleRange& range, const CurveView& view) {
  // Clamps to the view's exact edges, without the slack the sampler adds, so differences beyond
  // the axis count as no error. The view must have yLow < yHigh, and yLow above 0 on a log scale.
  const auto pixel = [&](double x, double y) {
    const double low = view.logY ? std::log10(view.yLow) : view.yLow;
    const double high = view.logY ? std::log10(view.yHigh) : view.yHigh;
    double t = view.logY ? (y > 0 ? std::log10(y) : low) : y;
    t = std::clamp(t, low, high);
    return std::pair{(x - range.from) / (range.to - range.from) * 700,
                     (t - low) / (high - low) * 350};
  };
  double worst = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const auto [ax, ay] = pixel(points[i].x, points[i].y);
    const auto [bx, by] = pixel(points[i + 1].x, points[i + 1].y);
    const double gap = points[i + 1].x - points[i].x;
    // Neighbouring whole numbers give one check and so an empty loop, since nothing lies between
    // them; a gap of 3 checks the two numbers inside.
    const int checks = range.wholeNumbers ? static_cast<int>(std::min(gap, 50.0)) : 50;
    for (int k = 1; k < checks; ++k) {
      double x = points[i].x + gap * k / checks;
      if (range.wholeNumbers) {
        x = std::round(x);
      }
      const auto [px, py] = pixel(x, f(x));
      const double dx = bx - ax;
      const double dy = by - ay;
      // Takes the nearest point of the segment, not of the endless line through it; the floor of
      // 1e-300 avoids 0 / 0 when both ends share one position.
      const double t = std::clamp(
          ((px - ax) * dx + (py - ay) * dy) / std::max(dx * dx + dy * dy, 1e-300), 0.0, 1.0);
      worst = std::max(worst, std::hypot(px - (ax + t * dx), py - (ay + t * dy)));
    }
  }
  return worst;
}

TEST(SampleCurve, TakesEveryWholeNumberOfASmallRange) {
  Counted counted([](double n) { return ErlangB(n, 10); });
  // The ends round inwards to 1 and 120, few enough for the default budget of 500 to take each
  // number without refinement.
  const std::vector<Point> points = SampleCurve(counted.Function(), {0.5, 120.2, true});
  ASSERT_EQ(points.size(), 120u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].x, static_cast<double>(i + 1));
    EXPECT_EQ(points[i].y, ErlangB(points[i].x, 10));
  }
  EXPECT_EQ(counted.calls, 120);
}

TEST(SampleCurve, DrawsAnyRangeFromFewEvaluations) {
  // worstPixels is looser than the sampler's bend tolerance of 0.25, because the sampler judges
  // bends at its own samples while the check looks between them.
  struct Case {
    const char* name;
    std::function<double(double)> f;
    SampleRange range;
    CurveView view;
    double worstPixels;
  } cases[] = {
      {"capacity 1..5000", CapacityLike, {1, 5000, true}, {false, 0, 5000}, 0.5},
      {"capacity 1..2e6", CapacityLike, {1, 2e6, true}, {false, 0, 2e6}, 0.5},
      {"per circuit 1..5000",
       [](double n) { return CapacityLike(n) / n; },
       {1, 5000, true},
       {false, 0, 1},
       0.6},
      {"blocking at 40 E, 1..5000 circuits",
       [](double n) { return ErlangB(n, 40); },
       {1, 5000, true},
       {true, 1e-5, 1},
       0.6},
      {"blocking on 30 circuits, 0.1..200 E",
       [](double a) { return ErlangB(30, a); },
       {0.1, 200, false},
       {true, 1e-6, 1},
       0.6},
      {"a sharp knee",
       [](double x) { return std::fabs(x - 0.3137); },
       {0, 1, false},
       {false, 0, 1},
       0.6},
  };
  for (const Case& c : cases) {
    Counted counted(c.f);
    const std::vector<Point> points = SampleCurve(counted.Function(), c.range, c.view);
    EXPECT_LE(counted.calls, static_cast<int>(kDefaultEvaluations)) << c.name;
    // The set drops repeats, so its size matches the call count only if no x was asked twice.
    EXPECT_EQ(counted.asked.size(), static_cast<std::size_t>(counted.calls))
        << c.name << ": an x evaluated twice";
    EXPECT_EQ(points.size(), counted.asked.size()) << c.name;
    const bool whole = c.range.wholeNumbers;
    EXPECT_EQ(points.front().x, whole ? std::ceil(c.range.from) : c.range.from) << c.name;
    EXPECT_EQ(points.back().x, whole ? std::floor(c.range.to) : c.range.to) << c.name;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (c.range.wholeNumbers) {
        EXPECT_EQ(points[i].x, std::round(points[i].x)) << c.name;
      }
      if (i > 0) {
        EXPECT_LT(points[i - 1].x, points[i].x) << c.name;
      }
    }
    EXPECT_LE(WorstDrawingError(points, c.f, c.range, c.view), c.worstPixels) << c.name;
  }
}

TEST(SampleCurve, FindsWhereACurveStopsHavingValues) {
  // Unstable (no value) up to 40.5 agents, a falling curve after.
  const auto asa = [](double n) { return n <= 40.5 ? kNaN : 240 / (n - 40.5); };
  // The uniform start lands on 1 and 82, an interval with a value at one end only, which scores
  // infinite. Halving goes through 41, 21, 31, 36, 38 and 39 to 40; then 40 and 41 are too close
  // to split.
  const std::vector<Point> points = SampleCurve(asa, {1, 10000, true}, {false, 0, 300});
  std::size_t firstValue = 0;
  while (std::isnan(points[firstValue].y)) {
    ++firstValue;
  }
  ASSERT_GT(firstValue, 0u);
  EXPECT_EQ(points[firstValue - 1].x, 40);
  EXPECT_EQ(points[firstValue].x, 41);
  for (std::size_t i = firstValue; i < points.size(); ++i) {
    EXPECT_FALSE(std::isnan(points[i].y));
  }
}

TEST(SampleCurve, RefusesRangesWithNothingToDraw) {
  const auto f = [](double x) { return x; };
  // Two whole-number ranges fail although from is below to: 0.2 to 0.8 contains no whole number
  // and 0.5 to 1.5 just the 1.
  const SampleRange ranges[] = {
      {5, 5, false},    {7, 3, false},    {kNaN, 3, false},
      {0.2, 0.8, true}, {0.5, 1.5, true}, {1, 1e300, true},
  };
  for (const SampleRange& range : ranges) {
    EXPECT_THROW(SampleCurve(f, range), std::invalid_argument) << range.from << ":" << range.to;
  }
}

TEST(ThinCurve, KeepsShapeEndsAndGapsWithinTheCap) {
  std::vector<Point> dense;
  for (int n = 1; n <= 1000000; ++n) {
    const double x = n;
    dense.push_back({x, (n > 400000 && n <= 400010) ? kNaN : CapacityLike(x) / x});
  }
  const SampleRange range{1, 1000000, true};
  const CurveView view{false, 0, 1};
  const std::vector<Point> thinned = ThinCurve(dense, range, view);
  EXPECT_LE(thinned.size(), kMaxCurvePoints);
  // The ends of both runs and the gap mark alone would make 5 points, so 20 shows that the bend
  // kept points too.
  EXPECT_GE(thinned.size(), 20u);
  EXPECT_EQ(thinned.front().x, 1);
  EXPECT_EQ(thinned.back().x, 1000000);
  int gaps = 0;
  for (const Point& p : thinned) {
    gaps += std::isnan(p.y) ? 1 : 0;
  }
  EXPECT_EQ(gaps, 1);
  const auto f = [](double x) { return CapacityLike(x) / x; };
  // Each side of the gap is measured on its own, because a NaN point has no pixel position to draw
  // a chord to.
  std::vector<Point> before;
  std::vector<Point> after;
  bool past = false;
  for (const Point& p : thinned) {
    if (std::isnan(p.y)) {
      past = true;
    } else {
      (past ? after : before).push_back(p);
    }
  }
  EXPECT_LE(WorstDrawingError(before, f, range, view), 0.2);
  EXPECT_LE(WorstDrawingError(after, f, range, view), 0.2);

  // A cap that binds raises the tolerance rather than breaking the cap.
  EXPECT_LE(ThinCurve(dense, range, view, 50).size(), 50u);
  // Few points pass untouched.
  const std::vector<Point> few(dense.begin(), dense.begin() + 300);
  // 300 points are under the default cap of 2000, so even those on an almost straight stretch
  // stay.
  EXPECT_EQ(ThinCurve(few, range, view).size(), 300u);
}

}  // namespace
}  // namespace zx::plot
