#include "cli/framework/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

#include "cli/framework/call_options.h"
#include "cli/framework/case_sweep.h"
#include "cli/framework/command_table.h"
#include "cli/framework/completion.h"
#include "cli/framework/help_format.h"
#include "cli/framework/load_options.h"
#include "cli/framework/suggestion.h"
#include "cli/io/csv_reader.h"
#include "cli/io/input_file.h"
#include "cli/io/output_forms.h"
#include "cli/models/engine_models.h"
#include "text/escaped_text.h"

namespace zx {

namespace {

constexpr std::string_view kProgram = "zephrolantimax";

constexpr std::string_view kSummaryHead =
    "Commands (the analyses for scripts and spreadsheets; COMMAND --help for each):\n";
constexpr std::string_view kSummaryFoot =
    "\nLOAD is --erlangs A, --ccs X, or --calls N --days D --busy-percent P with\n"
    "--holding-minutes M or --holding-seconds S.\n"
    "Every command but plot takes --input FILE.csv (- for standard input) and\n";
constexpr std::string_view kSummaryEnd =
    "size, table, delay and reverse take --classic for the screens' own arithmetic\n"
    "and limits; plot writes SVG or csv (-o FILE).\n";

// Answers every row of the file; false when one failed. A row that cannot be
// read is answered by its error, and ends the reading.
bool AnswerRows(const Command& command, InputFile& file, const FileColumns& columns,
                const CaseSweep& options, ResultWriter& writer) {
  bool allAnswered = true;
  CsvRow row;
  for (;;) {
    const RowRead read = ReadRow(file, row, writer);
    if (read != RowRead::kRow) return read == RowRead::kEnd && allAnswered;
    allAnswered =
        AnswerSweep(command, RowSweep(command, columns, row, options), writer) && allAnswered;
  }
}

// A verb whose commands answer case by case: the model as its first
// positional (or a value and its unit), an option for every param any of its
// commands takes, --format and --input.
class CaseVerbRunner : public VerbRunner {
 public:
  explicit CaseVerbRunner(const Verb& entry) : verb(entry), commands(CommandsOf(entry)) {
    for (const Command* command : commands) {
      if (!command->model.empty() &&
          std::find(models.begin(), models.end(), command->model) == models.end()) {
        models.emplace_back(command->model);
      }
      // Each command's params keep their order among the options; a value
      // verb's one param is its value.
      if (!verb.value.name.empty()) continue;
      for (std::size_t i = 0; i < command->params.size(); ++i) {
        const Param* param = command->params[i];
        if (OptionNamed(param->name) != nullptr) continue;
        auto at = options.end();
        for (std::size_t k = i + 1; k < command->params.size() && at == options.end(); ++k) {
          at = std::find_if(options.begin(), options.end(), [&](const Option& o) {
            return o.param->name == command->params[k]->name;
          });
        }
        options.insert(at, Option{param, {}, nullptr});
      }
    }
  }

  void AddTo(CLI::App& sub) override {
    if (!verb.value.name.empty()) {
      valueOption =
          sub.add_option(std::string(verb.value.name), value, std::string(verb.value.help))
              ->type_name(std::string(verb.value.type));
    }
    if (!models.empty()) {
      modelOption =
          sub.add_option(std::string(verb.model.name), model, std::string(verb.model.help))
              ->check(CLI::IsMember(models))
              ->type_name(std::string(verb.model.type));
      // A value's unit may come from the input file.
      if (verb.value.name.empty()) modelOption->required();
    }
    for (Option& option : options) {
      option.given =
          sub.add_option(OptionName(*option.param), option.text, OptionHelp(*option.param))
              ->type_name("LIST");
    }
    auto any = [&](bool Command::*flag) {
      return std::any_of(commands.begin(), commands.end(),
                         [&](const Command* command) { return command->*flag; });
    };
    if (any(&Command::fractional)) {
      sub.add_flag("--fractional", fractional,
                   "the real number of circuits at which the probability equals the target");
    }
    if (any(&Command::calls)) call.AddTo(sub, false);
    if (any(&Command::classic)) {
      sub.add_flag("--classic", classic, "the screens' own arithmetic, limits and pictures");
    }
    sub.add_option("--format", format, OutputFormatHelp(Answers::kCases))
        ->check(CLI::IsMember(OutputFormatNames(Answers::kCases)))
        ->type_name("FORMAT");
    inputOption =
        sub.add_option("--input", input, "a csv file, one case per row (- for standard input)")
            ->type_name("FILE");
    AddDelimiterOption(sub, delimiter);
    sub.footer(verb.footer);
  }

