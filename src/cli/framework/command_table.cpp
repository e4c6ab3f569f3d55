/*
 * Holds the help text and the static table from which the command line's verbs are looked up and
 * their commands found. The table is built once, on first use, and everything handed out
 * afterwards is a pointer, reference or span into it or into the families' own vectors, so nothing
 * is copied or freed by callers. A lookup runs from a word to its verb with FindVerb, then to one
 * command with FindCommand, which filters what CommandsOf gathers from the verb's families, and
 * then to a param with FindParam. Verbs with a runner list no families and bypass that path. The
 * small helpers at the end serve the commands themselves: a length limit, a check on the params
 * given, and the forms of numbers.
 */
#include "cli/framework/command_table.h"

#include <algorithm>

#include "cli/io/number_list.h"
#include "cli/models/engine_models.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

// Has no line break at its end: the load and classic texts that may follow bring their own blank
// line, while the entries put "\n\n" themselves before the list of models. Keep to that when
// adding a piece, or paragraphs run together. The promise of exact decimal steps matters because
// adding 0.1 three times in doubles gives 0.30000000000000004, which would show up in the output
// and could miss the end of a range. Combinations multiply: three grades of service and five loads
// make fifteen cases.
constexpr std::string_view kNumbersFooter =
    "A number may be a list (0.01,0.02,0.05) or a range start:stop:step stepped in\n"
    "exact decimal steps (0.1:0.5:0.1 is five numbers, 1:5 steps by 1); several\n"
    "lists give every combination. --input FILE.csv (- for standard input) takes\n"
    "one case per row, its columns named like the options (erlangs, busy_percent,\n"
    "gos, ...; case aside, - and _ alike); options given as well apply to every\n"
    "row. The csv output of size and reverse reads back as its cases; that of table\n"
    "and delay does not (each of its rows would be a case of its own).\n"
    "Output (--format): text for people; the other forms for tools, their names\n"
    "snake_case, their numbers the shortest text that reads back as the same double.\n"
    "Exit status: 0 all answered, 1 a case failed (its error is on its row) or the\n"
    "output could not be written, 2 a usage error.";

// Joined into the footers of size, blocking, table and delay. The footer of reverse goes without
// it, since there the load is the answer and not an input.
constexpr std::string_view kLoadFooter =
    "\n\nThe load is --erlangs A, --ccs X, or --calls N --days D --busy-percent P with\n"
    "--holding-minutes M or --holding-seconds S, each tested as on the entry screens.";

// Belongs in the footer of exactly those entries that list ClassicCommands among their families:
// size, table, delay and reverse. The two are not tied by code, so adding or dropping that family
// means changing the footer by hand.
constexpr std::string_view kClassicFooter =
    "\n\n--classic: the screens' own walks and searches, with their limits (loads to\n"
    "about 707 Erlangs, reverse loads on a grid of 0.001 up to 999.999) and their\n"
    "pictures in the text form, for cross-checking with the screens.";

