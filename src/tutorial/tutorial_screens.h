#pragma once

// The tutorial's screens: its menu (T of the main menu), the five-page traffic
// engineering overview read page by page, and the version page. They draw the
// texts of tutorial_pages.h as they stand and change no program state.

#include "shell/program.h"

namespace zx {

// Registers the tutorial menu, the overview and the version page.
void RegisterTutorialScreens(Program& program);

}  // namespace zx
