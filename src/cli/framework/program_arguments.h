#pragma once

// The program run with arguments: --help (-h), --version (-V), or a command and its
// arguments (command_line.h). Every write to the output is checked, its
// closing included. When the reader of a pipe has gone the program stops at
// once without a message: SIGPIPE ends it, or when SIGPIPE is ignored the
// status is 1. Any other failed write gives one message on the error stream
// and status 1; so does memory running out. Messages show the text they quote
// escaped.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/output_sink.h"

namespace zx {

// argv[0] is the program's name, argc > 1. usage: the program's own lines of
// --help, which the commands in brief follow; in: standard input (--input -).
// Returns the exit status.
int RunProgramArguments(int argc, const char* const* argv, std::string_view usage, OutputSink& out,
                        std::ostream& err, std::istream& in);

// The same with the arguments after the program's name.
int RunProgramArguments(const std::vector<std::string>& args, std::string_view usage,
                        OutputSink& out, std::ostream& err, std::istream& in);

}  // namespace zx
