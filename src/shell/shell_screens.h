#pragma once

#include "shell/program.h"

namespace zx {

// Registers the title screen, the main menu and the quit screen.
void RegisterShellScreens(Program& program);

}  // namespace zx
