// The unit conversions: a quantity in minutes, Erlangs, CCS or seconds in the
// three other units, as the conversion screens show them.

#include "cli/command.h"
#include "misc/unit_conversion.h"
#include "shell/number_text.h"

namespace zx {

namespace {

std::string_view UnitName(TrafficUnit unit) {
  switch (unit) {
    case TrafficUnit::kMinutes:
      return "minutes";
    case TrafficUnit::kErlangs:
      return "erlangs";
    case TrafficUnit::kCcs:
      return "ccs";
    case TrafficUnit::kSeconds:
      break;
  }
  return "seconds";
}

// The three other units in the order the screen shows them.
std::array<TrafficUnit, 3> OtherUnits(TrafficUnit from) {
  switch (from) {
    case TrafficUnit::kMinutes:
      return {TrafficUnit::kErlangs, TrafficUnit::kCcs, TrafficUnit::kSeconds};
    case TrafficUnit::kErlangs:
      return {TrafficUnit::kCcs, TrafficUnit::kMinutes, TrafficUnit::kSeconds};
    case TrafficUnit::kCcs:
      return {TrafficUnit::kErlangs, TrafficUnit::kMinutes, TrafficUnit::kSeconds};
    case TrafficUnit::kSeconds:
      break;
  }
  return {TrafficUnit::kErlangs, TrafficUnit::kCcs, TrafficUnit::kMinutes};
}

// The template turns the unit into part of the function's type, so each instantiation is a plain
// function that a Command can hold. The columns come in the order of OtherUnits, the same order in
// which Convert fills its fields, and the two must stay in step.
template <TrafficUnit From>
std::vector<ResultColumn> Results(std::size_t /*thresholds*/) {
  std::vector<ResultColumn> results;
  for (const TrafficUnit unit : OtherUnits(From)) {
    results.push_back({UnitName(unit), kConversionPicture});
  }
  return results;
}

// From and Source must name the same unit: From picks the formulas and Source the number they are
// applied to, and nothing here checks that they agree.
template <TrafficUnit From, Param Source>
void Convert(const Case& c, ResultWriter& out) {
  // Values and units are paired by index alone. With From kMinutes the units are erlangs, ccs and
  // seconds, so values[0] has to be the erlangs, values[1] the ccs and values[2] the seconds.
  const std::array<double, 3> values = ConvertedValues(From, c.At(Source));
  const std::array<TrafficUnit, 3> units = OtherUnits(From);
  Fields fields;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each field carries the number itself as well as its text in the picture that also sizes the
    // columns in Results.
    fields.push_back(
        {UnitName(units[i]), values[i], PictureNumberText(kConversionPicture, values[i])});
  }
  out.Row(fields, "");
}

}  // namespace

// One verb with four models. In each entry the parameter, Results and Convert must all name the
// same unit.
std::vector<Command> ConvertCommands() {
  return {
      {"convert",
       "minutes",
       {{Param::kMinutes, Rule::kMinutesValue, "minutes"}},
       false,
       false,
       Results<TrafficUnit::kMinutes>,
       Convert<TrafficUnit::kMinutes, Param::kMinutes>},
      {"convert",
       "erlangs",
       {{Param::kErlangs, Rule::kErlangsValue, "Erlangs"}},
       false,
       false,
       Results<TrafficUnit::kErlangs>,
       Convert<TrafficUnit::kErlangs, Param::kErlangs>},
      {"convert",
       "ccs",
       {{Param::kCcs, Rule::kCcsValue, "CCS"}},
       false,
       false,
       Results<TrafficUnit::kCcs>,
       Convert<TrafficUnit::kCcs, Param::kCcs>},
      {"convert",
       "seconds",
       {{Param::kSeconds, Rule::kSecondsValue, "seconds"}},
       false,
       false,
       Results<TrafficUnit::kSeconds>,
       Convert<TrafficUnit::kSeconds, Param::kSeconds>},
  };
}

}  // namespace zx