  int Run(OutputSink& out, std::istream& in) override {
    const std::string verbName(verb.name);
    InputFile file;
    const bool fromFile = inputOption->count() > 0;
    if (fromFile) OpenInput(file, input, in, DelimiterNamed(delimiter), &out);
    const bool valueGiven = valueOption != nullptr && valueOption->count() > 0;
    std::string chosen = model;
    if (!verb.value.name.empty()) {
      // The model of a value is its unit: given after it, or a column of the file.
      const std::string valueName(verb.value.name);
      const std::string modelName(verb.model.name);
      if (fromFile) {
        if (valueGiven) {
          throw UsageError(valueName + ": give it on the command line or in --input, not both");
        }
        chosen = ModelOfFile(file);
      } else {
        if (!valueGiven) throw UsageError(valueName + " is required");
        if (modelOption->count() == 0) throw UsageError(modelName + " is required");
      }
    }
    const Command* command = &FindCommand(verb, chosen, classic, LoadGiven(file));
    const std::string named = Joined({verbName, chosen.empty() ? "" : " ", chosen});
    if (fractional && !command->fractional) {
      throw UsageError(command->classic
                           ? "--fractional: the screens answer whole circuits only"
                           : "--fractional: " + named + " answers whole circuits only");
    }

    if (call.Given() && !command->calls) {
      // The printed table of a model whose circuit table takes it.
      const bool withLoad = std::any_of(commands.begin(), commands.end(), [&](const Command* c) {
        return c->model == command->model && c->classic == command->classic && c->calls;
      });
      throw UsageError(
          Joined({"--codec: ", named, classic ? " --classic" : "",
                  withLoad ? " takes --codec with a load only" : " takes no --codec"}));
    }

    CaseSweep sweep;
    auto take = [&](const std::string& name, const std::string& text, const Param* param) {
      if (param == nullptr) {
        throw UsageError(
            Joined({name, ": ", named, classic ? " --classic" : "", " takes no ", name}));
      }
      CheckOptionLength(name, text);
      const std::string problem = AddGiven(sweep, *command, *param, text, false);
      if (!problem.empty()) throw UsageError(name + ": " + problem);
    };
    for (const Option& option : options) {
      if (option.given->count() == 0) continue;
      take(OptionName(*option.param), option.text, FindParam(*command, option.param->name));
    }
    if (valueGiven) take(std::string(verb.value.name), value, command->params.front());

    const ParamSet fromOptions = GivenParams(*command, sweep);
    FileColumns columns;
    if (fromFile) {
      columns = ReadFileColumns(*command, file, fromOptions);
    } else {
      const std::string problem = CaseProblem(*command, fromOptions, true);
      if (!problem.empty()) throw UsageError(problem);
    }
    sweep.fractional = fractional;
    if (command->calls) {
      ParamSet given = fromOptions;
      for (const Param* param : command->params) {
        if (columns.given.Has(*param)) given.Add(*param);
      }
      call.Check(given);
      if (call.Given()) {
        settings = call.Settings();
        sweep.call = &settings;
      }
    }
    // The carried columns come first, as the file has them.
    std::vector<Column> outputColumns = columns.carried.OutputColumns();
    for (Column& column : OutputColumns(*command, sweep, columns.given)) {
      outputColumns.push_back(std::move(column));
    }
    const std::unique_ptr<ResultWriter> writer =
        MakeResultWriter(format, command->text, outputColumns, out);
    const bool allAnswered = fromFile ? AnswerRows(*command, file, columns, sweep, *writer)
                                      : AnswerSweep(*command, sweep, *writer);
    writer->Finish();
    return allAnswered ? 0 : 1;
  }

