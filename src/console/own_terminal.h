#pragma once

// The terminal the program runs on, recognised by what a file is rather than
// by its name: a printer setting of /dev/tty, /dev/stdout or the pty's own
// path writes into the screen the program draws, and must be refused.

#include <sys/stat.h>

namespace zx {

// Whether `file` is the program's own terminal: the same file as /dev/tty or
// as a terminal on descriptor 0, 1 or 2, or a character device of the same
// device number as one of them (another node for the same device). /dev/tty
// stands for the controlling terminal, whichever it is.
bool IsOwnTerminal(const struct stat& file);

}  // namespace zx
