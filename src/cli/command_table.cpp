/*
 * Holds the table of verbs and finds verbs, commands and params in it by name. A verb's entry
 * lists families, and CommandsOf collects from them the commands bearing that verb's name;
 * FindCommand then picks one by model and FindParam one of its params. The lookups return pointers
 * into existing tables and null when nothing matches, so callers must test the result and never
 * free it. The last functions turn entered numbers and reverse answers into the text and fields
 * that are shown.
 */
#include "cli/command_table.h"

#include "cli/escaped_text.h"
#include "shell/number_text.h"

namespace zx {

namespace {

constexpr std::string_view kNumbersFooter =
    "A number may be a list (0.01,0.02,0.05) or a range start:stop:step stepped in\n"
    "exact decimal steps (0.1:0.5:0.1 is five numbers); several lists give every\n"
    "combination. --input FILE.csv takes one case per row, its columns named like the\n"
    "options (erlangs, busy-percent, gos, ...); options given as well apply to every\n"
    "row. The csv output of size and reverse reads back as its cases; that of table\n"
    "and delay does not (each of its rows would be a case of its own).\n"
    "Exit status: 0 all answered, 1 a case failed (its error is on its row) or the\n"
    "output could not be written, 2 a usage error.";

// Begins with two newlines so that a blank line separates it from kNumbersFooter when the two are
// joined.
constexpr std::string_view kLoadFooter =
    "\n\nThe load is --erlangs A, --ccs X, or --calls N --days D --busy-percent P with\n"
    "--holding-minutes M or --holding-seconds S, each tested as on the entry screens.";

const std::vector<Verb>& VerbTable() {
  // The table is built once, on the first call, and is constant from then on, so spans and
  // pointers into it stay valid.
  static const std::vector<Verb> kVerbs = [] {
    std::vector<Verb> table;
    // Members not named in an entry keep the defaults of Verb: here the usual model argument, no
    // value argument and no runner.
    table.push_back({
        .name = "size",
        .summary = "  size erlang-b|poisson LOAD --gos LIST      circuits needed, carried load, "
                   "blocking\n",
        .description =
            "Circuits needed for a load at a grade of service, with the load they carry\n"
            "and the blocking they give: the forward result of the screens.",
        .footer = Joined({kNumbersFooter, kLoadFooter}),
        .families = {LostCallsCommands},
    });
    // Shares its family with size; CommandsOf tells the two apart by the verb in each command.
    table.push_back({
        .name = "table",
        .summary = "  table erlang-b|poisson LOAD --gos G        the circuit table\n",
        .description =
            "The circuit table down to a grade of service used as a limit, as the table\n"
            "report prints it.",
        .footer = Joined({kNumbersFooter, kLoadFooter}),
        .families = {LostCallsCommands},
    });
    table.push_back({
        .name = "delay",
        .summary = "  delay LOAD --t LIST                        the Erlang C delay table\n",
        .description =
            "The Erlang C delay table for up to seven rising t values (multiples of the\n"
            "mean holding time), as its report prints it.",
        .footer = Joined({kNumbersFooter, kLoadFooter}),
        .families = {ErlangCCommands},
    });
    // The footer leaves out the load text, because here the load is the answer and not an input.
    // Two families are listed, so the lost calls commands come before the Erlang C ones.
    table.push_back({
        .name = "reverse",
        .summary = "  reverse erlang-b|poisson --gos LIST --circuits LIST\n"
                   "  reverse erlang-c --t T --target LIST --circuits LIST\n"
                   "                                             the largest load the circuits "
                   "carry\n",
        .description = "The largest load a number of circuits carries at a grade of service\n"
                       "(erlang-b, poisson: --gos) or with P(delay > t) not above a target\n"
                       "(erlang-c: --t, --target), as the reverse calculation screens find it.",
        .footer = Joined({kNumbersFooter}),
        .families = {LostCallsCommands, ErlangCCommands},
    });
    // The unit takes the place of the model, so the default model argument is replaced, and only
    // this entry fills in value.
    table.push_back({
        .name = "convert",
        .summary = "  convert VALUE minutes|erlangs|ccs|seconds  the value in the other three "
                   "units\n",
        .description = "A quantity of traffic in minutes, Erlangs, CCS or seconds in the three\n"
                       "other units, as the conversion screens show it.",
        .footer =
            "Limits: 99999.99 minutes, 999.99 Erlangs, 99999.99 CCS, 99999999.99 seconds.\n"
            "VALUE may be a list or a range start:stop:step; --input FILE.csv takes a column\n"
            "named by the unit. Exit status: 0 all answered, 1 a row of the input file was\n"
            "refused (its error is on its row) or the output could not be written, 2 a usage\n"
            "error.",
        .families = {ConvertCommands},
        .model = {"unit", "UNIT", "its unit"},
        .value = {"value", "LIST", "the quantity (> 0, up to the unit's limit)"},
    });
    // With no families, CommandsOf returns an empty list and FindCommand null for this verb, so it
    // has to be answered through its runner. The empty model clears the default argument.
    table.push_back({
        .name = "plot",
        .summary = "  plot blocking|capacity|service-level ...   a chart as SVG, or its points as "
                   "csv\n",
        .description = "Charts for reports, drawn from the engine: blocking against circuits or\n"
                       "load, the capacity of circuit groups, a contact centre's service level.",
        .footer = "Run 'zephrolantimax plot CHART --help' for the options of each chart.",
        .families = {},
        .model = {},
        .value = {},
        .runner = MakePlotRunner,
    });
    return table;
  }();
  return kVerbs;
}

}  // namespace

std::span<const Verb> Verbs() { return VerbTable(); }

const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : Verbs()) {
    if (verb.name == name) return &verb;
  }
  return nullptr;
}

