#pragma once

// Axes and their ticks. A linear axis takes "nice" ticks, whole multiples of
// 1, 2 or 5 x 10^k; a log axis takes its decades, every decade or every 2nd,
// 5th, 10th... where they do not fit, with 2 and 5 between them labelled when
// a decade is tall (or wide) enough. Tick values are the doubles nearest to
// their short decimals (0.3, not 0.30000000000000004), and their labels are
// those decimals.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx::plot {

// An axis spans at least this share of its values' size, so that its ticks
// stay distinct doubles, and at least kNarrowestAxisSpan, whose steps are
// still normal doubles. A chart's range is refused by the same measure.
inline constexpr double kNarrowestAxisShare = 1e-12;
inline constexpr double kNarrowestAxisSpan = 1e-290;

enum class ScaleKind { kLinear, kLog };

// A log axis spans at most this many decades: beyond, its ticks and grid
// crowd into a block.
inline constexpr double kMostDecades = 30;

// How an axis's scale is chosen: by the values (kAuto) or as the user forced.
enum class ScaleChoice { kAuto, kLinear, kLog };

// The scale of an axis over values from..to (from < to): by itself a log one
// when from > 0 and to is at least 1000 times from within kMostDecades, a
// linear one otherwise (a range from 0 stays linear). Throws
// std::invalid_argument, naming what (the option and range as given), for a
// forced log scale over a range not above 0 or wider than kMostDecades.
ScaleKind ChooseScale(double from, double to, ScaleChoice choice, std::string_view what);

// The part of the number line an axis shows; a log scale needs 0 < from.
class AxisScale {
 public:
  // Throws std::invalid_argument unless low < high, both finite (and, on a
  // log scale, 0 < low).
  AxisScale(ScaleKind scaleKind, double low, double high);

  ScaleKind Kind() const { return kind; }
  double From() const { return from; }
  double To() const { return to; }
  // Where value lies along the axis: 0 at From(), 1 at To(), beyond them
  // outside; on a log scale -infinity for values <= 0.
  double Fraction(double value) const;

 private:
  ScaleKind kind;
  double from;
  double to;
};

struct Tick {
  double value = 0;
  std::string label;  // empty for an unlabelled (minor) tick
};

// How the labels along an axis must be spaced: the axis's length in pixels,
// the room a label takes along it (its width on a horizontal axis, its height
// on a vertical one) and the least gap between two labels.
struct TickSpace {
  double length = 0;
  std::function<double(std::string_view)> labelExtent;
  double gap = 0;
};

// The densest ticks whose labels fit along the axis. wholeNumbers keeps ticks
// of a linear axis on whole numbers (circuits, agents). The ticks lie inside
// the scale, in increasing order.
std::vector<Tick> ChooseTicks(const AxisScale& scale, const TickSpace& space,
                              bool wholeNumbers = false);

// The smallest nice step (1, 2 or 5 x 10^k, at least 1 for whole numbers)
// that puts at most maxCount ticks on [from, to]; its ticks.
std::vector<double> NiceTicks(double from, double to, int maxCount, bool wholeNumbers = false);

// The label of a tick: plain decimals from 0.0001 up to 999999, otherwise
// the shortest mantissa and exponent ("2e-6", "1.5e6").
std::string TickLabel(double value);

// A value as a report writes it: thousands separators ("1,200,000"), the
// shortest decimals that read back to it; exponent form only below 0.0001
// or from 10^15 ("2e-6"). Axes label their ticks so.
std::string ReportLabel(double value);

// A value rounded down (towards minus infinity) to significantDigits, or to
// one decimal where it has more whole digits, as ReportLabel writes it: a
// largest load that never overstates, "1,052,611.6", "20.33".
std::string FlooredLabel(double value, int significantDigits);

// A whole count in full: "1234567", never in exponent form.
std::string CountLabel(double count);

// value rounded to significantDigits: the double nearest to the short decimal.
double RoundedValue(double value, int significantDigits);

// A label for value rounded to significantDigits: "23.88", "0.0105", "1.235e6".
std::string RoundedLabel(double value, int significantDigits);

// A linear axis's range widened to nice values: from down to, and to up to,
// the nearest multiples of the nice step for about maxCount ticks.
std::pair<double, double> NiceBounds(double from, double to, int maxCount);

// The top of a linear axis from 0 over values up to largest: NiceBounds's
// top, or 1 where largest is too small (or not above 0) for an axis of its
// own, so that values that span nothing still draw, flat at 0.
double LinearAxisTop(double largest, int maxCount);

// The top of a linear axis from 0 cut into `intervals` equal nice steps
// (1, 2 or 5 x 10^k), the smallest reaching largest: the right axis of a
// chart whose grid comes from its left axis in as many steps, so that both
// axes' ticks lie on the grid. 1 where largest is too small for an axis.
double GridMatchedTop(double largest, int intervals);

// The whole decades around [low, high] (0 < low <= high): 10^floor(log10 low)
// and 10^ceil(log10 high), a decade apart at least.
std::pair<double, double> DecadeBounds(double low, double high);

}  // namespace zx::plot
