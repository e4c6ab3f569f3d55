#pragma once

// What the description of the terminal (terminfo) says: the strings of its
// capabilities, and whether the program can run full-screen on it. Kept
// apart because the terminfo header defines a macro for the long name of
// every capability, names ordinary code uses too (cursor_visible, lines).

#include <string>

namespace zx::terminal {

// The capability's string, or null where the terminal has none.
const char* Capability(const char* name);

// The capability as the bytes to write, its padding spelled out; empty where
// the terminal has none.
std::string CapabilityBytes(const char* name);

// Empty when standard input and output are terminals of a known type that
// can move the cursor; otherwise a one-line reason. Checked before anything
// is written to the terminal, so that output sent to a file or a pipe stays
// free of escape bytes.
std::string TerminalProblem(bool inputIsTerminal, bool outputIsTerminal, const char* term);

}  // namespace zx::terminal
