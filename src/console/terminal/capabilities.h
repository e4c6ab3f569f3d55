#pragma once

// Strings from the description of the terminal curses has open (terminfo).
// Kept apart because the terminfo header defines a macro for the long name
// of every capability, names ordinary code uses too (cursor_visible, lines).

#include <string>

namespace zx::terminal {

// The capability's string, or null where the terminal has none.
const char* Capability(const char* name);

// The capability as the bytes to write, its padding spelled out; empty where
// the terminal has none.
std::string CapabilityBytes(const char* name);

}  // namespace zx::terminal
