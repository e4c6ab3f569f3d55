/*
 * Draws the title, main menu and quit screens at fixed rows and columns and registers them under
 * their ids. Each screen function ends by returning the id of the next one: the title leads to the
 * menu, the menu to the chosen function or the quit screen, and the quit screen to kExit. The menu
 * offers a target only if it is registered in program.screens when the key is pressed.
 */
#include "shell/shell_screens.h"

#include "console/cp437.h"
#include "shell/banner.h"
#include "shell/maker.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

// Start-up from the installing of the error trap on (Restart begins here).
// Caps Lock and Num Lock cannot be set from a terminal, so that step is left out.
ScreenId TitleScreen(Program& program) {
  Screen& screen = program.GetScreen();
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  screen.Clear();
  WriteAt(screen, 3, 34, "Orlavine's", role::kValue);
  const BannerSketch& banner = ProductBanner();
  for (std::size_t i = 0; i < banner.size(); ++i) {
    // The first banner row starts at column 4, the others at column 8. Row 8 has to leave column
    // 76 free, as TM is written there next.
    WriteAt(screen, 8 + static_cast<int>(i), i == 0 ? 4 : 8, BannerRow(banner[i]), role::kBanner);
  }
  WriteAt(screen, 8, 76, "TM", role::kValue);
  WriteAt(screen, 22, 20, kMakerName, role::kValue);
  WriteAt(screen, 23, 27, "Trunk Group Sizing Software", role::kValue);
  program.console.Pause(4);
  return ScreenId::kMainMenu;
}

struct MenuTarget {
  char key;
  ScreenId target;
};

// A key added here must also go into the string given to KeyChoice in MainMenu. A key in that
// string alone matches no entry and gets the error tone.
constexpr MenuTarget kMainMenuTargets[] = {
    {'B', ScreenId::kErlangBMenu},  {'P', ScreenId::kPoissonMenu},
    {'C', ScreenId::kErlangCMenu},  {'M', ScreenId::kMiscellaneousMenu},
    {'T', ScreenId::kTutorialMenu}, {'Q', ScreenId::kQuit},
};

ScreenId MainMenu(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  WriteAt(screen, 1, 1, "Zephrolantimax", role::kTitle);
  WriteAt(screen, 1, 72, "Orlavine", role::kTitle);
  MenuTitleBar(screen, 33, "MAIN MENU", 35);
  WriteAt(screen, 6, 30, "Available Functions", role::kTitle);
  WriteHot(screen, 9, 31, "Calculate Erlang ", "B");
  WriteHot(screen, 11, 31, "Calculate ", "P", "oisson");
  WriteHot(screen, 13, 31, "Calculate Erlang ", "C");
  WriteHot(screen, 15, 27, "", "M", "iscellaneous Calculations");
  WriteHot(screen, 17, 33, "Quick ", "T", "utorial");
  WriteHot(screen, 20, 38, "", "Q", "UIT");
  WriteAt(screen, 23, 28, "Please Choose a Function", role::kTitle);
  BottomDoubleRule(screen);
  // A function whose screens are not part of this build refuses its key.
  for (;;) {
    const char key = KeyChoice(program, "BPCMTQ");
    for (const MenuTarget& t : kMainMenuTargets) {
      // The comparison is exact and the table holds capitals, so a typed b works only because
      // KeyChoice hands back B.
      if (t.key == key && program.screens.Has(t.target)) return t.target;
    }
    ErrorTone(program);
  }
}

ScreenId QuitScreen(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  WriteAt(screen, 3, 26, "Zephrolantimax is a product of ...", role::kValue);
  const BannerSketch& banner = MakerBanner();
  for (std::size_t i = 0; i < banner.size(); ++i) {
    WriteAt(screen, 9 + static_cast<int>(i), 20, BannerRow(banner[i]), role::kBanner);
  }
  WriteAt(screen, 20, 21, kMakerName, role::kTitle);
  WriteAt(screen, 21, 32, kMakerAddress[0], role::kValue);
  WriteAt(screen, 22, 27, kMakerAddress[1], role::kValue);
  WriteAt(screen, 23, 31, kMakerAddress[2], role::kValue);
  program.console.Pause(4);
  // Clearing comes after the pause, or the text would never be seen; the screen is left blank on
  // exit.
  screen.Clear();
  return ScreenId::kExit;
}

}  // namespace

void RegisterShellScreens(Program& program) {
  program.screens.Add(ScreenId::kTitle, TitleScreen);
  program.screens.Add(ScreenId::kMainMenu, MainMenu);
  // Q passes the same Has check as the functions, so without this entry the menu would refuse it.
  program.screens.Add(ScreenId::kQuit, QuitScreen);
}

}  // namespace zx
