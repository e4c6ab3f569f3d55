#include "cli/framework/command_line.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "cli/framework/call_options.h"
#include "cli/framework/case_sweep.h"
#include "cli/framework/command_table.h"
#include "cli/framework/load_options.h"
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
    sub.footer(verb.footer);
  }

  int Run(OutputSink& out, std::istream& in) override {
    const std::string verbName(verb.name);
    InputFile file;
    const bool fromFile = inputOption->count() > 0;
    if (fromFile) OpenInput(file, input, in, &out);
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
      columns = ReadFileColumns(*command, file.header, fromOptions, input);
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
    const std::unique_ptr<ResultWriter> writer =
        MakeResultWriter(format, command->text, OutputColumns(*command, sweep, columns.given), out);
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

}  // namespace

bool IsCommandName(std::string_view word) { return FindVerb(word) != nullptr; }

std::string CommandSummary() {
  std::string summary(kSummaryHead);
  for (const Verb& verb : Verbs()) summary += verb.summary;
  summary = Joined({summary, ModelLines(), kSummaryFoot, "--format "});
  const std::vector<std::string> formats = OutputFormatNames(Answers::kCases);
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) summary += '|';
    summary += formats[i];
  }
  summary += ";\n";
  return summary + std::string(kSummaryEnd);
}

int RunCommandLine(int argc, const char* const* argv, OutputSink& out, std::ostream& err,
                   std::istream& in) {
  const std::string verb = argc > 1 ? argv[1] : "";
  CLI::App app("Telephone-traffic engineering calculator", std::string(kProgram));
  app.require_subcommand(1);
  std::vector<std::unique_ptr<VerbRunner>> runners;
  std::vector<CLI::App*> subcommands;
  for (const Verb& entry : Verbs()) {
    runners.push_back(entry.runner != nullptr ? entry.runner()
                                              : std::make_unique<CaseVerbRunner>(entry));
    subcommands.push_back(
        app.add_subcommand(std::string(entry.name), std::string(entry.description)));
    runners.back()->AddTo(*subcommands.back());
  }
  if (const std::string empty = EmptyOption(argc, argv); !empty.empty()) {
    UsageMessage(err, verb,
                 Joined({empty.substr(0, empty.size() - 1), ": ", Quoted(empty),
                         " gives no value; write a value after the ="}));
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help
      std::ostringstream help;
      const int status = app.exit(e, help, err);
      out.Write(help.str());
      return status;
    }
    UsageMessage(err, verb, e.what());
    return 2;
  }
  std::size_t chosen = 0;
  while (subcommands[chosen] != app.get_subcommands().front()) ++chosen;
  try {
    return runners[chosen]->Run(out, in);
  } catch (const UsageError& e) {
    UsageMessage(err, verb, e.what());
    return 2;
  }
}

}  // namespace zx
