/*
 * Checks the conversion table and its arithmetic without a screen. Results are compared as the
 * text that kConversionPicture makes of them, because that is what a user reads and it hides the
 * last bits of the doubles. The other tests hold the table to its own rules: its order, its limits
 * and the width of its results.
 */
#include "misc/unit_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/number_text.h"

namespace zx {
namespace {

TEST(UnitConversion, ResultsAsShown) {
  // 120 minutes give 120 / 60 = 2 Erlangs, 36 * 2 = 72 CCS and 60 * 120 = 7200 seconds. One second
  // is 1 / 3600 = 0.00028 Erlangs, which three decimals show as 0.000.
  struct Case {
    TrafficUnit from;
    double value;
    const char* results[3];
  } cases[] = {
      {TrafficUnit::kMinutes, 120, {"      2.000", "     72.000", "   7200.000"}},
      {TrafficUnit::kMinutes, 1, {"      0.017", "      0.600", "     60.000"}},
      {TrafficUnit::kErlangs, 0.5, {"     18.000", "     30.000", "   1800.000"}},
      {TrafficUnit::kErlangs, 999.99, {"  35999.640", "  59999.400", "3599964.000"}},
      {TrafficUnit::kCcs, 36, {"      1.000", "     60.000", "   3600.000"}},
      {TrafficUnit::kCcs, 1, {"      0.028", "      1.667", "    100.000"}},
      {TrafficUnit::kSeconds, 3600, {"      1.000", "     36.000", "     60.000"}},
      {TrafficUnit::kSeconds, 1, {"      0.000", "      0.010", "      0.017"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ConversionFrom(c.from).fromLabel) + std::to_string(c.value));
    const auto values = ConvertedValues(c.from, c.value);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(PictureNumberText(kConversionPicture, values[i]), c.results[i]) << i;
    }
  }
}

// Fails when a table row is moved away from its enumerator's place, which would hand out another
// unit's texts and limit.
TEST(UnitConversion, EachConversionHasItsOwnRow) {
  for (const TrafficUnit from :
       {TrafficUnit::kMinutes, TrafficUnit::kErlangs, TrafficUnit::kCcs, TrafficUnit::kSeconds}) {
    EXPECT_EQ(ConversionFrom(from).from, from);
  }
}

TEST(UnitConversion, LimitsAreInclusiveAndTestedInOrder) {
  // Each limit is tried together with the next whole number above it. Zero and negative values are
  // below every limit, so they reach the later tests and get reasons of their own.
  struct Case {
    TrafficUnit from;
    double value;
    ConversionCheck check;
  } cases[] = {
      {TrafficUnit::kErlangs, 999.99, ConversionCheck::kAccepted},
      {TrafficUnit::kErlangs, 1000, ConversionCheck::kAboveLimit},
      {TrafficUnit::kErlangs, 0.001, ConversionCheck::kAccepted},
      {TrafficUnit::kErlangs, 0, ConversionCheck::kZero},
      {TrafficUnit::kErlangs, -0.5, ConversionCheck::kNegative},
      {TrafficUnit::kMinutes, 99999.99, ConversionCheck::kAccepted},
      {TrafficUnit::kMinutes, 100000, ConversionCheck::kAboveLimit},
      {TrafficUnit::kCcs, 99999.99, ConversionCheck::kAccepted},
      {TrafficUnit::kCcs, 100000, ConversionCheck::kAboveLimit},
      {TrafficUnit::kCcs, -1, ConversionCheck::kNegative},
      {TrafficUnit::kSeconds, 99999999.99, ConversionCheck::kAccepted},
      {TrafficUnit::kSeconds, 100000000, ConversionCheck::kAboveLimit},
      {TrafficUnit::kSeconds, 0, ConversionCheck::kZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ConversionFrom(c.from).fromLabel) + std::to_string(c.value));
    EXPECT_EQ(CheckConversionValue(ConversionFrom(c.from), c.value), c.check);
  }
}

TEST(UnitConversion, EveryResultAtTheLimitFitsThePicture) {
  for (const UnitConversion& conversion : kUnitConversions) {
    SCOPED_TRACE(conversion.title);
    // The tightest case is CCS to seconds: 100 * 99999.99 = 9999999, which takes all seven places
    // before the point.
    for (const double result : ConvertedValues(conversion.from, conversion.upperLimit)) {
      const std::string shown = PictureNumberText(kConversionPicture, result);
      // A result too wide for the picture would show as a longer text or by a '%' in it.
      EXPECT_EQ(shown.size(), kConversionPicture.size()) << shown;
      EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
    }
  }
}

}  // namespace
}  // namespace zx
