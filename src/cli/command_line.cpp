/*
 * Parses the command line with CLI11 and hands the chosen verb's arguments to AnswerGiven. Verbs()
 * describes the subcommands, AddVerb builds each one onto its own Given, and after the parse
 * Parsed copies what was really entered into a GivenArguments. The parser writes through
 * references into the Given objects, so they must stay in place from AddVerb until Parsed has read
 * them. Parse errors and UsageError both end in UsageMessage and status 2.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <sstream>

#include "cli/escaped_text.h"
#include "cli/given_arguments.h"
#include "cli/usage_error.h"

namespace zx {

namespace {

constexpr std::string_view kProgram = "zephrolantimax";

// This text is written apart from Verbs(), so a verb or model changed there has to be changed here
// too.
constexpr std::string_view kSummary =
    "Commands (the analyses for scripts and spreadsheets; COMMAND --help for each):\n"
    "  size erlang-b|poisson LOAD --gos LIST      circuits needed, carried load, blocking\n"
    "  table erlang-b|poisson LOAD --gos G        the circuit table\n"
    "  delay LOAD --t LIST                        the Erlang C delay table\n"
    "  reverse erlang-b|poisson --gos LIST --circuits LIST\n"
    "  reverse erlang-c --t T --target LIST --circuits LIST\n"
    "                                             the largest load the circuits carry\n"
    "  convert VALUE minutes|erlangs|ccs|seconds  the value in the other three units\n"
    "LOAD is --erlangs A, --ccs X, or --calls N --days D --busy-percent P with\n"
    "--holding-minutes M or --holding-seconds S. Every command takes\n"
    "--format text|csv|json and --input FILE.csv.\n";

constexpr std::string_view kNumbersFooter =
    "A number may be a list (0.01,0.02,0.05) or a range start:stop:step stepped in\n"
    "exact decimal steps (0.1:0.5:0.1 is five numbers); several lists give every\n"
    "combination. --input FILE.csv takes one case per row, its columns named like the\n"
    "options (erlangs, busy-percent, gos, ...); options given as well apply to every\n"
    "row. The csv output of size and reverse reads back as its cases; that of table\n"
    "and delay does not (each of its rows would be a case of its own).\n"
    "Exit status: 0 all answered, 1 a case failed (its error is on its row) or the\n"
    "output could not be written, 2 a usage error.";

// Starts with two newlines because AddVerb appends it directly to kNumbersFooter, which ends
// without one.
constexpr std::string_view kLoadFooter =
    "\n\nThe load is --erlangs A, --ccs X, or --calls N --days D --busy-percent P with\n"
    "--holding-minutes M or --holding-seconds S, each tested as on the entry screens.";

// An empty models list means that AddVerb adds no model argument, and an empty params list means
// no number options and no numbers footer.
struct Verb {
  std::string_view name;
  std::string_view description;
  std::vector<std::string> models;  // the choices of the first argument; none for delay
  std::vector<Param> params;        // the options
};

const std::vector<Param>& LoadParams() {
  static const std::vector<Param> params = {Param::kErlangs,       Param::kCcs,
                                            Param::kCalls,         Param::kDays,
                                            Param::kBusyPercent,   Param::kHoldingMinutes,
                                            Param::kHoldingSeconds};
  return params;
}

// Works on a copy, so the shared load list stays at its seven params; one more gives the eight of
// size, table and delay.
std::vector<Param> LoadAnd(std::initializer_list<Param> more) {
  std::vector<Param> params = LoadParams();
  params.insert(params.end(), more);
  return params;
}

// The order matters beyond the help: RunCommandLine pairs each verb with the Given of the same
// index. Options are listed per verb, not per model, so for reverse the parser accepts --gos, --t
// and --target whichever model is named.
const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> verbs = {
      {"size",
       "Circuits needed for a load at a grade of service, with the load they carry\n"
       "and the blocking they give: the forward result of the screens.",
       {"erlang-b", "poisson"},
       LoadAnd({Param::kGos})},
      {"table",
       "The circuit table down to a grade of service used as a limit, as the table\n"
       "report prints it.",
       {"erlang-b", "poisson"},
       LoadAnd({Param::kGos})},
      {"delay",
       "The Erlang C delay table for up to seven rising t values (multiples of the\n"
       "mean holding time), as its report prints it.",
       {},
       LoadAnd({Param::kT})},
      {"reverse",
       "The largest load a number of circuits carries at a grade of service\n"
       "(erlang-b, poisson: --gos) or with P(delay > t) not above a target\n"
       "(erlang-c: --t, --target), as the reverse calculation screens find it.",
       {"erlang-b", "poisson", "erlang-c"},
       {Param::kGos, Param::kT, Param::kTarget, Param::kCircuits}},
      {"convert",
       "A quantity of traffic in minutes, Erlangs, CCS or seconds in the three\n"
       "other units, as the conversion screens show it.",
       {},
       {}},
  };
  return verbs;
}

// The views returned are of string literals, so they stay valid for the whole run. The verb is
// needed because reverse has to say which model an option belongs to, and because t has another
// range there than in delay.
std::string_view OptionHelp(Param p, std::string_view verb) {
  switch (p) {
    case Param::kErlangs:
      return "the traffic load in Erlangs (> 0)";
    case Param::kCcs:
      return "the traffic load in CCS (> 0)";
    case Param::kCalls:
      return "the total number of calls per period (> 0)";
    case Param::kDays:
      return "the number of days in the period (> 0)";
    case Param::kBusyPercent:
      return "the percentage of calls in the busy hour (> 0, <= 100)";
    case Param::kHoldingMinutes:
      return "the average call holding time in minutes (> 0)";
    case Param::kHoldingSeconds:
      return "the average call holding time in seconds (> 0)";
    case Param::kGos:
      if (verb == "reverse") return "erlang-b, poisson: the grade of service (> 0, < 1)";
      return "the grade of service (> 0, < 1)";
    case Param::kT:
      if (verb == "delay") return "up to 7 rising t values, in mean holding times (> 0, < 10)";
      return "erlang-c: the multiple t of the mean holding time (>= 0, < 10)";
    case Param::kTarget:
      return "erlang-c: the target probability of a delay longer than t (> 0, < 1)";
    case Param::kCircuits:
      return "the number of circuits (a whole number, >= 1)";
    // A param without a case of its own gets an empty help text.
    default:
      break;
  }
  return "";
}

// What the parser filled in.
struct Given {
  std::string model;
  std::array<std::string, kParamCount> numbers{};
  // Indexed by the value of Param, like numbers. An entry stays null when the verb does not take
  // that param, which Parsed tests before using it.
  std::array<CLI::Option*, kParamCount> options{};
  std::string value;  // convert
  std::string unit;
  CLI::Option* value_option = nullptr;
  CLI::Option* unit_option = nullptr;
  // The parser leaves this untouched when --format is absent, so text is the default.
  std::string format = "text";
  std::string input;
  CLI::Option* input_option = nullptr;
};

// Adds a verb's subcommand to the app.
void AddVerb(CLI::App& app, const Verb& verb, Given& given) {
  CLI::App* sub = app.add_subcommand(std::string(verb.name), std::string(verb.description));
  // The model is required and checked against the verb's own list, so a missing or unknown one is
  // already a parse error.
  if (!verb.models.empty()) {
    sub->add_option("model", given.model, "the traffic model")
        ->required()
        ->check(CLI::IsMember(verb.models))
        ->type_name("MODEL");
  }
  // Positionals are filled in the order they are added, so value must come before unit. Neither is
  // required here, since an input file can supply the numbers in a column named by the unit.
  if (verb.name == "convert") {
    given.value_option =
        sub->add_option("value", given.value, "the quantity (> 0, up to the unit's limit)")
            ->type_name("LIST");
    given.unit_option = sub->add_option("unit", given.unit, "its unit")
                            ->check(CLI::IsMember({"minutes", "erlangs", "ccs", "seconds"}))
                            ->type_name("UNIT");
  }
  for (const Param p : verb.params) {
    // The entered text is kept whole as a string, so a list or range such as 0.1:0.5:0.1 passes
    // through the parser unsplit.
    const auto i = static_cast<std::size_t>(p);
    given.options[i] = sub->add_option("--" + std::string(ParamName(p)), given.numbers[i],
                                       std::string(OptionHelp(p, verb.name)))
                           ->type_name("LIST");
  }
  sub->add_option("--format", given.format, "text (the screens' pictures), csv or json")
      ->check(CLI::IsMember({"text", "csv", "json"}))
      ->type_name("FORMAT");
  given.input_option =
      sub->add_option("--input", given.input, "a csv file, one case per row")->type_name("FILE");
  std::string footer(verb.params.empty() ? "" : kNumbersFooter);
  // The count stands for "takes a load": size, table and delay have 7 + 1 = 8 params, while
  // reverse has exactly 4 and no load. A fifth param for reverse would give it the load footer as
  // well.
  if (verb.params.size() > 4) footer += kLoadFooter;
  if (verb.name == "convert") {
    footer =
        "Limits: 99999.99 minutes, 999.99 Erlangs, 99999.99 CCS, 99999999.99 seconds.\n"
        "VALUE may be a list or a range start:stop:step; --input FILE.csv takes a column\n"
        "named by the unit. Exit status: 0 all answered, 1 a row of the input file was\n"
        "refused (its error is on its row) or the output could not be written, 2 a usage\n"
        "error.";
  }
  sub->footer(footer);
}

// Any other name gives text; the check on --format lets only the three known names get this far.
OutputFormat FormatNamed(std::string_view name) {
  if (name == "csv") return OutputFormat::kCsv;
  if (name == "json") return OutputFormat::kJson;
  return OutputFormat::kText;
}

// What the options of the chosen verb hold.
GivenArguments Parsed(const std::string& verb, const Given& given) {
  GivenArguments parsed;
  parsed.verb = verb;
  parsed.model = given.model;
  for (std::size_t i = 0; i < kParamCount; ++i) {
    // The null test must come first, for params the verb does not take. The count tells an option
    // that was entered from one that was not, which the string alone could not do if it were
    // empty.
    if (given.options[i] != nullptr && given.options[i]->count() > 0) {
      parsed.numbers[i] = given.numbers[i];
    }
  }
  if (given.value_option != nullptr && given.value_option->count() > 0) parsed.value = given.value;
  if (given.unit_option != nullptr && given.unit_option->count() > 0) parsed.unit = given.unit;
  parsed.format = FormatNamed(given.format);
  // No null test is needed, because AddVerb sets input_option for every verb; Parsed must
  // therefore get a Given that went through AddVerb.
  if (given.input_option->count() > 0) parsed.input = given.input;
  return parsed;
}

// The message may quote what was given: it is shown escaped.
void UsageMessage(std::ostream& err, std::string_view verb, std::string_view message) {
  err << kProgram << ' ' << verb << ": " << EscapedText(message) << "\nRun '" << kProgram << ' '
      << verb << " --help' for its options.\n";
}

}  // namespace

// The match is exact, including case, so a shortened or capitalised verb is not a command name.
bool IsCommandName(std::string_view word) {
  for (const Verb& verb : Verbs()) {
    if (verb.name == word) return true;
  }
  return false;
}

std::string_view CommandSummary() { return kSummary; }

int RunCommandLine(int argc, const char* const* argv, OutputSink& out, std::ostream& err) {
  // The first argument as typed, kept for the messages because a failed parse may leave no chosen
  // subcommand to ask. It is empty when there are no arguments.
  const std::string verb = argc > 1 ? argv[1] : "";
  CLI::App app("Telephone-traffic engineering calculator", std::string(kProgram));
  // Exactly one subcommand is demanded, so a line without one is a parse error and front() below
  // has an element to return.
  app.require_subcommand(1);
  // What each verb's subcommand fills in.
  std::vector<Given> given(Verbs().size());
  // The vector has its full size before the first AddVerb and must not grow afterwards, since
  // moving its elements would leave the parser writing to the old places.
  for (std::size_t i = 0; i < Verbs().size(); ++i) AddVerb(app, Verbs()[i], given[i]);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a help request as an exception with exit code 0. Its text is gathered in a
    // string stream because app.exit writes to a std::ostream, while the answers go to an
    // OutputSink.
    if (e.get_exit_code() == 0) {  // --help
      std::ostringstream help;
      const int status = app.exit(e, help, err);
      out.Write(help.str());
      return status;
    }
    // Every real parse error returns 2, whatever exit code CLI11 gives it.
    UsageMessage(err, verb, e.what());
    return 2;
  }
  const std::string chosen = app.get_subcommands().front()->get_name();
  // The search needs no end test: the subcommands were made from Verbs(), so the chosen name is in
  // it.
  std::size_t i = 0;
  while (Verbs()[i].name != chosen) ++i;
  try {
    // Only UsageError is handled here; other exceptions, such as that of a failed write, go on to
    // the caller.
    return AnswerGiven(Parsed(chosen, given[i]), out);
  } catch (const UsageError& e) {
    UsageMessage(err, verb, e.what());
    return 2;
  }
}

}  // namespace zx
