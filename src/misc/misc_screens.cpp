/*
 * Connects the screen ids to the functions that run them, and sets the pop-up calculator as a hook
 * on the program instead of under an id.
 */
#include "misc/misc_screens.h"

#include "misc/calculator_forms.h"
#include "misc/conversion_screen.h"
#include "misc/miscellaneous_menu.h"

namespace zx {

namespace {

// Fixing the unit as a template argument gives each conversion its own plain function taking only
// Program&, the form registered below.
template <TrafficUnit from>
ScreenId Conversion(Program& program) {
  return ConversionScreen(program, from);
}

}  // namespace

void RegisterMiscScreens(Program& program) {
  program.screens.Add(ScreenId::kMiscellaneousMenu, MiscellaneousMenu);
  program.screens.Add(ScreenId::kCalculator, FullScreenCalculator);
  program.screens.Add(ConversionScreenId(TrafficUnit::kMinutes), Conversion<TrafficUnit::kMinutes>);
  program.screens.Add(ConversionScreenId(TrafficUnit::kErlangs), Conversion<TrafficUnit::kErlangs>);
  program.screens.Add(ConversionScreenId(TrafficUnit::kCcs), Conversion<TrafficUnit::kCcs>);
  program.screens.Add(ConversionScreenId(TrafficUnit::kSeconds), Conversion<TrafficUnit::kSeconds>);
  program.popupCalculator = PopupCalculator;
}

}  // namespace zx
