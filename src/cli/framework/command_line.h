#pragma once

// The program's analyses as commands, for scripts, sweeps and spreadsheets:
//   zephrolantimax size MODEL LOAD --gos LIST
//   zephrolantimax blocking MODEL LOAD --circuits LIST
//   zephrolantimax table MODEL LOAD --gos G | table MODEL --gos LIST --circuits A:B
//   zephrolantimax delay LOAD --t LIST
//   zephrolantimax reverse MODEL --gos LIST --circuits LIST
//   zephrolantimax convert VALUE minutes|erlangs|ccs|seconds
//   zephrolantimax completion bash|zsh|fish
// with --format (output_forms.h) and --input FILE.csv. The answers
// come from the engine at any load, or with --classic from the screens' own
// walks and searches. The commands, their options and their help are the
// command table's (command_table.h).

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/framework/completion.h"
#include "console/output_sink.h"

namespace zx {

// Whether a first argument names a command.
bool IsCommandName(std::string_view word);

// The names of the commands, for a suggestion when a word names none.
std::vector<std::string> CommandNames();

// The commands, their options and their choices as the parser takes them,
// for the shell completions.
CompletedCommand CommandTree();

// The commands in brief, for the program's --help.
std::string CommandSummary();

// Runs the command of argv[1] (argv[0] is the program's name). Answers go to
// out, usage errors to err; in is standard input, for --input -. Returns the exit status: 0 when
// every case was answered, 1 when a case failed (its error is on its own row), 2 for a usage error
// (and 0 for --help). A failed write throws OutputError; out is left for the caller to close.
int RunCommandLine(int argc, const char* const* argv, OutputSink& out, std::ostream& err,
                   std::istream& in);

}  // namespace zx
