/*
 * Shows the Miscellaneous menu, turns the chosen key into the id of the screen to run next, and
 * enters this group's screens in the program's table. Registration has to come before any of them
 * is run. The menu opens nothing itself: it returns an id, and the full-screen calculator comes
 * back to it the same way.
 */
#include "misc/misc_screens.h"

#include "misc/calculator_window.h"
#include "misc/conversion_screen.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

// The table takes functions of Program alone; fixing the unit as a template argument gives each
// conversion a function of its own.
template <TrafficUnit from>
ScreenId Conversion(Program& program) {
  return ConversionScreen(program, from);
}

struct MenuTarget {
  char key;
  ScreenId target;
};

// The calculator is P, the key that opens it from every entry field; the
// main menu is N, since M is the minutes conversion.
constexpr MenuTarget kTargets[] = {
    {'M', ScreenId::kConvertMinutes}, {'E', ScreenId::kConvertErlangs},
    {'C', ScreenId::kConvertCcs},     {'S', ScreenId::kConvertSeconds},
    {'P', ScreenId::kCalculator},     {'N', ScreenId::kMainMenu},
};

}  // namespace

ScreenId MiscellaneousMenu(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  MenuTitleBar(screen, 29, "MISCELLANEOUS MENU", 30);
  WriteAt(screen, 6, 30, "Available Conversions", role::kTitle);
  WriteHot(screen, 9, 31, "", "Q", "uibbex Calculator");
  WriteHot(screen, 11, 24, "", "M", "inutes to Erlangs, CCS & Seconds");
  WriteHot(screen, 13, 24, "", "E", "rlangs to CCS, Minutes & Seconds");
  WriteHot(screen, 15, 24, "", "C", "CS to Erlangs, Minutes & Seconds");
  WriteHot(screen, 17, 24, "", "S", "econds to Erlangs, CCS & Minutes");
  WriteHot(screen, 20, 35, "MAI", "N", " MENU");
  WriteAt(screen, 23, 28, "Please Choose a Function", role::kTitle);
  BottomDoubleRule(screen);

  const char key = KeyChoice(program, "MECSPN");
  for (const MenuTarget& t : kTargets) {
    if (t.key == key) return t.target;
  }
  // Reached when the key has no entry in kTargets; the menu is then shown again. Keep "MECSPN" and
  // the table in step.
  return ScreenId::kMiscellaneousMenu;
}

void RegisterMiscScreens(Program& program) {
  program.screens.Add(ScreenId::kMiscellaneousMenu, MiscellaneousMenu);
  program.screens.Add(ScreenId::kCalculator, FullScreenCalculator);
  program.screens.Add(ConversionScreenId(TrafficUnit::kMinutes), Conversion<TrafficUnit::kMinutes>);
  program.screens.Add(ConversionScreenId(TrafficUnit::kErlangs), Conversion<TrafficUnit::kErlangs>);
  program.screens.Add(ConversionScreenId(TrafficUnit::kCcs), Conversion<TrafficUnit::kCcs>);
  program.screens.Add(ConversionScreenId(TrafficUnit::kSeconds), Conversion<TrafficUnit::kSeconds>);
  // Kept apart from the table: an entry field calls it in mid-question and gets control back,
  // without a change of screen.
  program.popupCalculator = PopupCalculator;
}

}  // namespace zx
