#pragma once

#include "shell/program.h"

namespace zx {

// Registers every screen of the program in program.screens.
void RegisterAllScreens(Program& program);

}  // namespace zx
