/*
 * Checks tick choice, labels, bounds and scale rules with tables of exact results and with seeded
 * random sweeps. Tick values are compared with == on purpose, since each must be the double
 * nearest to its short decimal. The sweeps read labels back through ParsedLabel, which also checks
 * the separators. Label sizes come from small functions passed in TickSpace, constant in most
 * tests, so that the spacing can be worked out by hand.
 */
#include "plot/axis.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "plot/text_extent.h"

namespace zx::plot {
namespace {

// A label's value, its thousands separators (in groups of three whole
// digits) read as a report's reader reads them.
double ParsedLabel(const std::string& label) {
  std::string digits;
  // Whole digits end at the point or the exponent, whichever comes first, or at the end of the
  // text.
  const std::size_t whole = std::min(label.find_first_of(".e"), label.size());
  std::size_t group = 0;  // digits since the last separator
  bool separated = false;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == ',') {
      // A comma belongs in the whole part only, after at least one digit, and after exactly three
      // once another comma has gone before.
      EXPECT_TRUE(i < whole && group >= 1 && (!separated || group == 3))
          << "a separator out of place in " << label;
      separated = true;
      group = 0;
      continue;
    }
    group += std::isdigit(static_cast<unsigned char>(label[i])) != 0 ? 1 : 0;
    // At the last whole digit the group must be complete: three digits after a comma, or no more
    // than three in all, so "1234" fails here. Plain TickLabel texts of four or more whole digits
    // therefore cannot be read with this helper.
    if (i + 1 == whole) {
      EXPECT_TRUE(separated ? group == 3 : group <= 3)
          << "separators missing or out of place in " << label;
    }
    digits += label[i];
  }
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end pointer proves that
  // the whole label was a number.
  EXPECT_EQ(result.ptr, digits.data() + digits.size()) << label;
  return value;
}

// A tick is nice when its value is a whole multiple of 1, 2 or 5 x 10^k.
bool IsNiceMultiple(double value, double step) {
  // The tolerance grows with the multiple, because the rounding error of the division does too.
  // Whether step itself is nice is for the caller to check.
  const double multiple = value / step;
  return std::fabs(multiple - std::round(multiple)) < 1e-9 * std::max(1.0, std::fabs(multiple));
}