// A family may serve several verbs, so its commands are filtered by name: for reverse both
// families are walked and their size, table and delay commands are passed over. The pointers aim
// into the vectors the families return by reference, so those vectors must stay in place while the
// pointers are used.
std::vector<const Command*> CommandsOf(const Verb& verb) {
  std::vector<const Command*> commands;
  for (const auto family : verb.families) {
    for (const Command& command : family()) {
      if (command.verb == verb.name) commands.push_back(&command);
    }
  }
  return commands;
}

// The first command with exactly this model is returned. An empty model matches only a command
// whose own model is empty.
const Command* FindCommand(const Verb& verb, std::string_view model) {
  for (const Command* command : CommandsOf(verb)) {
    if (command->model == model) return command;
  }
  return nullptr;
}

const Param* FindParam(const Command& command, std::string_view name) {
  for (const Param* param : command.params) {
    if (param->name == name) return param;
  }
  return nullptr;
}

// Cuts the blanks at both ends and keeps any inside. For "  12.5 " first is 2 and last is 5, so 5
// - 2 + 1 = 4 characters remain. The plain text must hold at least one character that is not
// blank, as substr would otherwise throw.
std::string EnteredText(double value) {
  const std::string plain = PlainNumberText(value);
  const std::size_t first = plain.find_first_not_of(' ');
  const std::size_t last = plain.find_last_not_of(' ');
  return plain.substr(first, last - first + 1);
}

// The field holds the load itself beside its pictured text, so the number is not limited to the
// three decimals of the picture.
Field LoadField(double load) { return {"load", load, PictureNumberText(kLoadPicture, load)}; }

void ReverseRow(ResultWriter& out, double load) {
  // One Erlang is 3600 call-seconds an hour, or 36 hundreds, so a load of 2.5 gives 90 CCS. The
  // product is taken from the load itself, not from its rounded text.
  out.Row({LoadField(load), {"load-ccs", 36 * load, PictureNumberText(kLoadCcsPicture, 36 * load)}},
          "");
}

}  // namespace zx
