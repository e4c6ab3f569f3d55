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

constexpr std::string_view kLoadFooter =
    "\n\nThe load is --erlangs A, --ccs X, or --calls N --days D --busy-percent P with\n"
    "--holding-minutes M or --holding-seconds S, each tested as on the entry screens.";

constexpr std::string_view kStaffFooter =
    "The traffic is --calls N in an interval of --interval MINUTES (default 30), or\n"
    "--erlangs A, with --aht SECONDS. Every input is a list (30,40) or a range\n"
    "start:stop:step, and a column of --input FILE.csv named in snake_case (start,\n"
    "calls, erlangs, interval, aht, sl, max_asa, max_occupancy_percent,\n"
    "max_abandon_percent, shrinkage_percent, patience, agents; headers match without\n"
    "regard to case, - and _ alike); --input - reads standard input. --sl takes\n"
    "PERCENT/SECONDS (80/20,90/30; a side may be a range, 70:90:5/20); several lists\n"
    "give every combination. A day's forecast is a file of one row per interval:\n"
    "its start label is carried through, and in text the rows end with the day's\n"
    "total (calls, agent-hours scheduled = sum of scheduled x interval / 60,\n"
    "service level and ASA weighted by the calls, abandoned calls).\n"
    "\n"
    "Definitions: A = calls x aht / (interval x 60) Erlangs offered, N agents, T the\n"
    "service-level time, B = B(N, A) = A^N e^-A / Gamma(N + 1, A) (Erlang B).\n"
    "Erlang C: p_wait = C(N, A) = N B / (N - A (1 - B)) for N > A;\n"
    "  service_level = 1 - C e^(-(N - A) T / aht); asa = C aht / (N - A);\n"
    "  occupancy = A / N. With N <= A the queue grows without end, and the row says\n"
    "  so. --fractional: N real (continuous Erlang C), scheduled unrounded.\n"
    "Erlang A (--patience P, exponential): the birth-death chain of M/M/N+M with\n"
    "  arrival rate lambda = A / aht, service rate 1 / aht, abandonment rate\n"
    "  theta = 1 / P: p(k) ~ prod lambda / (min(k, N) / aht) up to k = N, then each\n"
    "  waiting place j = 1, 2, ... multiplies by lambda / (N / aht + j theta).\n"
    "  p_wait = P(k >= N); abandon = theta E[queue] / lambda; mean_wait =\n"
    "  E[queue] / lambda (all callers). A caller who finds j others waiting reaches\n"
    "  an agent after j + 1 stages, stage i (i callers ahead) ending at rate\n"
    "  N / aht + i theta, unless their own patience runs out first; service_level =\n"
    "  the share of all offered callers answered within T (those who hang up are\n"
    "  not answered); asa = the mean wait of the answered callers; occupancy =\n"
    "  A (1 - abandon) / N; abandoned_calls = abandon x calls. Truncated sums, each\n"
    "  stopped where a geometric bound on its rest is below 2^-56 of its sum.\n"
    "agents = the smallest count meeting every target (a value equal to its target\n"
    "meets it); scheduled = ceil(agents / (1 - shrinkage)). csv and json carry\n"
    "shares (0.8387898060604343) and seconds; text shows percent (83.9 %).\n"
    "Exit status: 0 all answered, 1 a case failed (its error is on its row) or the\n"
    "output could not be written, 2 a usage error.";

const std::vector<Verb>& VerbTable() {
  static const std::vector<Verb> kVerbs = [] {
    std::vector<Verb> table;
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
    table.push_back({
        .name = "staff",
        .summary = "  staff --calls N --aht S --sl P/S           agents for contact-centre "
                   "targets\n",
        .description =
            "Agents for a contact centre, interval by interval: the smallest number on the\n"
            "phones that meets every target given (service level, ASA, occupancy,\n"
            "abandonment) and the agents to schedule for the shrinkage; or, with --agents,\n"
            "what given agents achieve. Erlang C, or with --patience Erlang A (callers\n"
            "hang up).",
        .footer = std::string(kStaffFooter),
        .families = {},
        .runner = MakeStaffRunner,
    });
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

std::vector<const Command*> CommandsOf(const Verb& verb) {
  std::vector<const Command*> commands;
  for (const auto family : verb.families) {
    for (const Command& command : family()) {
      if (command.verb == verb.name) commands.push_back(&command);
    }
  }
  return commands;
}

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

std::string EnteredText(double value) {
  const std::string plain = PlainNumberText(value);
  const std::size_t first = plain.find_first_not_of(' ');
  const std::size_t last = plain.find_last_not_of(' ');
  return plain.substr(first, last - first + 1);
}

Field LoadField(double load) { return {"load", load, PictureNumberText(kLoadPicture, load)}; }

void ReverseRow(ResultWriter& out, double load) {
  out.Row({LoadField(load), {"load-ccs", 36 * load, PictureNumberText(kLoadCcsPicture, 36 * load)}},
          "");
}

}  // namespace zx
