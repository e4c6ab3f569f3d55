// The unit conversions: a quantity in minutes, Erlangs, CCS or seconds in the
// three other units, as the conversion screens show them.

#include "cli/framework/command_table.h"
#include "misc/unit_conversion.h"
#include "shell/number_text.h"

namespace zx {

namespace {

// The quantity to convert, in its unit; the unit is the command's model.
constexpr Param kMinutesQuantity{"minutes", &kMinutesValue, "minutes"};
constexpr Param kErlangsQuantity{"erlangs", &kErlangsValue, "Erlangs"};
constexpr Param kCcsQuantity{"ccs", &kCcsValue, "CCS"};
constexpr Param kSecondsQuantity{"seconds", &kSecondsValue, "seconds"};

// The same text is the command's model and the result's column name, so changing a string here
// changes both. The switch has no default: a new enumerator would fall through to "seconds".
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

// Takes the order from OtherUnits, as Convert does, so the declared columns and the fields of the
// row line up.
template <TrafficUnit From>
std::vector<ResultColumn> Results() {
  std::vector<ResultColumn> results;
  for (const TrafficUnit unit : OtherUnits(From)) {
    results.push_back({UnitName(unit), kConversionPicture.size()});
  }
  return results;
}

// Value i is labelled with unit i, so ConvertedValues must give its results in the order of
// OtherUnits. From minutes, values[0] goes out as erlangs, values[1] as ccs and values[2] as
// seconds; reordering one side alone would put numbers under the wrong unit.
template <TrafficUnit From, const Param& Source>
void Convert(const CaseValues& c, ResultWriter& out) {
  const std::array<double, 3> values = ConvertedValues(From, c.At(Source));
  const std::array<TrafficUnit, 3> units = OtherUnits(From);
  Fields fields;
  for (std::size_t i = 0; i < values.size(); ++i) {
    fields.push_back(
        {UnitName(units[i]), values[i], PictureNumberText(kConversionPicture, values[i])});
  }
  out.Row(fields, "");
}

// From and Quantity must name the same unit; the types don't check it. The command keeps the
// address of Quantity, which stays valid because the constants have static storage.
template <TrafficUnit From, const Param& Quantity>
Command ConvertCommand() {
  return {.verb = "convert",
          .model = UnitName(From),
          .params = {&Quantity},
          .results = Results<From>(),
          .answer = Convert<From, Quantity>};
}

}  // namespace

const std::vector<Command>& ConvertCommands() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const std::vector<Command> kCommands = {
      ConvertCommand<TrafficUnit::kMinutes, kMinutesQuantity>(),
      ConvertCommand<TrafficUnit::kErlangs, kErlangsQuantity>(),
      ConvertCommand<TrafficUnit::kCcs, kCcsQuantity>(),
      ConvertCommand<TrafficUnit::kSeconds, kSecondsQuantity>(),
  };
  return kCommands;
}

}  // namespace zx
