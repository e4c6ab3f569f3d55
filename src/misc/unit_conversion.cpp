/*
 * Finds a conversion's table row, tests a typed value against its limit and computes the three
 * results, leaving their rounding to the caller.
 */
#include "misc/unit_conversion.h"

namespace zx {

const UnitConversion& ConversionFrom(TrafficUnit from) {
  // The enumerator is the index, so kUnitConversions must keep the order of TrafficUnit.
  return kUnitConversions[static_cast<std::size_t>(from)];
}

ConversionCheck CheckConversionValue(const UnitConversion& conversion, double value) {
  if (value > conversion.upperLimit) return ConversionCheck::kAboveLimit;
  if (value < 0) return ConversionCheck::kNegative;
  if (value == 0) return ConversionCheck::kZero;
  return ConversionCheck::kAccepted;
}

std::array<double, 3> ConvertedValues(TrafficUnit from, double value) {
  // Each product and quotient in the order written: minutes to CCS divides
  // by 60 before multiplying by 36.
  switch (from) {
    case TrafficUnit::kMinutes:
      return {value / 60, 36 * (value / 60), 60 * value};
    case TrafficUnit::kErlangs:
      return {36 * value, 60 * value, 3600 * value};
    case TrafficUnit::kCcs:
      return {value / 36, 100 * (value / 60), 100 * value};
    case TrafficUnit::kSeconds:
      return {value / 3600, value / 100, value / 60};
  }
  // Reached only by a value that is no enumerator; it gives three zeros.
  return {};
}

}  // namespace zx