 private:
  struct Option {
    const Param* param = nullptr;  // of the first command that takes it
    std::string text;
    CLI::Option* given = nullptr;
  };

  const Option* OptionNamed(std::string_view name) const {
    for (const Option& option : options) {
      if (option.param->name == name) return &option;
    }
    return nullptr;
  }

  // Whether the options or the input file's columns give a load: a table
  // with a load is the circuit table, one without the printed Erlang table.
  bool LoadGiven(const InputFile& file) const {
    for (const Param* load : LoadParams()) {
      const Option* option = OptionNamed(load->name);
      if (option != nullptr && option->given->count() > 0) return true;
      for (const std::string& column : file.header) {
        if (SameName(column, load->name)) return true;
      }
    }
    return false;
  }

  // The param's help and range; when only some of the verb's models take it,
  // led by their names ("erlang-c: ").
  std::string OptionHelp(const Param& param) const {
    std::vector<std::string_view> takers;
    bool all = true;
    for (const std::string& name : models) {
      bool takes = false;
      for (const Command* command : commands) {
        if (command->model == name && FindParam(*command, param.name) != nullptr) takes = true;
      }
      if (takes) {
        takers.emplace_back(name);
      } else {
        all = false;
      }
    }
    std::string help;
    for (std::size_t i = 0; !all && i < takers.size(); ++i) {
      help += Joined({takers[i], i + 1 == takers.size() ? ": " : ", "});
    }
    help += param.help;
    if (!param.rule->range.empty()) help += " " + std::string(param.rule->range);
    return help;
  }

  // The model of a value given in an input file: its one column named like a model.
  std::string ModelOfFile(const InputFile& file) const {
    std::string found;
    for (const std::string& name : file.header) {
      if (std::none_of(models.begin(), models.end(),
                       [&](const std::string& m) { return SameName(m, name); })) {
        continue;
      }
      if (!found.empty()) {
        throw UsageError(Joined(
            {file.where, ": give one ", verb.model.name, " column, not ", found, " and ", name}));
      }
      found = name;
    }
    for (const std::string& m : models) {
      if (SameName(m, found)) found = m;
    }
    if (found.empty()) {
      std::string names;
      for (std::size_t i = 0; i < models.size(); ++i) {
        names += (i == 0 ? "" : i + 1 == models.size() ? " or " : ", ") + models[i];
      }
      throw UsageError(Joined({file.where, ": a column ", names, " is needed"}));
    }
    return found;
  }

  const Verb& verb;
  std::vector<const Command*> commands;
  std::vector<std::string> models;
  std::vector<Option> options;
  std::string model;
  CLI::Option* modelOption = nullptr;
  std::string value;
  CLI::Option* valueOption = nullptr;
  std::string format = "text";
  std::string input;
  std::string delimiter;
  CLI::Option* inputOption = nullptr;
  bool classic = false;
  bool fractional = false;
  CallOptions call;
  bandwidth::CallSettings settings;
};

// The message may quote what was given: it is shown escaped.
void UsageMessage(std::ostream& err, std::string_view verb, std::string_view message) {
  err << kProgram << ' ' << verb << ": " << EscapedText(message) << "\nRun '" << kProgram << ' '
      << verb << " --help' for its options.\n";
}

// An option written --name= with nothing after it gives no value (the parser
// would take the next argument as its value): the option as given, or empty.
std::string EmptyOption(int argc, const char* const* argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.size() > 3 && arg.rfind("--", 0) == 0 && arg.find('=') == arg.size() - 1) {
      return std::string(arg);
    }
  }
  return {};
}

constexpr std::string_view kCompletion = "completion";