// Several rows differ only in maxCount to show the step moving up: 1 to 7 has seven ticks at step
// 1, so a limit of 4 forces step 2 and leaves 2, 4, 6. The ends need not be ticks.
TEST(NiceTicks, ChoosesTheSmallestNiceStepForTheCount) {
  struct Case {
    double from, to;
    int maxCount;
    bool whole;
    std::vector<double> ticks;
  } cases[] = {
      {0, 1, 6, false, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {0, 1, 11, false, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
      {1, 7, 8, true, {1, 2, 3, 4, 5, 6, 7}},
      {1, 7, 4, true, {2, 4, 6}},
      {3, 1700, 9, true, {200, 400, 600, 800, 1000, 1200, 1400, 1600}},
      {3, 1700, 4, true, {500, 1000, 1500}},
      {1, 2, 10, true, {1, 2}},  // never a step below 1 on whole numbers
      {0.001, 0.0042, 5, false, {0.001, 0.002, 0.003, 0.004}},
      {-3, 3, 7, false, {-3, -2, -1, 0, 1, 2, 3}},
      {1, 2000000, 5, true, {500000, 1000000, 1500000, 2000000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NiceTicks(c.from, c.to, c.maxCount, c.whole), c.ticks)
        << c.from << ".." << c.to << " at most " << c.maxCount;
  }
}

// Rows stand on both sides of each change of notation: 0.0001 and 999999 are plain, 0.00005 and
// 1e6 take an exponent. Negative zero must lose its sign.
TEST(TickLabel, IsTheShortDecimalWithoutNoise) {
  struct Case {
    double value;
    const char* label;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.3, "0.3"},
      {1500, "1500"},
      {0.0001, "0.0001"},
      {999999, "999999"},
      {1e6, "1e6"},
      {1.5e6, "1.5e6"},
      {2e-6, "2e-6"},
      {1e-300, "1e-300"},
      {-0.25, "-0.25"},
      {0.00005, "5e-5"},
      {12345678, "1.2345678e7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickLabel(c.value), c.label) << c.value;
  }
  // 0.1 + 0.2 is not a tick value: ticks are built as the nearest doubles.
  EXPECT_EQ(NiceTicks(0, 0.3, 4)[3], 0.3);
}

// 1234567 to 4 digits is 1235000, which TickLabel writes with an exponent; CountLabel writes the
// same number in full.
TEST(RoundedLabel, RoundsToSignificantDigits) {
  EXPECT_EQ(RoundedLabel(23.87654, 4), "23.88");
  EXPECT_EQ(RoundedLabel(0.0104999, 3), "0.0105");
  EXPECT_EQ(RoundedLabel(80.00000000000001, 10), "80");
  EXPECT_EQ(RoundedLabel(1234567, 4), "1.235e6");
  EXPECT_EQ(CountLabel(1234567), "1234567");
}

// Values already on a decade must stay there, as 1e-6 does, and equal values must still come out
// one decade apart. Exact comparison would show an exponent that is off by one.
TEST(DecadeBounds, EncloseTheValuesInWholeDecades) {
  struct Case {
    double low, high, from, to;
  } cases[] = {
      {0.003, 0.5, 0.001, 1},  {1e-6, 1, 1e-6, 1},     {0.01, 0.01, 0.01, 0.1},
      {2e-7, 3e-2, 1e-7, 0.1}, {5e-300, 1, 1e-300, 1}, {1, 1, 1, 10},
  };
  for (const Case& c : cases) {
    const auto [from, to] = DecadeBounds(c.low, c.high);
    EXPECT_EQ(from, c.from) << c.low;
    EXPECT_EQ(to, c.to) << c.high;
  }
  EXPECT_THROW(DecadeBounds(0, 1), std::invalid_argument);
  EXPECT_THROW(DecadeBounds(1, 0.5), std::invalid_argument);
}

// For 4873.2 and 8 ticks, step 500 would need 10 ticks, so the step is 1000 and the top 5000. For
// 213 the step is 50, which gives 250 rather than 300.
TEST(NiceBounds, WidenToNiceValues) {
  EXPECT_EQ(NiceBounds(0, 4873.2, 8), std::make_pair(0.0, 5000.0));
  EXPECT_EQ(NiceBounds(0, 0.93, 8), std::make_pair(0.0, 1.0));
  EXPECT_EQ(NiceBounds(0, 213, 8), std::make_pair(0.0, 250.0));
}

// Labels 15 high with a gap of 4 need 19 pixels between neighbouring ticks, whatever their text.
TickSpace VerticalSpace(double length) {
  return {length, [](std::string_view) { return 15.0; }, 4};
}

// Keeps labelled ticks only, so the expected lists leave out the minor ones.
std::vector<std::string> Labels(const std::vector<Tick>& ticks) {
  std::vector<std::string> labels;
  for (const Tick& tick : ticks) {
    if (!tick.label.empty()) {
      labels.push_back(tick.label);
    }
  }
  return labels;
}

// On 400 pixels a decade has 66.7, and the gap from 1 to 2 is about 20, just over the 19 needed.
// On 200 it is about 10, so 2 and 5 lose their labels. On 60 a decade has 10, and only every
// second one fits.
TEST(LogTicks, LabelDecadesAndTwoAndFiveWhereTheyFit) {
  const AxisScale scale(ScaleKind::kLog, 1e-6, 1);
  // 6 decades on 400 px: 2 and 5 fit between the decades.
  EXPECT_EQ(Labels(ChooseTicks(scale, VerticalSpace(400))),
            (std::vector<std::string>{"1e-6", "2e-6", "5e-6", "1e-5", "2e-5", "5e-5", "0.0001",
                                      "0.0002", "0.0005", "0.001", "0.002", "0.005", "0.01", "0.02",
                                      "0.05", "0.1", "0.2", "0.5", "1"}));
  // On 200 px only the decades do.
  const std::vector<Tick> ticks = ChooseTicks(scale, VerticalSpace(200));
  EXPECT_EQ(Labels(ticks),
            (std::vector<std::string>{"1e-6", "1e-5", "0.0001", "0.001", "0.01", "0.1", "1"}));
  // On 60 px every other decade, the rest unlabelled.
  EXPECT_EQ(Labels(ChooseTicks(scale, VerticalSpace(60))),
            (std::vector<std::string>{"1e-6", "0.0001", "0.01", "1"}));
  // 300 decades: every 20th or 50th, still fitting.
  const AxisScale deep(ScaleKind::kLog, 1e-300, 1);
  const std::vector<std::string> deepLabels = Labels(ChooseTicks(deep, VerticalSpace(350)));
  EXPECT_GE(deepLabels.size(), 4u);
  // 350 pixels hold 18 gaps of 19, and so at most 19 labels.
  EXPECT_LE(deepLabels.size(), 350 / 19 + 1);
  // -300 and 0 are multiples of both 20 and 50, so the two ends are labelled at either step.
  EXPECT_EQ(deepLabels.front(), "1e-300");
  EXPECT_EQ(deepLabels.back(), "1");
}

TEST(ChooseTicks, LabelsFitAndAreNiceOnRandomRanges) {
  // A fixed seed makes a failure repeatable.
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-8, 8);
  std::uniform_real_distribution<double> share(0, 1);
  std::uniform_real_distribution<double> length(60, 800);
  const auto width = [](std::string_view label) { return TextWidth(label, 12); };
  for (int i = 0; i < 2000; ++i) {
    const double span = std::pow(10, exponent(random));
    // Starts lie from 0.9 spans below 0 to 2.1 spans above, so that negative ranges, ranges across
    // 0 and positive ones all occur.
    const double from = (share(random) - 0.3) * span * 3;
    const double to = from + span;
    const TickSpace space{length(random), width, 14};
    // Whole numbers are asked for only where the span is above 2, so that the range is sure to
    // contain some.
    const bool whole = i % 4 == 0 && span > 2;
    const AxisScale scale(ScaleKind::kLinear, from, to);
    const std::vector<Tick> ticks = ChooseTicks(scale, space, whole);
    ASSERT_FALSE(ticks.empty()) << from << ".." << to;
    const double step = ticks.size() > 1 ? ticks[1].value - ticks[0].value : 0;
    for (std::size_t k = 0; k < ticks.size(); ++k) {
      const Tick& tick = ticks[k];
      ASSERT_GE(tick.value, from - 1e-9 * span);
      ASSERT_LE(tick.value, to + 1e-9 * span);
      // Exact equality: the label must read back to the very double of the tick.
      EXPECT_EQ(ParsedLabel(tick.label), tick.value) << tick.label;
      EXPECT_LE(tick.label.size(), 12u) << tick.label;
      if (whole) {
        EXPECT_EQ(tick.value, std::round(tick.value));
      }
      if (k > 0) {
        // The small addition keeps a step that rounding left just under a power of ten from
        // showing a mantissa near 10.
        const double mantissa = step / std::pow(10, std::floor(std::log10(step) + 1e-9));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 ||
                    std::fabs(mantissa - 5) < 1e-6)
            << step;
        EXPECT_TRUE(IsNiceMultiple(tick.value, step)) << tick.value << " by " << step;
        const double apart =
            (scale.Fraction(tick.value) - scale.Fraction(ticks[k - 1].value)) * space.length;
        if (ticks.size() > 1) {
          // The same rule as LabelsFit, worked out independently, with a little room for rounding.
          EXPECT_GE(apart + 1e-9, (width(tick.label) + width(ticks[k - 1].label)) / 2 + space.gap)
              << ticks[k - 1].label << " and " << tick.label << " on " << space.length;
        }
      }
    }
  }
}

// Labels wider than the axis push each search to its end. From 0 to 1.7e308, step 1e308 still
// gives two ticks and 2e308 is no double, so the first tick is kept; from 1 to 2, step 2 leaves
// one tick.
TEST(ChooseTicks, EndsOnTheWidestRanges) {
  const auto wide = [](std::string_view) { return 500.0; };  // no two labels ever fit
  EXPECT_EQ(ChooseTicks(AxisScale(ScaleKind::kLinear, 0, 1.7e308), {300, wide, 10}).size(), 1u);
  EXPECT_EQ(ChooseTicks(AxisScale(ScaleKind::kLinear, 1, 2), {300, wide, 10}).size(), 1u);
  // The decade step climbs until a single label is left; the other decades stay as bare ticks.
  const std::vector<Tick> log =
      ChooseTicks(AxisScale(ScaleKind::kLog, 1e-300, 1e300), {300, wide, 10});
  EXPECT_FALSE(log.empty());
}

TEST(AxisScale, RefusesRangesItCannotShow) {
  EXPECT_THROW(AxisScale(ScaleKind::kLinear, 1, 1), std::invalid_argument);
  EXPECT_THROW(AxisScale(ScaleKind::kLinear, 2, 1), std::invalid_argument);
  EXPECT_THROW(AxisScale(ScaleKind::kLinear, 0, std::numeric_limits<double>::infinity()),
               std::invalid_argument);
  EXPECT_THROW(AxisScale(ScaleKind::kLog, 0, 1), std::invalid_argument);
  EXPECT_THROW(AxisScale(ScaleKind::kLog, -1, 1), std::invalid_argument);
  // Both ends are finite, but their difference overflows.
  EXPECT_THROW(AxisScale(ScaleKind::kLinear, -1e308, 1e308), std::invalid_argument);
  EXPECT_THROW(AxisScale(ScaleKind::kLinear, 0, 1e-320), std::invalid_argument);
  // 10 + 1e-14 is still a different double from 10, so this range is refused for its width, not as
  // an empty one. The log case below does the same in decades.
  EXPECT_THROW(AxisScale(ScaleKind::kLinear, 10, 10 + 1e-14), std::invalid_argument);
  EXPECT_THROW(AxisScale(ScaleKind::kLog, 1, 1 + 1e-14), std::invalid_argument);
  const AxisScale log(ScaleKind::kLog, 0.001, 1);
  // 0.01 is one of three decades up. The logarithms round, so this comparison allows a few units
  // in the last place.
  EXPECT_DOUBLE_EQ(log.Fraction(0.01), 1.0 / 3);
  EXPECT_EQ(log.Fraction(0), -std::numeric_limits<double>::infinity());
}

// 1e-30 to 1 spans exactly the 30 decades allowed, and a forced log scale accepts it; 1e-31 is
// refused below. The automatic choice never throws for width: 40 decades turn linear.
TEST(ChooseScale, TakesALogAxisOverThreeDecadesAbove0) {
  struct Case {
    double from, to;
    ScaleChoice choice;
    ScaleKind kind;
  } cases[] = {
      {1, 999, ScaleChoice::kAuto, ScaleKind::kLinear},
      {1, 1000, ScaleChoice::kAuto, ScaleKind::kLog},
      {1, 2e6, ScaleChoice::kAuto, ScaleKind::kLog},
      {0, 2e6, ScaleChoice::kAuto, ScaleKind::kLinear},  // from 0 stays linear
      {-5, 2e6, ScaleChoice::kAuto, ScaleKind::kLinear},
      {1e-40, 1, ScaleChoice::kAuto, ScaleKind::kLinear},  // wider than a log axis shows
      {1, 2e6, ScaleChoice::kLinear, ScaleKind::kLinear},
      {1, 2, ScaleChoice::kLog, ScaleKind::kLog},
      {1e-30, 1, ScaleChoice::kLog, ScaleKind::kLog},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseScale(c.from, c.to, c.choice, "--x"), c.kind) << c.from << ":" << c.to;
  }
  EXPECT_THROW(ChooseScale(0, 10, ScaleChoice::kLog, "--x"), std::invalid_argument);
  EXPECT_THROW(ChooseScale(1e-31, 1, ScaleChoice::kLog, "--x"), std::invalid_argument);
}

