#pragma once

// The four traffic-unit conversions of the Miscellaneous menu as data: each
// one's texts, its limit and its three results. One Erlang is 60 call-minutes,
// 3600 call-seconds and 36 CCS (hundred call-seconds) in an hour. The
// conversion screens only place what is here.

#include <array>
#include <string_view>

namespace zx {

enum class TrafficUnit { kMinutes, kErlangs, kCcs, kSeconds };

struct UnitConversion {
  TrafficUnit from;
  char menuKey;                             // upper case; the menu takes either case
  std::string_view title;                   // over the rule of row 2, from column 19
  std::string_view question;                // row 9, column 2
  int replyColumn;                          // where the reply is typed
  int blankFromColumn;                      // a refused reply is blanked from here to column 80
  double upperLimit;                        // inclusive
  std::string_view fromLabel;               // after the value in plain form: " Minutes = "
  std::array<std::string_view, 3> toUnits;  // after each result: " Erlangs"
};

// The results are shown in this picture; the limits keep them inside it.
inline constexpr std::string_view kConversionPicture = "#######.###";

inline constexpr std::array<UnitConversion, 4> kUnitConversions = {{
    {TrafficUnit::kMinutes,
     'M',
     " Convert Minutes to Erlangs, CCS & Seconds ",
     "How many Minutes? ",
     20,
     19,
     99999.99,
     " Minutes = ",
     {" Erlangs", " CCS", " Seconds"}},
    {TrafficUnit::kErlangs,
     'E',
     " Convert Erlangs to CCS, Minutes & Seconds ",
     "How many Erlangs? ",
     20,
     19,
     999.99,
     " Erlangs = ",
     {" CCS", " Minutes", " Seconds"}},
    {TrafficUnit::kCcs,
     'C',
     " Convert CCS to Erlangs, Minutes & Seconds ",
     "How many CCS? ",
     16,
     15,
     99999.99,
     " CCS = ",
     {" Erlangs", " Minutes", " Seconds"}},
    {TrafficUnit::kSeconds,
     'S',
     " Convert Seconds to Erlangs, CCS & Minutes ",
     "How many Seconds? ",
     20,
     19,
     99999999.99,
     " Seconds = ",
     {" Erlangs", " CCS", " Minutes"}},
}};

const UnitConversion& ConversionFrom(TrafficUnit from);

// Why a typed value is refused, tested in this order; kAccepted if it is not.
enum class ConversionCheck { kAccepted, kAboveLimit, kNegative, kZero };
ConversionCheck CheckConversionValue(const UnitConversion& conversion, double value);

// The value in the three other units, in the order of conversion.toUnits.
std::array<double, 3> ConvertedValues(TrafficUnit from, double value);

}  // namespace zx
