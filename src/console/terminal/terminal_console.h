#pragma once

// The real console: the screen mirrored to the user's terminal through
// ncursesw, the keyboard, the bell, a sleeping pause and the printer chosen
// by the environment.

#include <memory>
#include <string>

#include "console/console.h"

namespace zx {

// Returns a console on the terminal, or null with a one-line reason when
// standard input or output is not a usable terminal.
std::unique_ptr<Console> OpenTerminalConsole(std::string& why_not);

}  // namespace zx