// The minus sign must not count as a digit when groups are formed, and 1e15 is the first value to
// take an exponent.
TEST(ReportLabel, WritesThousandsSeparatorsAndNoExponentBelow1e15) {
  struct Case {
    double value;
    const char* label;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {200000, "200,000"},
      {1.2e6, "1,200,000"},
      {-1234567.5, "-1,234,567.5"},
      {0.0001, "0.0001"},
      {2e-6, "2e-6"},
      {123456789012345, "123,456,789,012,345"},
      {1e15, "1e15"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReportLabel(c.value), c.label) << c.value;
  }
}

// A largest load is never overstated: the label reads back to at most the
// value, within its last digit.
TEST(FlooredLabel, RoundsDownWithEveryWholeDigit) {
  // 99.99999 must give 99.99 where rounding to nearest would give 100, and 23.88, already at four
  // digits, must not drop to 23.87.
  struct Case {
    double value;
    int digits;
    const char* label;
  } cases[] = {
      {1052611.6999, 4, "1,052,611.6"}, {20.33789, 4, "20.33"},
      {0.0104999, 3, "0.0104"},         {23.88, 4, "23.88"},
      {99.99999, 4, "99.99"},           {5, 4, "5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlooredLabel(c.value, c.digits), c.label) << c.value;
  }
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> exponent(-3, 9);
  for (int i = 0; i < 2000; ++i) {
    const double value = std::pow(10, exponent(random));
    const double shown = ParsedLabel(FlooredLabel(value, 4));
    EXPECT_LE(shown, value) << value;
    // Four digits lose less than one part in 1000, at worst just above a power of ten; the bound
    // allows twice that.
    EXPECT_GT(shown, value * (1 - 2e-3)) << value;
  }
}

}  // namespace
}  // namespace zx::plot
