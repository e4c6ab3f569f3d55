/*
 * Places ticks on linear and log axes, writes their labels and widens ranges to nice ends. A
 * linear axis starts from a step that is too fine and climbs the 1, 2, 5 ladder, first until few
 * enough ticks remain and then until their labels fit; a log axis thins its labelled decades in
 * the same way. Steps stay as a whole mantissa and exponent until the last moment, when
 * DecimalValue turns them into doubles, so no rounding error builds up. AxisScale checks its range
 * on construction, and the tick code relies on that check.
 */
#include "plot/axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "text/number_text.h"

namespace zx::plot {

namespace {

// Ticks closer than this look crowded even when their labels fit.
constexpr double kMinTickSpacing = 50;
// Axis labels are written in full below this, in exponent form from it.
constexpr double kLargestInFull = 1e15;
// Minor (unlabelled) ticks inside a decade need this much room per decade.
constexpr double kMinorTickDecade = 40;
// The least top of a linear axis from 0, far above the narrowest span so
// that the ticks' steps stay normal doubles.
constexpr double kSmallestTop = 1e-280;

// The double nearest to digits x 10^exponent.
double DecimalValue(long long digits, int exponent) {
  // Parsing the decimal text rounds once, to the nearest double, where 3 * 0.1 would give
  // 0.30000000000000004. When the number is out of range, from_chars leaves value alone, so the
  // result is 0; Representable and the log ticks count on that.
  const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A step of mantissa x 10^exponent, mantissa 1, 2 or 5.
struct NiceStep {
  int mantissa = 1;
  int exponent = 0;

  double Value() const { return DecimalValue(mantissa, exponent); }
  // Climbs 1, 2, 5, then 1 of the next power of ten: 0.5 is followed by 1.
  NiceStep Next() const {
    if (mantissa == 1) {
      return {2, exponent};
    }
    if (mantissa == 2) {
      return {5, exponent};
    }
    return {1, exponent + 1};
  }
};

// A step a little finer than span / maxCount, to count up from.
NiceStep StartingStep(double span, int maxCount, bool wholeNumbers) {
  // With whole numbers and no more than one unit per tick, the search starts at 1, the finest step
  // allowed.
  if (wholeNumbers && span / std::max(maxCount, 1) <= 1) {
    return {1, 0};
  }
  const double rough = span / std::max(maxCount, 1);
  // One power of ten below the rough step, so that the climb cannot start past the right one: span
  // 1000 for 8 ticks gives rough 125, exponent 2 - 1, and a start at 10.
  NiceStep step{1, static_cast<int>(std::floor(std::log10(rough))) - 1};
  if (wholeNumbers && step.exponent < 0) {
    step = {1, 0};
  }
  return step;
}

// Steps beyond the largest double do not exist.
bool Representable(const NiceStep& step) {
  // DecimalValue gives 0 for a step that is out of range, so the test above 0 catches overflow as
  // well.
  const double value = step.Value();
  return value > 0 && std::isfinite(value);
}

// Ticks as whole multiples of a step, both ends included. The defaults describe an empty range.
struct TickIndices {
  long long first = 0;
  long long last = -1;
};

// Slack is counted in steps, not in axis units. 0.6 / 0.2 comes out just under 3, and without the
// slack floor would drop the tick at 0.6.
TickIndices IndicesOn(double from, double to, double step) {
  constexpr double kSlack = 1e-9;  // a tick at an end counts despite rounding
  return {static_cast<long long>(std::ceil(from / step - kSlack)),
          static_cast<long long>(std::floor(to / step + kSlack))};
}

// Each tick is built from its own index rather than by adding steps: index 3 of step 2e-1 is read
// from "6e-1" and is exactly the double 0.6.
std::vector<double> TicksOf(const NiceStep& step, const TickIndices& indices) {
  std::vector<double> ticks;
  for (long long i = indices.first; i <= indices.last; ++i) {
    ticks.push_back(DecimalValue(i * step.mantissa, step.exponent));
  }
  return ticks;
}

// Climbs until at most maxCount multiples lie in the range, counting them without building them.
// For 3 to 1700 and 9 ticks, step 100 gives 17 and step 200 gives 8, so 200 is returned. At the
// largest representable step it stops even if the count is still too high. The span must be above
// 0, since the start takes its logarithm.
NiceStep StepForCount(double from, double to, int maxCount, bool wholeNumbers) {
  maxCount = std::max(maxCount, 1);
  NiceStep step = StartingStep(to - from, maxCount, wholeNumbers);
  for (;;) {
    const TickIndices indices = IndicesOn(from, to, step.Value());
    if (indices.last - indices.first + 1 <= maxCount || !Representable(step.Next())) {
      return step;
    }
    step = step.Next();
  }
}

// Zero is named separately because its magnitude is below the lower limit.
bool FixedNotationFits(double value) {
  const double magnitude = std::fabs(value);
  return value == 0 || (magnitude >= 1e-4 && magnitude < 1e6);
}

// Where an axis writes its ticks in full, with thousands separators.
bool ReportNotationFits(double value) {
  const double magnitude = std::fabs(value);
  return value == 0 || (magnitude >= 1e-4 && magnitude < kLargestInFull);
}

// "1234567.5" -> "1,234,567.5": the whole part in groups of three.
std::string Grouped(std::string text) {
  // A leading minus is skipped, so "-123" does not become "-,123".
  const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
  const std::size_t whole = std::min(text.find('.'), text.size());
  // Working from the right keeps the positions still to come valid: in "1234567.5" commas go in at
  // 4 and then at 1.
  for (std::size_t i = whole; i > start + 3; i -= 3) {
    text.insert(i - 3, 1, ',');
  }
  return text;
}

// Zero returns early, so -0.0 also reads "0" and never takes an exponent.
std::string LabelText(double value, bool exponentForm) {
  if (value == 0) {
    return "0";
  }
  std::string text = ShortestIn(value, exponentForm ? Notation::kScientific : Notation::kFixed);
  if (exponentForm) {  // "1.5e+06" -> "1.5e6", "2e-06" -> "2e-6"
    const std::size_t e = text.find('e');
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-"));
    // Keeps the last digit when the exponent is all zeros: "00" becomes "0", not an empty text.
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    text = text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
  }
  return text;
}

// Treats each label as centred on its tick, so two neighbours need half of both extents plus the
// gap. Only successive labelled ticks are compared, which requires ticks in increasing order;
// unlabelled ones take no room.
bool LabelsFit(const AxisScale& scale, const TickSpace& space, const std::vector<Tick>& ticks) {
  const Tick* previous = nullptr;
  for (const Tick& tick : ticks) {
    if (tick.label.empty()) {
      continue;
    }
    if (previous != nullptr) {
      const double apart =
          (scale.Fraction(tick.value) - scale.Fraction(previous->value)) * space.length;
      const double needed =
          (space.labelExtent(previous->label) + space.labelExtent(tick.label)) / 2 + space.gap;
      if (apart < needed) {
        return false;
      }
    }
    previous = &tick;
  }
  return true;
}

std::vector<Tick> LinearTicks(const AxisScale& scale, const TickSpace& space, bool wholeNumbers) {
  // Caps the density before labels are measured: 400 pixels allow 9 ticks. The floor of 2 lets a
  // short axis still try for a pair.
  const int maxCount = std::max(2, static_cast<int>(space.length / kMinTickSpacing) + 1);
  NiceStep step = StepForCount(scale.From(), scale.To(), maxCount, wholeNumbers);
  std::vector<Tick> crowded;
  for (;;) {
    const std::vector<double> values =
        TicksOf(step, IndicesOn(scale.From(), scale.To(), step.Value()));
    // On 6 to 9, step 2 gives 6 and 8; if these crowd, step 5 has no multiple in the range, and
    // the tick at 6 is kept alone.
    if (values.empty() && !crowded.empty()) {
      return {crowded.front()};  // a coarser step misses the range: one tick of the last
    }
    // One value outside the plain range puts the whole axis in exponent form, so that its labels
    // do not mix notations.
    bool exponentForm = false;
    for (const double value : values) {
      exponentForm = exponentForm || !ReportNotationFits(value);
    }
    std::vector<Tick> ticks;
    ticks.reserve(values.size());
    for (const double value : values) {
      ticks.push_back({value, exponentForm ? LabelText(value, true) : ReportLabel(value)});
    }
    if (values.size() <= 1 || LabelsFit(scale, space, ticks)) {
      return ticks;
    }
    // No coarser step exists, so the loop has to end here, with one tick.
    if (!Representable(step.Next())) {
      return {ticks.front()};
    }
    crowded = std::move(ticks);
    step = step.Next();
  }
}

// Decade steps 1, 2, 5, 10, 20, 50, ...
int NextDecadeStep(int step) {
  // Returns the first member of the sequence above step: 5 gives 10, 200 gives 500.
  for (int base = 1;; base *= 10) {
    for (const int m : {1, 2, 5}) {
      if (m * base > step) {
        return m * base;
      }
    }
  }
}

// Works in two passes: the first finds the decade step whose labels fit, the second builds the
// full list with the unlabelled ticks. A range within one decade, such as 2 to 5, holds no decade
// at all and leaves the first pass at step 1, so its ticks come from the second.
std::vector<Tick> LogTicks(const AxisScale& scale, const TickSpace& space) {
  const double lowExponent = std::log10(scale.From());
  const double highExponent = std::log10(scale.To());
  const double decadeLength = space.length / (highExponent - lowExponent);
  // One decade extra at each end guards against log10 rounding the wrong way; inside then drops
  // what lies outside. Powers beyond the range of a double arrive as 0, whose Fraction is
  // -infinity, and are dropped too.
  const int first = static_cast<int>(std::floor(lowExponent)) - 1;
  const int last = static_cast<int>(std::ceil(highExponent)) + 1;
  const auto inside = [&](double value) {
    const double fraction = scale.Fraction(value);
    return fraction >= -1e-9 && fraction <= 1 + 1e-9;
  };

  // Labelled decades: every step-th, the densest that fits.
  std::vector<Tick> ticks;
  int step = 1;
  for (;; step = NextDecadeStep(step)) {
    ticks.clear();
    for (int k = first; k <= last; ++k) {
      const double value = DecimalValue(1, k);
      // Labels sit on exponents divisible by step, not counted from the low end: from 1e-5 with
      // step 2 the first label is 1e-4.
      if (inside(value) && k % step == 0) {
        ticks.push_back({value, ReportLabel(value)});
      }
    }
    if (ticks.size() <= 1 || LabelsFit(scale, space, ticks) || step > 400) {
      break;
    }
  }

  // Between them: 2 and 5 labelled where they fit, other ticks unlabelled.
  std::vector<Tick> all;
  if (step == 1) {
    std::vector<Tick> withMinor;
    for (int k = first; k <= last; ++k) {
      for (const int m : {1, 2, 5}) {
        const double value = DecimalValue(m, k);
        if (inside(value)) {
          withMinor.push_back({value, ReportLabel(value)});
        }
      }
    }
    // All or nothing: one crowded pair leaves every 2 and 5 unlabelled. The tightest gaps are 1 to
    // 2 and 5 to 10, about 0.3 of a decade each.
    const bool minorFit = LabelsFit(scale, space, withMinor);
    for (int k = first; k <= last; ++k) {
      for (int m = 1; m <= 9; ++m) {
        const double value = DecimalValue(m, k);
        const bool labelled = m == 1 || (minorFit && (m == 2 || m == 5));
        if (!inside(value) || (!labelled && decadeLength < kMinorTickDecade)) {
          continue;
        }
        all.push_back({value, labelled ? ReportLabel(value) : ""});
      }
    }
  } else {
    // Decades are already thinned here, so each skipped one keeps a bare tick and nothing is drawn
    // between them.
    for (int k = first; k <= last; ++k) {
      const double value = DecimalValue(1, k);
      if (inside(value)) {
        all.push_back({value, k % step == 0 ? ReportLabel(value) : ""});
      }
    }
  }
  return all;
}

}  // namespace

ScaleKind ChooseScale(double from, double to, ScaleChoice choice, std::string_view what) {
  constexpr double kWideRatio = 1000;
  const bool positive = from > 0 && to > from;
  // A difference of logarithms, because to / from can overflow on extreme ranges.
  const double decades = positive ? std::log10(to) - std::log10(from) : 0;
  switch (choice) {
    case ScaleChoice::kLinear:
      return ScaleKind::kLinear;
    case ScaleChoice::kLog:
      if (!positive) {
        throw std::invalid_argument(std::string(what) +
                                    " does not lie above 0, which a log axis needs");
      }
      if (decades > kMostDecades) {
        throw std::invalid_argument(std::string(what) + " spans more than " +
                                    TickLabel(kMostDecades) +
                                    " decades, more than a log axis shows");
      }
      return ScaleKind::kLog;
    case ScaleChoice::kAuto:
      break;
  }
  // Too many decades make the automatic choice fall back to linear, where a forced log scale
  // throws. The ratio is inclusive: 1 to 1000 is log, 1 to 999 linear.
  return positive && to >= kWideRatio * from && decades <= kMostDecades ? ScaleKind::kLog
                                                                        : ScaleKind::kLinear;
}

AxisScale::AxisScale(ScaleKind scaleKind, double low, double high)
    : kind(scaleKind), from(low), to(high) {
  // The difference is tested as well: -1e308 to 1e308 has finite ends but an infinite span, which
  // Fraction would divide by.
  if (!std::isfinite(from) || !std::isfinite(to) || !(from < to) || !std::isfinite(to - from)) {
    throw std::invalid_argument("an axis needs a range from a lower to a higher value");
  }
  if (kind == ScaleKind::kLog && !(from > 0)) {
    throw std::invalid_argument("a log scale shows only values above 0");
  }
  // A linear span is measured against the larger end, a log span in decades. The test above has
  // already ruled out log10 of 0 or less.
  const bool narrow =
      kind == ScaleKind::kLinear
          ? to - from < std::max(kNarrowestAxisShare * std::max(std::fabs(from), std::fabs(to)),
                                 kNarrowestAxisSpan)
          : std::log10(to) - std::log10(from) < kNarrowestAxisShare;
  if (narrow) {
    throw std::invalid_argument("an axis range is too narrow to draw");
  }
}

double AxisScale::Fraction(double value) const {
  if (kind == ScaleKind::kLinear) {
    return (value - from) / (to - from);
  }
  // Written as a negation so that NaN lands here too.
  if (!(value > 0)) {
    return -std::numeric_limits<double>::infinity();
  }
  const double low = std::log10(from);
  return (std::log10(value) - low) / (std::log10(to) - low);
}

std::vector<Tick> ChooseTicks(const AxisScale& scale, const TickSpace& space, bool wholeNumbers) {
  return scale.Kind() == ScaleKind::kLog ? LogTicks(scale, space)
                                         : LinearTicks(scale, space, wholeNumbers);
}

std::vector<double> NiceTicks(double from, double to, int maxCount, bool wholeNumbers) {
  if (!std::isfinite(from) || !std::isfinite(to) || !(from <= to)) {
    throw std::invalid_argument("ticks need a range from a lower to a higher value");
  }
  // A single point has no span to take a logarithm of, so it must return before the step search.
  if (from == to) {
    return {from};
  }
  const NiceStep step = StepForCount(from, to, maxCount, wholeNumbers);
  return TicksOf(step, IndicesOn(from, to, step.Value()));
}

std::string TickLabel(double value) { return LabelText(value, !FixedNotationFits(value)); }

std::string ReportLabel(double value) {
  return ReportNotationFits(value) ? Grouped(LabelText(value, false)) : LabelText(value, true);
}

std::string FlooredLabel(double value, int significantDigits) {
  if (!std::isfinite(value) || value == 0) {
    return ReportLabel(value);
  }
  // Enough digits for every whole digit and one decimal, at least the given.
  const int wholeDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  const int digits = std::clamp(std::max(significantDigits, wholeDigits + 1), 1, 15);
  const double unit = std::pow(10.0, wholeDigits - digits);
  // The nearest short decimal of the floored value, never above value.
  double floored = RoundedValue(std::floor(value / unit) * unit, digits);
  // Division and rounding can each land just above value, so the result is compared once more and
  // moved one double down.
  if (floored > value) {
    floored = std::nextafter(floored, -std::numeric_limits<double>::infinity());
  }
  return ReportLabel(floored);
}

std::string CountLabel(double count) { return ShortestIn(std::round(count), Notation::kFixed); }

double RoundedValue(double value, int significantDigits) {
  if (!std::isfinite(value)) {
    return value;
  }
  return RoundedToDigits(value, significantDigits);
}

std::string RoundedLabel(double value, int significantDigits) {
  if (!std::isfinite(value)) {
    return "";
  }
  return TickLabel(RoundedToDigits(value, significantDigits));
}

std::pair<double, double> NiceBounds(double from, double to, int maxCount) {
  if (!std::isfinite(from) || !std::isfinite(to) || !(from < to)) {
    throw std::invalid_argument("nice bounds need a range from a lower to a higher value");
  }
  // The step of the widened range may itself be coarser; two rounds settle it.
  for (int round = 0; round < 2; ++round) {
    const NiceStep step = StepForCount(from, to, maxCount, false);
    const double value = step.Value();
    // Slack keeps an end that already lies on a multiple from moving out a whole step through
    // rounding. For 0 to 213 and 8 ticks the step is 50 and the top 250.
    from = DecimalValue(static_cast<long long>(std::floor(from / value + 1e-9)) * step.mantissa,
                        step.exponent);
    to = DecimalValue(static_cast<long long>(std::ceil(to / value - 1e-9)) * step.mantissa,
                      step.exponent);
  }
  return {from, to};
}

double LinearAxisTop(double largest, int maxCount) {
  // The negated comparison sends NaN, 0 and negative values to 1 along with the tiny ones.
  if (!(largest >= kSmallestTop) || !std::isfinite(largest)) {
    return 1;
  }
  return NiceBounds(0, largest, maxCount).second;
}

double GridMatchedTop(double largest, int intervals) {
  if (!(largest >= kSmallestTop) || !std::isfinite(largest)) {
    return 1;
  }
  const double rough = largest / std::max(intervals, 1);
  NiceStep step{1, static_cast<int>(std::floor(std::log10(rough))) - 1};
  // The start is at most a tenth of the rough step, so the first step that reaches largest is the
  // smallest: 213 over 5 intervals passes 20 (top 100) and stops at 50 (top 250).
  while (step.Value() * intervals < largest && Representable(step.Next())) {
    step = step.Next();
  }
  return step.Value() * intervals;
}

std::pair<double, double> DecadeBounds(double low, double high) {
  if (!(low > 0) || !std::isfinite(high) || !(low <= high)) {
    throw std::invalid_argument("decade bounds need 0 < low <= high");
  }
  int lowExponent = static_cast<int>(std::floor(std::log10(low)));
  // log10 gives only an estimate; these loops settle it against the actual doubles, so that a low
  // of exactly 1e-6 stays at 1e-6.
  while (DecimalValue(1, lowExponent) > low) {
    --lowExponent;
  }
  while (DecimalValue(1, lowExponent + 1) <= low) {
    ++lowExponent;
  }
  int highExponent = static_cast<int>(std::ceil(std::log10(high)));
  while (DecimalValue(1, highExponent) < high) {
    ++highExponent;
  }
  while (DecimalValue(1, highExponent - 1) >= high) {
    --highExponent;
  }
  // Equal values on a decade would give an empty range: 1 and 1 become 1 to 10.
  if (highExponent <= lowExponent) {
    highExponent = lowExponent + 1;
  }
  return {DecimalValue(1, lowExponent), DecimalValue(1, highExponent)};
}

}  // namespace zx::plot