// The parser of every command: a subcommand per verb of the table, built by
// its runner, and the completion scripts.
struct Parser {
  Parser() {
    app.formatter(std::make_shared<HelpFormatter>());
    app.require_subcommand(1);
    for (const Verb& entry : Verbs()) {
      runners.push_back(entry.runner != nullptr ? entry.runner()
                                                : std::make_unique<CaseVerbRunner>(entry));
      subcommands.push_back(
          app.add_subcommand(std::string(entry.name), std::string(entry.description)));
      runners.back()->AddTo(*subcommands.back());
    }
    completion = app.add_subcommand(std::string(kCompletion),
                                    "The program's shell completion script: the commands, their "
                                    "options and choices.\nIn bash: source <(zephrolantimax "
                                    "completion bash)");
    completion->add_option("shell", shell, "the shell")
        ->required()
        ->check(CLI::IsMember(CompletionShells()))
        ->type_name("SHELL");
  }

  CLI::App app{"Telephone-traffic engineering calculator", std::string(kProgram)};
  std::vector<std::unique_ptr<VerbRunner>> runners;
  std::vector<CLI::App*> subcommands;
  CLI::App* completion = nullptr;
  std::string shell;
};

// The choices between the braces of a CLI11 set, "a,b,c": CLI11 writes them
// joined by commas, without blanks.
std::vector<std::string> SplitChoices(std::string_view set) {
  std::vector<std::string> choices;
  while (!set.empty()) {
    const std::size_t comma = set.find(',');
    choices.emplace_back(set.substr(0, comma));
    if (comma == std::string_view::npos) break;
    set.remove_prefix(comma + 1);
  }
  return choices;
}

// The choices of an option or positional, when a validator names them: the
// set that CLI11 shows in braces after its type ("MODEL:{erlang-b,poisson}").
std::vector<std::string> ChoicesOf(const CLI::Option& option) {
  const std::string type = option.get_type_name();
  const std::size_t open = type.find(":{");
  const std::size_t close = type.find('}', open);
  if (open == std::string::npos || close == std::string::npos) return {};
  return SplitChoices(std::string_view(type).substr(open + 2, close - open - 2));
}

CompletedCommand Completed(const CLI::App& app) {
  CompletedCommand command{app.get_name(), app.get_description(), {}, {}, {}};
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_positional()) {
      const std::vector<std::string> choices = ChoicesOf(*option);
      command.choices.insert(command.choices.end(), choices.begin(), choices.end());
      continue;
    }
    CompletedOption completed;
    for (const std::string& name : option->get_snames()) completed.names.push_back("-" + name);
    for (const std::string& name : option->get_lnames()) completed.names.push_back("--" + name);
    completed.help = option->get_description();
    completed.takesValue = option->get_expected_max() > 0;
    completed.file = option->get_type_name().starts_with("FILE");
    completed.choices = ChoicesOf(*option);
    command.options.push_back(std::move(completed));
  }
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    command.subcommands.push_back(Completed(*sub));
  }
  return command;
}

// The subcommand that was being parsed when an argument was refused: the
// last one of the chain of parsed subcommands.
const CLI::App& DeepestParsed(const CLI::App& app) {
  const CLI::App* at = &app;
  for (;;) {
    const std::vector<const CLI::App*> parsed =
        at->get_subcommands([](const CLI::App* sub) { return sub->parsed(); });
    if (parsed.empty()) return *at;
    at = parsed.front();
  }
}

// "unknown option '--erlang'; did you mean '--erlangs'?" for the first
// argument that looks like an option and that the command does not take;
// empty when the arguments not taken are no options.
std::string UnknownOption(const CLI::App& command) {
  for (const std::string& arg : command.remaining()) {
    if (arg.size() < 2 || arg[0] != '-' || (arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.') {
      continue;
    }
    const std::string given = arg.substr(0, arg.find('='));
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
      for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
      for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    }
    const std::string nearest = NearestName(given, names, SuggestionReach(given));
    std::string message = "unknown option " + Quoted(given);
    if (!nearest.empty()) message += "; did you mean " + Quoted(nearest) + "?";
    return message;
  }
  return {};
}

