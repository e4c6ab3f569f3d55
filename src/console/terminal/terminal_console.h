#pragma once

// The real console: the screen mirrored to the user's terminal through
// ncursesw, the keyboard, the bell, a sleeping pause and the printer chosen
// by the environment.
//
// Once open, the terminal is given back in a usable state however the
// program ends: returning from main, exit(), the signals of the terminal
// guard (see terminal_guard.h), or the terminal going away, which ends the
// program with status 1 at the next key read or pause. Ctrl-Z gives the
// terminal back to the shell and fg draws the screen again; a resized
// terminal is drawn again, and one smaller than 80 x 25 shows a notice until
// it is large enough (keys typed meanwhile are dropped).

#include <memory>
#include <string>

#include "console/console.h"
#include "console/printer.h"

namespace zx {

// Returns a console on the terminal, or null with a one-line reason (and
// nothing written to standard output) when standard input or output is not
// a terminal, TERM is unset or names a terminal that is unknown or cannot
// move the cursor. The console prints on `printer`.
std::unique_ptr<Console> OpenTerminalConsole(std::unique_ptr<Printer> printer, std::string& whyNot);

}  // namespace zx
