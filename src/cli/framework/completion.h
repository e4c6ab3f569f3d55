#pragma once

// Shell completion for bash, zsh and fish, written from the command line's
// own parser (CommandTree in command_line.h), so that every command, model,
// option and format name the parser takes is offered, and nothing else: the
// commands and subcommands, the choices of a positional (the models, the
// units), the options of each command, the choices of an option (--format),
// file names after an option that takes a file (--input, -o).

#include <string>
#include <string_view>
#include <vector>

namespace zx {

struct CompletedOption {
  std::vector<std::string> names;  // as typed: "--input", "-o"
  std::string help;
  bool takesValue = false;
  bool file = false;                 // its value is a file name
  std::vector<std::string> choices;  // the values it takes, when it names them
};

struct CompletedCommand {
  std::string name;  // empty for the program itself
  std::string help;
  std::vector<std::string> choices;  // the positional words it takes, when it names them
  std::vector<CompletedOption> options;
  std::vector<CompletedCommand> subcommands;
};

// The shells there is a script for: bash, zsh and fish.
const std::vector<std::string>& CompletionShells();

// The script for shell (one of CompletionShells()) that completes the
// program's name, program, in that shell.
std::string CompletionScript(const CompletedCommand& program, std::string_view shell);

}  // namespace zx