// The formulas can be checked by hand. 100 calls in 30 minutes at 180 s give A = 100 x 180 / 1800
// = 10 Erlangs. With N = 14, B is about 0.0568, C about 0.174, and the service level within 20 s
// about 0.888; with N = 13 it is about 0.796, so 80/20 needs 14 agents. A shrinkage of 30 % then
// schedules 14 / 0.7 = 20. That quotient is whole, which is why exact decimals matter: a rounding
// error just above 20 would make ceil give 21.
constexpr std::string_view kStaffFooter =
    "The traffic is --calls N in an interval of --interval MINUTES (default 30), or\n"
    "--erlangs A, with --aht SECONDS. Every input is a list (30,40) or a range\n"
    "start:stop:step, and a column of --input FILE.csv named in snake_case (start,\n"
    "calls, erlangs, interval, aht, sl, max_asa, max_occupancy_percent,\n"
    "max_abandon_percent, max_wait_percent, max_blocking_percent, shrinkage_percent,\n"
    "patience, short_abandon, lines, redial_percent, agents, codec_kbps, ptime;\n"
    "headers match without regard to case, - and _ alike); --input - reads\n"
    "standard input. --sl takes PERCENT/SECONDS (80/20,90/30; a side may be a\n"
    "range, 70:90:5/20); targets joined with + must all hold (80/20+95/60:\n"
    "service_level, service_level_2, ... in their order). --max-wait-percent caps\n"
    "p_wait, the callers who wait at all.\n"
    "--solve calls with --agents: max_calls (whole calls per interval, rounded\n"
    "down) and max_load (Erlangs) at which every target still holds, with the\n"
    "results at max_calls. Several lists give every combination. Loads and\n"
    "agents are at most 1e9. A service-level or occupancy percent below 1 is\n"
    "refused as a share (give 80 for 80 %); a shrinkage below 1 % is answered,\n"
    "with a note on standard error.\n"
    "A day's forecast is a file of one row per interval: its start label is\n"
    "carried through. Without --interval or an interval column, labels that are\n"
    "times (8:00, 08:00:00, 8:00 PM, 2027-03-28T08:00) give the interval: their\n"
    "most common step; steps of whole intervals (a closed hour, the night), the\n"
    "wrap past midnight and a clock change between ISO date-times are allowed,\n"
    "other steps refused; labels that are no times leave 30 minutes, noted. In\n"
    "text the rows end with the day's total: calls, agent-hours scheduled = sum of\n"
    "scheduled x interval / 60, the service level per target and the ASA of the\n"
    "stable intervals weighted by the calls, abandoned calls, the peak agents on\n"
    "the phones and scheduled, occupancy = handled workload / agent time on the\n"
    "phones. --total adds it to csv and json: rows with start 'total', one per\n"
    "service-level target (its calls and service level), agent_hours, peak_agents\n"
    "and peak_scheduled.\n"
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
    "  the busy agents' share, A (1 - abandon) / N; abandoned_calls = abandon x\n"
    "  calls; with N = 0 every caller hangs up. Truncated sums, each stopped where\n"
    "  a geometric bound on its rest is below 2^-56 of its sum. A sizing where\n"
    "  more than 5 % hang up and no --max-abandon-percent is given is noted.\n"
    "  abandoned_within = the share of all offered callers who hang up within the\n"
    "  short-abandon time S (--short-abandon, T unless given): patience <= S and\n"
    "  patience < V, V the offered wait (stages of rates N / aht + i theta,\n"
    "  i = j..0). --sl-basis: offered = answered within T / offered (the default);\n"
    "  answered = answered within T / answered (offered x (1 - abandon));\n"
    "  excluding-short-abandons = answered within T / (offered - abandoned within\n"
    "  S); short-abandons-met = (answered within T + abandoned within S) /\n"
    "  offered. Without --patience nobody hangs up and the bases coincide.\n"
    "Finite lines (--lines K, or --max-blocking-percent P to size them): the chain\n"
    "  on 0..K, birth lambda below K, death min(k, N) / aht + max(k - N, 0) theta\n"
    "  (M/M/N/K, with --patience M/M/N/K+M). blocking = p(K), the attempts that\n"
    "  find every line busy. Every share counts all attempts: the service level\n"
    "  counts a blocked attempt as offered and not answered within T, which ACD\n"
    "  reports, seeing only the calls the lines admitted, do not (theirs is\n"
    "  higher). Without --lines each agent count takes the fewest lines whose\n"
    "  blocking is at most P, and agents is the fewest count meeting every target\n"
    "  on its lines, found by a scan (blocking on fixed lines can rise with the\n"
    "  agents); with --lines P is a target like the others. --redial-percent R:\n"
    "  that share of blocked and abandoned callers call again, --calls counting\n"
    "  fresh callers; the attempts solve lambda = lambda0 + R lambda (blocking +\n"
    "  abandon), bracketed in [lambda0, lambda0 / (1 - R)]; total_offered = their\n"
    "  Erlangs, lost_share = (1 - R) (blocking + abandon) lambda / lambda0. --codec\n"
    "  (with --lines or --max-blocking-percent only; --ptime, --codec-kbps, --link,\n"
    "  --ipv6, --srtp and --crtp as bandwidth takes them): kbps_per_call,\n"
    "  peak_kbps with every line busy, mean_kbps at the mean lines in use (callers\n"
    "  on hold take bandwidth too).\n"
    "agents = the smallest count meeting every target (a value equal to its target\n"
    "meets it: an occupancy cap and the shrinkage in exact decimals as typed);\n"
    "scheduled = ceil(agents / (1 - shrinkage)).\n"
    "Output (--format): text for people, percent (83.9 %) and seconds to a tenth;\n"
    "the other forms for tools, shares (0.8387898060604343) and seconds.\n"
    "Exit status: 0 all answered, 1 a case failed (its error is on its row) or the\n"
    "output could not be written, 2 a usage error.";

