#pragma once

// The command table: every command of the command line, written once. The
// parser (command_line.cpp) builds each verb's subcommand, its --help and the
// program's list of commands from it; nothing else lists verbs, models,
// options or their help.
//
// A verb answered case by case ("size", "reverse") has one Command per model
// ("size erlang-b", "size poisson"). A command names the params it takes (the
// options, and the columns of an input file), the results it gives and how it
// answers one case. The sweep (case_sweep.h) makes the cases from lists,
// ranges and input file rows, checks every value against its param's rule,
// and hands them to the command one at a time; the writers (result_writer.h)
// write the answers as text, csv or json as they come.
//
// To add a command answered case by case:
//   1. write its family's file, foo_commands.cpp: the params of its own
//      (parameter.h), its results, the answer of one case and
//      `const std::vector<Command>& FooCommands()` with its commands
//      (convert_command.cpp is a small example);
//   2. declare FooCommands() below and give its verb one entry in Verbs(), in
//      command_table.cpp: name, summary, description, footer and the families
//      of its commands. A new model of an existing verb needs only its family
//      listed in that verb's entry.
// A verb that does not answer case by case (one that draws a chart, say)
// implements VerbRunner in its own file and names its factory in its entry.

#include <cstddef>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parameter.h"
#include "cli/result_writer.h"

namespace CLI {  // NOLINT(readability-identifier-naming): CLI11's own
class App;
}  // namespace CLI

namespace zx {

// A result of a command, and the picture the column text form shows it in
// (empty for the results of a table, which the table text form places).
struct ResultColumn {
  std::string_view name;
  std::string_view picture;
};

struct Command {
  std::string_view verb;
  std::string_view model;  // empty for a verb with one model
  // Every number the command takes, in the order of the output columns.
  std::vector<const Param*> params;
  bool takesLoad = false;
  // The text form is the printed table of each case (table, delay).
  bool tableText = false;
  // The results, given the most t values of any case.
  std::vector<ResultColumn> (*results)(std::size_t thresholds) = nullptr;
  // Answers one case. The inputs have passed their rules and the load is one
  // load. Throws RuntimeFault when the calculation cannot be done.
  void (*answer)(const Case& c, ResultWriter& out) = nullptr;
};

// A verb that parses its own positionals and options and answers them itself.
class VerbRunner {
 public:
  VerbRunner() = default;
  VerbRunner(const VerbRunner&) = delete;
  VerbRunner& operator=(const VerbRunner&) = delete;
  virtual ~VerbRunner() = default;
  // Adds the verb's positionals and options to its subcommand.
  virtual void AddTo(CLI::App& sub) = 0;
  // Once parsed: writes the answers, returns the exit status (0, or 1 when an
  // answer failed). Throws UsageError for what cannot be answered at all, and
  // OutputError when a write fails.
  virtual int Run(OutputSink& out) = 0;
};

// A positional argument of a verb: its name, its type in the help, its help.
struct Positional {
  std::string_view name;
  std::string_view type;
  std::string_view help;
};

struct Verb {
  std::string_view name;
  // Its lines in the program's --help, each starting with two blanks.
  std::string_view summary;
  // The head and the foot of its own --help.
  std::string_view description;
  std::string footer;
  // The families its commands come from: each verb takes the commands of its
  // name from them, one per model.
  std::vector<const std::vector<Command>& (*)()> families;
  // The first positional names the model (when the commands have models).
  Positional model = {"model", "MODEL", "the traffic model"};
  // convert: a positional VALUE before the model, the number of the model's
  // one param; the model (its unit) may then come from the input file's
  // columns instead.
  Positional value = {};
  // A verb that runs itself; its families are then empty.
  std::unique_ptr<VerbRunner> (*runner)() = nullptr;
};

// Every verb, in the order of the program's --help.
std::span<const Verb> Verbs();

// The verb of a name, or null.
const Verb* FindVerb(std::string_view name);

// The commands of a verb, in the order of its families.
std::vector<const Command*> CommandsOf(const Verb& verb);

// The command of a verb and model (empty for a verb without models), or null.
const Command* FindCommand(const Verb& verb, std::string_view model);

// The param of the command of this name (an option or input column), or null.
const Param* FindParam(const Command& command, std::string_view name);

// The commands' families.
const std::vector<Command>& LostCallsCommands();  // size, table, reverse: erlang-b, poisson
const std::vector<Command>& ErlangCCommands();    // delay, reverse erlang-c
const std::vector<Command>& ConvertCommands();    // convert

// The verbs that run themselves.
std::unique_ptr<VerbRunner> MakePlotRunner();  // plot

// An entered value as the text forms show it: its plain form without the blanks.
std::string EnteredText(double value);

// The offered load in Erlangs as the echo shows it ("###.###").
inline constexpr std::string_view kLoadPicture = "###.###";
Field LoadField(double load);
// The answer of a reverse calculation as its screen shows it: the load as
// "###.###" and 36 times it in CCS as "#####.###".
inline constexpr std::string_view kLoadCcsPicture = "#####.###";
void ReverseRow(ResultWriter& out, double load);

}  // namespace zx
