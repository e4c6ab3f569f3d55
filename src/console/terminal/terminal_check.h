#pragma once

// Whether the program can run full-screen here, checked before anything is
// written to the terminal, so that output sent to a file or a pipe stays
// free of escape bytes.

#include <string>

namespace zx::terminal {

// Empty when standard input and output are terminals of a known type that
// can move the cursor; otherwise a one-line reason.
std::string TerminalProblem(bool inputIsTerminal, bool outputIsTerminal, const char* term);

}  // namespace zx::terminal