// A worked case before the link's own bytes: 8 kbit/s at 20 ms is 8 x 20 / 8 = 20 bytes of
// payload, 60 with the 40 bytes of IPv4 headers, so 60 x 8 / 20 = 24 kbit/s. With --crtp the
// packet is 22 bytes and the call takes 8.8 kbit/s. Rounding up shows at 13.33 kbit/s and 30 ms,
// where 49.99 bytes become 50.
constexpr std::string_view kBandwidthFooter =
    "A call sends a packet every --ptime ms: its payload is the codec's kbit/s x ptime\n"
    "/ 8 bytes, rounded up (g723.1 sends 24 bytes every 30 ms, ilbc at 13.33 kbit/s\n"
    "50), with RTP 12 + UDP 8 + IPv4 20 bytes of headers (--ipv6: 60 in all), SRTP's\n"
    "10-byte tag (--srtp), or 2 bytes of compressed headers in place of the 40\n"
    "(--crtp, only with --link ppp); then the link's bytes per packet. An Ethernet\n"
    "frame carries at least 46 bytes (42 with a VLAN tag): a shorter packet is\n"
    "padded. kbps_per_call = packet_bytes x 8 / ptime, one direction; kbps = the\n"
    "calls x kbps_per_call (the channels given, or the calls that fit the link).\n"
    "--ptime, --codec-kbps, --channels and --link-kbps take lists (20,30) and ranges\n"
    "start:stop:step; several lists give every combination. --input FILE.csv (- for\n"
    "standard input) takes one case per row, its columns named like those four\n"
    "(ptime, codec_kbps, channels, link_kbps); the csv output reads back as its cases.\n"
    "Output: text for people; csv; json (one array); jsonl (JSON Lines). Numbers in\n"
    "csv and json are the shortest text that reads back as the same double.\n"
    "Exit status: 0 all answered, 1 a case failed (its error is on its row) or the\n"
    "output could not be written, 2 a usage error.";