// A value a validator refused, "--format: jsn not in {text,csv,json}", with
// the choice it most likely meant; other messages as they are.
std::string WithMeantChoice(const std::string& message) {
  const std::size_t colon = message.find(": ");
  const std::size_t notIn = message.find(" not in {", colon);
  if (colon == std::string::npos || notIn == std::string::npos || message.back() != '}') {
    return message;
  }
  const std::string given = message.substr(colon + 2, notIn - colon - 2);
  std::string_view set = std::string_view(message).substr(notIn + 9);
  set.remove_suffix(1);
  const std::vector<std::string> choices = SplitChoices(set);
  const std::string nearest = NearestName(given, choices, SuggestionReach(given));
  return nearest.empty() ? message : message + "; did you mean " + Quoted(nearest) + "?";
}

}  // namespace

bool IsCommandName(std::string_view word) {
  return FindVerb(word) != nullptr || word == kCompletion;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const Verb& verb : Verbs()) names.emplace_back(verb.name);
  names.emplace_back(kCompletion);
  return names;
}

std::string CommandSummary() {
  std::string summary(kSummaryHead);
  for (const Verb& verb : Verbs()) summary += verb.summary;
  std::string shells;
  for (const std::string& shell : CompletionShells()) shells += (shells.empty() ? "" : "|") + shell;
  std::string usage = Joined({"  ", kCompletion, " ", shells});
  // In the column of the verbs' summaries.
  constexpr std::size_t kSummaryColumn = 45;
  usage.resize(std::max(kSummaryColumn, usage.size() + 2), ' ');
  summary += usage + "the shell completion script\n";
  summary = Joined({summary, ModelLines(), kSummaryFoot, "--format "});
  const std::vector<std::string> formats = OutputFormatNames(Answers::kCases);
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) summary += '|';
    summary += formats[i];
  }
  summary += ";\n";
  return summary + std::string(kSummaryEnd);
}

CompletedCommand CommandTree() {
  const Parser parser;
  CompletedCommand program = Completed(parser.app);
  // The program's own options, which RunProgramArguments takes.
  program.options = {
      {{"-h", "--help"}, "the program's help and its commands", false, false, {}},
      {{"-V", "--version"}, "the program's version", false, false, {}},
  };
  return program;
}

int RunCommandLine(int argc, const char* const* argv, OutputSink& out, std::ostream& err,
                   std::istream& in) {
  const std::string verb = argc > 1 ? argv[1] : "";
  if (const std::string empty = EmptyOption(argc, argv); !empty.empty()) {
    UsageMessage(err, verb,
                 Joined({empty.substr(0, empty.size() - 1), ": ", Quoted(empty),
                         " gives no value; write a value after the ="}));
    return 2;
  }
  Parser parser;
  CLI::App& app = parser.app;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help
      std::ostringstream help;
      const int status = app.exit(e, help, err);
      out.Write(help.str());
      return status;
    }
    // A refused choice (a model the verb does not take) says more than the
    // options that model's own verb would have taken.
    const std::string refused = e.what();
    const std::string unknown = refused.find(" not in {") != std::string::npos
                                    ? std::string()
                                    : UnknownOption(DeepestParsed(app));
    UsageMessage(err, verb, unknown.empty() ? WithMeantChoice(refused) : unknown);
    return 2;
  }
  if (parser.completion->parsed()) {
    out.Write(CompletionScript(CommandTree(), parser.shell));
    return 0;
  }
  std::size_t chosen = 0;
  while (parser.subcommands[chosen] != app.get_subcommands().front()) ++chosen;
  try {
    parser.runners[chosen]->SetNotes(err);
    return parser.runners[chosen]->Run(out, in);
  } catch (const UsageError& e) {
    UsageMessage(err, verb, e.what());
    return 2;
  }
}

}  // namespace zx
