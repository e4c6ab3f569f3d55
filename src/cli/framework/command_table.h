#pragma once

// The command table: every command of the command line, written once. The
// parser (command_line.cpp) builds each verb's subcommand, its --help and the
// program's list of commands from it; nothing else lists verbs, models,
// options or their help.
//
// A verb answered case by case ("size", "reverse") has one Command per model
// ("size erlang-b", "size poisson"), and per arithmetic: the engine's by
// default, the screens' with --classic. A command names the params it takes
// (the options, and the columns of an input file), the results it gives and
// how it answers one case. The sweep (case_sweep.h) makes the cases from
// lists, ranges and input file rows, checks every value against its param's
// rule, and hands them to the command one at a time; the writers
// (result_writer.h) write the answers as text, csv or json as they come.
//
// To add a command answered case by case ("queue"):
//   1. write its family's file, queue_commands.cpp: the params of its own
//      (see parameter.h), its results, the answer of one case and
//      `const std::vector<Command>& QueueCommands()` with its commands
//      (convert_command.cpp is a small example, engine_commands.cpp one
//      over the engine's models);
//   2. declare QueueCommands() below and give its verb one entry in the
//      table of command_table.cpp: name, summary, description, footer and
//      the families of its commands.
// A new model of the engine is one row of its table (engine/model_table.h):
// size, blocking, reverse, table and plot and their help take it from there,
// and a test holds the man page's list of models to the rows. A verb that does not answer case by
// case ("plot", which writes one picture; "staff", with its own inputs and a day's total line)
// implements VerbRunner in its own file and names its factory in its entry's runner; the engine's
// models as the commands take them are in engine_models.h for it too.

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/framework/parameter.h"
#include "cli/io/result_writer.h"

namespace CLI {  // NOLINT(readability-identifier-naming): CLI11's own
class App;
}  // namespace CLI

namespace zx {

// A command line the program cannot take: an unknown option, a missing or
// doubled load, a value the entry fields would refuse. The message names the
// option; the command writes it on the error stream and exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of one option may be at most this long; the cases it gives are
// not limited. Throws UsageError naming the option for a longer text.
inline constexpr std::size_t kLongestOption = std::size_t{64} * 1024;
void CheckOptionLength(const std::string& name, const std::string& text);

// A result of a command, and the width of its cells in the column text form
// (the size of the screens' picture of it, or of the six digits of an engine
// result).
struct ResultColumn {
  std::string_view name;
  std::size_t width = 0;
  // A result of an optional param: a column only when that param is given.
  const Param* onlyWith = nullptr;
  // A result of a call's bandwidth: a column only with --codec.
  bool withCall = false;
};

// The width of an engine result shown in six digits ("1.23457e-12").
inline constexpr std::size_t kReadableWidth = 11;

struct Command {
  std::string_view verb = {};
  std::string_view model = {};  // empty for a verb with one model
  // Every number the command takes, in the order of the output columns and of
  // the sweep (the last turns fastest).
  std::vector<const Param*> params = {};
  std::vector<ResultColumn> results = {};
  // Answers one case. The inputs have passed their rules and the load is one
  // load. Throws std::invalid_argument or RuntimeFault, with a message for
  // the user, when the case cannot be answered.
  std::function<void(const CaseValues& c, ResultWriter& out)> answer = nullptr;
  bool takesLoad = false;
  TextForm text = TextForm::kColumns;
  // The screens' arithmetic and limits: chosen by --classic.
  bool classic = false;
  // Takes --fractional: a real server count as the answer.
  bool fractional = false;
  // Takes --codec and the other options of a call (call_options.h): its
  // circuits are trunk channels, and the answers add what their calls take
  // on the network.
  bool calls = false;
  // Params that may be left out; check says what else the params given must
  // be ("give --gos or --circuits"), or the empty text. Names as in CaseProblem.
  std::vector<const Param*> optional = {};
  std::string (*check)(const ParamSet& given, bool dashes) = nullptr;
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
  // Once parsed: writes the answers to out, reading standard input from in
  // where asked to; returns the exit status (0, or 1 when an answer failed).
  // Throws UsageError for what cannot be answered at all, and OutputError
  // when a write fails.
  virtual int Run(OutputSink& out, std::istream& in) = 0;
  // Where a verb writes its notes on an answer (a value taken as the user
  // may not have meant it), before Run; standard error.
  virtual void SetNotes(std::ostream& /*notes*/) {}
};

// A positional argument of a verb: its name, its type in the help, its help.
struct Positional {
  std::string_view name = {};
  std::string_view type = {};
  std::string_view help = {};
};

struct Verb {
  std::string_view name = {};
  // Its lines in the program's --help, each starting with two blanks.
  std::string_view summary = {};
  // The head and the foot of its own --help.
  std::string_view description = {};
  std::string footer = {};
  // The families its commands come from: each verb takes the commands of its
  // name from them, one per model.
  std::vector<const std::vector<Command>& (*)()> families = {};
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

// The command of a verb and model (empty for a verb without models), the
// screens' one when classic; of the two forms of a table, the one with a load
// when withLoad. Throws UsageError when the verb has the model only in the
// other arithmetic.
const Command& FindCommand(const Verb& verb, std::string_view model, bool classic, bool withLoad);

// The param of the command of this name (an option or input column), or null.
const Param* FindParam(const Command& command, std::string_view name);

// The commands' families.
const std::vector<Command>& EngineCommands();       // size, reverse, blocking on the engine
const std::vector<Command>& EngineTableCommands();  // table and delay on the engine
const std::vector<Command>& ClassicCommands();      // --classic: the screens' walks and searches
const std::vector<Command>& ConvertCommands();      // convert

// What the printed Erlang table (a table without a load) needs beside the
// grades of service: the circuit counts down its side.
std::string PrintedTableCheck(const ParamSet& given, bool dashes);

// The verbs that run themselves.
std::unique_ptr<VerbRunner> MakeStaffRunner();      // staff
std::unique_ptr<VerbRunner> MakePlotRunner();       // plot
std::unique_ptr<VerbRunner> MakeBandwidthRunner();  // bandwidth

// An entered value as the text forms show it: its shortest text.
std::string EnteredText(double value);

// A result of the engine: six digits in the text form, the shortest
// round-trip text in csv and json.
Field EngineField(std::string_view name, double value);

}  // namespace zx