// The order of the entries is the order of the program's help. Designated initializers must follow
// the order in which Verb declares its members, so a new member has to be placed alike in both.
// The string_view members point at literals, which live as long as the program; footer is an owned
// string because most entries join it at run time.
const std::vector<Verb>& VerbTable() {
  // A static inside the function is initialized on the first call, once even with several threads.
  // The footers call ModelsFooter while the table is built, and a namespace-scope table would run
  // that during static initialization, in an order across source files that the language leaves
  // open. The vector is const from then on, so pointers to its elements stay valid.
  static const std::vector<Verb> kVerbs = [] {
    std::vector<Verb> table;
    // Lists the engine's family before the classic one, and CommandsOf keeps that order. Each
    // family holds commands of other verbs as well, since the same functions are named by several
    // entries; the verb's name picks out its own. ModelsFooter is told the verb, so each entry
    // must pass its own ModelVerb value.
    table.push_back({
        .name = "size",
        .summary = "  size MODEL LOAD --gos LIST                 circuits needed, carried load, "
                   "blocking\n",
        .description =
            "Circuits needed for a load at a grade of service, with the load they carry\n"
            "and the probabilities they give, at any load; --fractional: the real number\n"
            "of circuits at which the probability equals the grade of service. erlang-c:\n"
            "the circuits for P(delay > t) at most --target, with P(delay) (p_wait) and\n"
            "the mean delays in holding times.",
        .footer = Joined({kNumbersFooter, kLoadFooter, "\n\n",
                          ModelsFooter(engine::ModelVerb::kSize), kClassicFooter}),
        .families = {EngineCommands, ClassicCommands},
    });
    // Has no classic family, and its footer accordingly says nothing of --classic.
    table.push_back({
        .name = "blocking",
        .summary = "  blocking MODEL LOAD --circuits LIST        the blocking of loads on "
                   "circuits\n",
        .description = "The probability a load meets on a number of circuits (real counts too,\n"
                       "but whole ones for engset), with the load the circuits carry; erlang-c:\n"
                       "P(delay) (p_wait) and the mean delays, and with --t P(delay > t).",
        .footer = Joined(
            {kNumbersFooter, kLoadFooter, "\n\n", ModelsFooter(engine::ModelVerb::kBlocking)}),
        .families = {EngineCommands},
    });
    // The summary takes two lines because the verb has two forms, with a load and without. The
    // user names neither: FindCommand tells them apart by whether a load was given.
    table.push_back({
        .name = "table",
        .summary = "  table MODEL LOAD --gos G [--circuits A:B]  the circuit table, any window "
                   "of it\n"
                   "  table MODEL --gos LIST --circuits A:B      the printed Erlang table\n",
        .description =
            "With a load: the circuit table, one row per circuit count from the first\n"
            "down to a grade of service used as a limit (--gos), or the rows --circuits\n"
            "gives (a window FROM:TO), or those rows down to the grade of service.\n"
            "Without a load: the printed Erlang table, the largest load for each circuit\n"
            "count (--circuits, down) and grade of service (--gos, across); in csv and\n"
            "json one row per circuit count and grade of service, with its load.",
        .footer = Joined({kNumbersFooter, kLoadFooter, "\n\n",
                          ModelsFooter(engine::ModelVerb::kTable), kClassicFooter}),
        .families = {EngineTableCommands, ClassicCommands},
    });
    // Works with a single traffic model, so its usage line has no MODEL and its footer no list of
    // models. Rows start above the load because at or below it the queue has no steady state: for
    // 10 Erlangs the first row is 11 circuits.
    table.push_back({
        .name = "delay",
        .summary = "  delay LOAD --t LIST                        the Erlang C delay table\n",
        .description =
            "The Erlang C delay table for up to seven rising t values (multiples of the\n"
            "mean holding time): one row per circuit count above the load, until the\n"
            "probability of delay falls below 0.001. In csv and json one row per circuit\n"
            "count and t value: p_wait the probability of delay, the mean delays of all\n"
            "calls and of the delayed calls, and p_delay_beyond that of a delay longer\n"
            "than t.",
        .footer = Joined({kNumbersFooter, kLoadFooter, kClassicFooter}),
        .families = {EngineTableCommands, ClassicCommands},
    });
    // The answer is defined by neighbouring doubles, not by a tolerance: the load returned passes
    // as printed and the very next double fails. A looser search would break what the description
    // promises.
    table.push_back({
        .name = "reverse",
        .summary = "  reverse MODEL --gos LIST --circuits LIST   the largest load the circuits "
                   "carry\n",
        .description =
            "The largest load a number of circuits (real counts too, but whole ones for\n"
            "engset) carries at a grade of service (--gos) or, for erlang-c, with\n"
            "P(delay > t) not above a target (--t, --target), to full precision: the\n"
            "load whose probability as printed meets it while that of the next double\n"
            "up does not (0 when even the smallest positive load fails); with the load\n"
            "carried and the probabilities at that load.",
        .footer = Joined(
            {kNumbersFooter, "\n\n", ModelsFooter(engine::ModelVerb::kReverse), kClassicFooter}),
        .families = {EngineCommands, ClassicCommands},
    });
    // Sets a runner in place of families, so CommandsOf returns an empty list for it. The runner
    // is a factory function, and nothing is constructed until it is called. The footer needs the
    // explicit std::string because a string_view does not convert to one implicitly.
    table.push_back({
        .name = "staff",
        .summary = "  staff --calls N --aht S --sl P/S           agents for contact-centre "
                   "targets\n",
        .description =
            "Agents for a contact centre, interval by interval: the smallest number on the\n"
            "phones that meets every target given (service level, ASA, occupancy,\n"
            "abandonment) and the agents to schedule for the shrinkage; or, with --agents,\n"
            "what given agents achieve. Erlang C, or with --patience Erlang A (callers\n"
            "hang up); on finite trunk lines with --lines or --max-blocking-percent,\n"
            "with redials and the lines' bandwidth.",
        .footer = std::string(kStaffFooter),
        .runner = MakeStaffRunner,
    });
    // Replaces the default MODEL positional with the unit and adds a VALUE, which the other
    // entries leave empty. The limits apply to the number entered, each in its own unit: 99999.99
    // minutes is accepted though it comes to about 1666.67 Erlangs, above what may be entered in
    // Erlangs.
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
    // Answered by its own runner like staff. Its footer is fixed text, so a change to the runner's
    // options has to be carried into it by hand.
    table.push_back({
        .name = "bandwidth",
        .summary = "  bandwidth --codec NAME --channels LIST     the kbit/s of calls on a link\n",
        .description =
            "What voice calls take on the network, per call and direction: the kbit/s of\n"
            "--channels simultaneous calls, or with --link-kbps how many calls fit a link.",
        .footer = std::string(kBandwidthFooter),
        .runner = MakeBandwidthRunner,
    });
    // Clears model because its default describes a traffic model, while the first word after plot
    // is a chart. The footer only points to the help of each chart, whose options differ.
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

// Throws before the text is parsed into cases. The name goes into the message as given, so callers
// pass it the way the user should read it: with "--gos" the message starts "--gos: longer than
// 65536 characters".
void CheckOptionLength(const std::string& name, const std::string& text) {
  // The limit itself is allowed: 65536 bytes pass and 65537 are refused.
  if (text.size() > kLongestOption) {
    throw UsageError(Joined({name, ": longer than ", std::to_string(kLongestOption),
                             " characters; give the cases in --input instead"}));
  }
}

// The vector converts to a span without a copy. The span may be kept for the life of the program,
// as the table behind it never changes.
std::span<const Verb> Verbs() { return VerbTable(); }

// Compares exactly, case included, unlike FindParam. The pointer returned belongs to the table and
// must not be deleted; null is the ordinary answer for a word that is no verb, so test it before
// use.
const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : Verbs()) {
    if (verb.name == name) return &verb;
  }
  return nullptr;
}

