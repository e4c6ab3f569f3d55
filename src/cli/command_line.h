#pragma once

// The program's analyses as commands, for scripts, sweeps and spreadsheets:
//   zephrolantimax size erlang-b|poisson LOAD --gos LIST
//   zephrolantimax table erlang-b|poisson LOAD --gos G
//   zephrolantimax delay LOAD --t LIST
//   zephrolantimax reverse erlang-b|poisson --gos LIST --circuits LIST
//   zephrolantimax reverse erlang-c --t T --target LIST --circuits LIST
//   zephrolantimax convert VALUE minutes|erlangs|ccs|seconds
// with --format text|csv|json and --input FILE.csv. The answers are those of
// the screens, computed by the same walks and searches. The commands, their
// options and their help are the command table's (command_table.h).

#include <ostream>
#include <string>
#include <string_view>

#include "console/output_sink.h"

namespace zx {

// Whether a first argument names a command.
bool IsCommandName(std::string_view word);

// The commands in brief, for the program's --help.
std::string CommandSummary();

// Runs the command of argv[1] (argv[0] is the program's name). Answers go to
// out, usage errors to err. Returns the exit status: 0 when every case was
// answered, 1 when a case failed (its error is on its own row), 2 for a
// usage error (and 0 for --help). A failed write throws OutputError; out is
// left for the caller to close.
int RunCommandLine(int argc, const char* const* argv, OutputSink& out, std::ostream& err);

}  // namespace zx