// Builds a new vector on each call, but its pointers lead into the families' vectors. A family
// must therefore return a reference to a vector that outlives the call and is not changed later,
// as a local static does.
std::vector<const Command*> CommandsOf(const Verb& verb) {
  std::vector<const Command*> commands;
  for (const auto family : verb.families) {
    for (const Command& command : family()) {
      // A family may serve several verbs: EngineTableCommands is listed by both table and delay.
      // Without this test delay would also receive the commands of table.
      if (command.verb == verb.name) commands.push_back(&command);
    }
  }
  return commands;
}

// Works in two steps: the model and the arithmetic must match exactly, then the load chooses among
// the forms left. In the same pass it collects the models with classic commands, which only the
// error message needs.
const Command& FindCommand(const Verb& verb, std::string_view model, bool classic, bool withLoad) {
  std::vector<const Command*> forms;
  std::vector<std::string_view> classicModels;
  for (const Command* command : CommandsOf(verb)) {
    // A model can occur twice here, once for each form of table, and must be named once in the
    // message. A linear search keeps the order of the families, which a sorted set would lose.
    if (command->classic && std::find(classicModels.begin(), classicModels.end(), command->model) ==
                                classicModels.end()) {
      classicModels.push_back(command->model);
    }
    if (command->model == model && command->classic == classic) forms.push_back(command);
  }
  // Must come before the choice of a form below, which relies on forms having at least one
  // element.
  if (forms.empty()) {
    std::string answered;
    for (std::size_t i = 0; i < classicModels.size(); ++i) {
      // Joins the names as in a sentence: one model gives "a", two "a and b", three "a, b and c".
      // The first position is tested first, so a single name, which is also the last, gets no
      // "and" before it.
      answered += (i == 0 ? "" : i + 1 == classicModels.size() ? " and " : ", ");
      answered += classicModels[i];
    }
    throw UsageError(Joined({"--classic: the screens have no ", verb.name, " ", model,
                             " (they answer ", answered, "); drop --classic"}));
  }
  // The presence of a load is a preference and not a condition. For a table the two forms differ
  // in takesLoad, so exactly the wanted one is found.
  for (const Command* command : forms) {
    if (command->takesLoad == withLoad) return *command;
  }
  // A verb with one form comes out here when its takesLoad differs from withLoad. A load that is
  // missing or not wanted is thus not reported by this function, and the caller has to compare the
  // command's takesLoad with what was given.
  return *forms.front();
}

// Searches params alone, so an optional param is found only if the command lists it there too.
const Param* FindParam(const Command& command, std::string_view name) {
  for (const Param* param : command.params) {
    // SameName decides and not ==, because the name may be a column heading, for which the help
    // promises that case is ignored and - and _ are alike. Two params of one command must not be
    // equal under that rule, or the second is never reached.
    if (SameName(param->name, name)) return param;
  }
  return nullptr;
}

// Has the signature of Command::check and, like it, reports by its return value: empty when the
// params suffice, otherwise a message for the caller to raise. It tests only the circuits. With
// dashes the message names the option, "--circuits"; without them it names "circuits", as an input
// file's column would be headed.
std::string PrintedTableCheck(const ParamSet& given, bool dashes) {
  if (given.HasNamed("circuits")) return {};
  return Joined({"a load is needed for the circuit table, or ", dashes ? "--" : "",
                 "circuits for the printed Erlang table"});
}

// Gives an input back in full, where EngineField cuts results to readable digits in text. An
// entered 0.0123456789 must not appear rounded beside its answer.
std::string EnteredText(double value) { return RoundTripText(value); }

Field EngineField(std::string_view name, double value) {
  // The braces fill Field by position, so this line depends on the order in which Field declares
  // its members. The double is passed on unrounded and kReadable marks how text should show it;
  // rounding here would cost csv and json their precision.
  return {name, value, {}, -1, FieldKind::kNumber, ShownForm::kReadable};
}

}  // namespace zx
