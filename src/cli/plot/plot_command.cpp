// zephrolantimax plot blocking|capacity|service-level: a chart of the
// engine's models or of a contact centre's staffing, written as a
// self-contained SVG document or as the csv of the points it draws, to
// standard output or to the file of -o.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "charts/model_charts.h"
#include "charts/service_level_request.h"
#include "cli/framework/case_sweep.h"
#include "cli/framework/command_table.h"
#include "cli/framework/parameter.h"
#include "cli/io/number_list.h"
#include "cli/io/output_forms.h"
#include "cli/models/engine_models.h"
#include "cli/staff/staff_inputs.h"
#include "console/output_file.h"
#include "plot/figure.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

// Adds the blocking, capacity and service-level charts as subcommands, turns the options of the
// chosen one into a request, has the chart code make a figure of it and writes that as SVG or csv.
// PlotRunner binds the options to its members in AddTo, and Run reads those members, so AddTo and
// the parse must come first. List and range options stay as text until then, because whether one
// is a list or a range FROM:TO can depend on another. ModelGiven holds what the blocking and
// capacity charts share: the model, its own params and its target. A refused request becomes a
// UsageError before any output is opened.
constexpr std::string_view kBlockingHelp =
    "Blocking on a log scale against circuits, one curve per load, the GoS as lines\n"
    "and the servers needed marked on each curve; or, with the load as the range\n"
    "(--erlangs FROM:TO --circuits LIST), blocking against the load, one curve per\n"
    "circuit count, marked at the largest load within each GoS.";

constexpr std::string_view kCapacityHelp =
    "The largest load carried within each GoS against circuits, one curve per GoS:\n"
    "the printed Erlang table drawn; with --per-circuit the load per circuit.";

constexpr std::string_view kServiceLevelHelp =
    "The service level of a contact centre against agents, the ASA on the right\n"
    "axis, and every target the sizing uses drawn as a line with its measure: the\n"
    "abandonment (--max-abandon-percent), the occupancy (--max-occupancy-percent)\n"
    "and, on finite lines (--lines, --max-blocking-percent), the blocking as curves\n"
    "on the left axis, the --asa target on the right one. The first count\n"
    "meeting every target is marked and the targets that decide it say \"binding\"\n"
    "(Erlang C; Erlang A with --patience). The service level is the share of the\n"
    "offered calls answered within the target's time, the ASA the mean wait of the\n"
    "answered calls. The ASA axis reaches the counts that answer a tenth of the\n"
    "calls in time: higher waits, just above the load, are cut and said so.";

// Closes the footer of all three charts, so its wording must hold for the model charts and the
// service-level chart alike. The 8 and the 4 repeat kMaxCurves and its half, which ListOf and
// ServiceLevelsOf enforce, so text and limit have to change together.
constexpr std::string_view kListFooter =
    "Every option but the range is a list (0.01,0.02,0.05) or a range start:stop:step;\n"
    "exactly one of them may list several values, and it makes the curves (at most\n"
    "8; 4 cases on a service-level chart). A range whose end is 1000 times its start\n"
    "or more is drawn on a log axis (--linear-x keeps it linear, --log-x asks for one).\n"
    "A mark whose label finds no free place beside it, or that lies beyond the range,\n"
    "is listed under the legend. The chart is SVG of 800 x 500 px\n"
    "(rsvg-convert -f pdf turns it into PDF); --format csv writes the points drawn\n"
    "and the marked crossings instead. Without -o (or with -o -) it goes to standard\n"
    "output. Exit status: 0 written, 1 the output could not be written, 2 a usage\n"
    "error (nothing is written).";

// The models a chart draws, their options and the engine's bound.
std::string ModelFooter() {
  return Joined({ModelLinesOf(engine::ModelVerb::kPlot), "\n", Filled(BoundSentence()), "\n\n"});
}

// The text of an option as given, and whether it was.
struct TextOption {
  // Kept as typed and parsed only in Run, since the same option may hold a list such as 10,20 or a
  // range such as 0:50.
  std::string text;
  CLI::Option* option = nullptr;

  // Rests on how often the option occurred and not on the text, so an empty argument still counts
  // as given. Until the option has been added the answer is false.
  bool Given() const { return option != nullptr && option->count() > 0; }
};

// The output options every chart takes, and the scale of its x axis.
struct Output {
  TextOption file;
  std::string format = "svg";
  bool logX = false;
  bool linearX = false;

  // With neither flag the choice is left to the chart as kAuto. The clash of both flags is found
  // here, while Run builds the request, so it ends as a usage error with nothing written.
  plot::ScaleChoice XScale() const {
    if (logX && linearX) {
      throw UsageError("give --log-x or --linear-x, not both");
    }
    return logX ? plot::ScaleChoice::kLog
                : (linearX ? plot::ScaleChoice::kLinear : plot::ScaleChoice::kAuto);
  }
};

void AddOutput(CLI::App& chart, Output& output) {
  chart.add_flag("--log-x", output.logX,
                 "a log scale along x (by itself where the range is above 0 and its end at least "
                 "1000 times its start)");
  chart.add_flag("--linear-x", output.linearX, "a linear scale along x, however wide the range");
  output.file.option =
      chart.add_option("-o,--output", output.file.text, "the file to write (- standard output)")
          ->type_name("FILE");
  chart.add_option("--format", output.format, OutputFormatHelp(Answers::kCharts))
      ->check(CLI::IsMember(OutputFormatNames(Answers::kCharts)))
      ->type_name("FORMAT");
}

void AddList(CLI::App& chart, TextOption& into, const std::string& name, const std::string& help,
             const std::string& type = "LIST") {
  // CLI11 keeps a reference to into.text and the option pointer is stored for Given, so into must
  // not move before the parse is done. The type name is only shown in the help: ranges FROM:TO are
  // added here too and checked later.
  into.option = chart.add_option(name, into.text, help)->type_name(type);
}

// The values of a listed option: at most kMaxCurves of them, each option of
// a chart being one value or the curves (or lines) it draws.
std::vector<double> ListOf(const TextOption& given, const std::string& name,
                           std::string_view drawn = "curves") {
  if (!given.Given()) {
    return {};
  }
  NumberList list;
  try {
    list = NumberList::Parse(given.text);
  } catch (const std::invalid_argument& bad) {
    throw UsageError(Joined({name, ": ", bad.what()}));
  }
  // The values are counted from the items' last indices, before any value is produced, so a range
  // of 499001 values is refused without building it. An item whose last index is 8 holds 9 values,
  // hence the + 1: 0.001:0.009:0.001 counts 9 and is over the limit of 8.
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < list.ItemCount(); ++i) {
    const std::uint64_t more = list.LastIndex(i);
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    // Saturates at the largest 64-bit value instead of wrapping round, since a wrapped sum could
    // be small enough to pass the limit below. Testing >= rather than > leaves room for the + 1.
    count = more >= kMost - count ? kMost : count + more + 1;
  }
  if (count > plot::kMaxCurves) {
    throw UsageError(
        Joined({name, " gives ", std::to_string(count), " values: a chart draws at most ",
                std::to_string(plot::kMaxCurves), " ", drawn}));
  }
  return list.FirstValues(plot::kMaxCurves);
}

// Whether the text is a chart's range FROM:TO (two numbers, one colon).
bool IsRange(const std::string& text) {
  // 1:60 is a range, 1:60:5 has a second colon and is a list with a step, and 10,20 has no colon.
  // Whether the two sides are numbers is left to RangeOf.
  const std::size_t colon = text.find(':');
  return colon != std::string::npos && text.find(':', colon + 1) == std::string::npos;
}

// FROM:TO of a range option.
std::pair<double, double> RangeOf(const TextOption& given, const std::string& name,
                                  std::string_view example) {
  if (!given.Given()) {
    throw UsageError(Joined({name, " FROM:TO is required (as in ", example, ")"}));
  }
  // May be npos here, which is why both parses below ask IsRange first. Without that, a plain 50
  // would give npos + 1 = 0 as the start of the second part and be read whole as the TO number.
  const std::size_t colon = given.text.find(':');
  const std::optional<double> from =
      IsRange(given.text) ? ParseNumber(given.text.substr(0, colon)) : std::nullopt;
  const std::optional<double> to =
      IsRange(given.text) ? ParseNumber(given.text.substr(colon + 1)) : std::nullopt;
  if (!from || !to) {
    throw UsageError(
        Joined({name, ": ", Quoted(given.text), " is no range FROM:TO (as in ", example, ")"}));
  }
  // The order of the two ends is not checked: 50:1 comes back as 50 and 1 and is refused later by
  // the chart code.
  return {*from, *to};
}

// --sl PERCENT/SECONDS, a list of them, read as the staff command reads it
// (a side may be a range); at most 4, a chart drawing at most 4 cases.
std::vector<staffing::ServiceLevelTarget> ServiceLevelsOf(const TextOption& given) {
  std::vector<staffing::ServiceLevelTarget> targets;
  if (!given.Given()) {
    return targets;
  }
  ServiceLevelList list;
  try {
    list = ServiceLevelList::Parse(given.text);
  } catch (const std::invalid_argument& bad) {
    throw UsageError(Joined({"--sl: ", bad.what()}));
  }
  ServiceLevelList::Position at;
  do {
    targets.push_back(list.At(at));
    // A case draws at least two curves, its service level and its ASA, so half of kMaxCurves is
    // the limit. Testing after each push stops at the first target too many, so a long range is
    // not run through to its end.
    if (targets.size() > plot::kMaxCurves / 2) {
      throw UsageError(
          "--sl gives more than 4 targets: a service-level chart draws at most 4 cases");
    }
  } while (list.Next(at));
  return targets;
}

// The values of a listed param, each passing its rule as on the other
// commands ("--sources: 2.5 is refused: must be a whole number ...").
std::vector<double> ValuesOf(const TextOption& given, const Param& param,
                             std::string_view drawn = "curves") {
  const std::string name = OptionName(param);
  std::vector<double> values = ListOf(given, name, drawn);
  // The rule is that of the param passed in, so models that share an option name can still bound
  // its values differently. The first refused value ends the check; an option left out has no
  // values and passes.
  for (const double value : values) {
    const std::string why = param.rule->refusal(value);
    if (!why.empty()) {
      throw UsageError(Joined({name, ": ", RoundTripText(value), " is refused: ", why}));
    }
  }
  return values;
}

// A param's help as the other commands show it, with its range.
std::string HelpOf(const Param& param, std::string_view more = "") {
  return Joined({param.help, " ", param.rule->range, more});
}

// The model's own options, on the charts of a model: the params of the
// engine's commands, each taken by the rows that have it only; every row's
// target (--gos, Erlang C's --target) the same way.
struct ModelGiven {
  // An option some rows take, and the rows (by name) that do.
  struct ModelOption {
    // The first param registered under this name, which supplies the option's name and help. The
    // rule applied to the values comes from the chosen model's own param instead.
    const Param* param = nullptr;
    std::vector<std::string_view> takers;
    TextOption given;
  };

  std::string model;
  std::vector<ModelOption> options;  // the targets first, then the own params

  ModelOption& OptionFor(const Param& param) {
    // Params are merged by name and not by address, because CLI11 refuses a second option of the
    // same name on one subcommand. The returned reference holds only until the next call, which
    // may grow the vector, so the callers use it at once.
    for (ModelOption& option : options) {
      if (option.param->name == param.name) return option;
    }
    return options.emplace_back(ModelOption{&param, {}, {}});
  }

  void AddTo(CLI::App& chart, bool gosMakesCurves) {
    chart.add_option("model", model, "the traffic model")
        ->required()
        ->check(CLI::IsMember(charts::ChartModelNames()))
        ->type_name("MODEL");
    const std::string_view what = gosMakesCurves ? ", one curve each" : ", drawn as lines";
    // Two passes over the models put the targets ahead of the own params. All entries exist before
    // the loop below calls AddList, and that order matters: AddList hands CLI11 references into
    // the vector, and growing it afterwards would leave them dangling.
    for (const bool targets : {true, false}) {
      for (const std::unique_ptr<ModelFace>& face : ModelFaces()) {
        if (!face->Row().Takes(engine::ModelVerb::kPlot)) continue;
        if (targets) {
          OptionFor(face->Target()).takers.push_back(face->Name());
          continue;
        }
        for (const Param* own : face->OwnParams()) OptionFor(*own).takers.push_back(face->Name());
      }
    }
    const std::vector<std::string> all = charts::ChartModelNames();
    for (ModelOption& option : options) {
      std::string takers;
      if (option.takers.size() < all.size()) {
        for (std::size_t i = 0; i < option.takers.size(); ++i) {
          takers += Joined({option.takers[i], i + 1 == option.takers.size() ? ": " : ", "});
        }
      }
      // Recognised by address. Targets were registered first, so an entry made for one still
      // points at a target param, and only such entries get the note on how their values are
      // drawn.
      const bool target =
          std::any_of(ModelFaces().begin(), ModelFaces().end(),
                      [&](const auto& face) { return &face->Target() == option.param; });
      AddList(chart, option.given, OptionName(*option.param),
              Joined({takers, HelpOf(*option.param, target ? what : "")}));
    }
  }

  // The model and its options; an option of another model is refused, and
  // one of its own left out (but its target, which may be).
  charts::ModelOptions Options() const {
    // Dereferenced without a test: the model is required and checked against the chart models'
    // names during the parse, and only the chart that was parsed gets here.
    const ModelFace& face = *FindModelFace(model);
    charts::ModelOptions chosen{&face.Row(), {}};
    for (const ModelOption& option : options) {
      const std::string name = OptionName(*option.param);
      const bool takes =
          std::find(option.takers.begin(), option.takers.end(), face.Name()) != option.takers.end();
      // The parse accepts the options of all chart models, so one that the chosen model does not
      // have is caught here: erlang-b with --sources is refused, since only the takers of
      // --sources may have it.
      if (option.given.Given() && !takes) {
        throw UsageError(Joined({name, ": plot ", model, " takes no ", name}));
      }
    }
    for (const Param* own : face.OwnParams()) {
      const ModelOption& option = OptionNamed(*own);
      if (!option.given.Given()) {
        throw UsageError(Joined({model, " needs ", OptionName(*own), " LIST"}));
      }
      // The lists go in the order of OwnParams and without their names, so their position alone
      // tells them apart.
      chosen.own.push_back(ValuesOf(option.given, *own));
    }
    return chosen;
  }

  // The grades of service, or the targets of Erlang C.
  std::vector<double> Gos(std::string_view drawn) const {
    const Param& target = FindModelFace(model)->Target();
    return ValuesOf(OptionNamed(target).given, target, drawn);
  }

 private:
  const ModelOption& OptionNamed(const Param& param) const {
    // There is no test for end(): AddTo made an entry for the target and the own params of each
    // model that can be plotted, so a param of the chosen model is found as long as AddTo ran
    // first.
    return *std::find_if(options.begin(), options.end(), [&](const ModelOption& option) {
      return option.param->name == param.name;
    });
  }
};

class PlotRunner : public VerbRunner {
 public:
  void AddTo(CLI::App& sub) override {
    // Exactly one chart per call, so in Run a chart that is neither blocking nor capacity must be
    // service-level.
    sub.require_subcommand(1);
    blockingChart =
        sub.add_subcommand("blocking", "blocking against circuits or load, servers needed marked");
    blocking.AddTo(*blockingChart, false);
    AddList(*blockingChart, loadErlangs, OptionName(param::kErlangs),
            HelpOf(param::kErlangs, ", one curve each; or the range FROM:TO along the chart"),
            "LIST|FROM:TO");
    AddList(*blockingChart, loadCcs, OptionName(param::kCcs),
            HelpOf(param::kCcs, " (36 CCS = 1 E), as --erlangs"), "LIST|FROM:TO");
    AddList(*blockingChart, blockingCircuits, OptionName(param::kCircuits),
            Joined({"the range FROM:TO of circuits along the chart; or, with the load as the "
                    "range, the circuit counts (> 0, whole for ",
                    WholeCircuitModels(), "), one curve each"}),
            "FROM:TO|LIST");
    AddOutput(*blockingChart, blockingOutput);
    blockingChart->footer(Joined({kBlockingHelp, "\n\n", ModelFooter(), kListFooter}));

    capacityChart =
        sub.add_subcommand("capacity", "the largest load within each GoS against circuits");
    capacity.AddTo(*capacityChart, true);
    AddList(*capacityChart, capacityCircuits, "--circuits", "the range of circuits", "FROM:TO");
    capacityChart->add_flag("--per-circuit", perCircuit,
                            "the load per circuit (the group's efficiency)");
    AddOutput(*capacityChart, capacityOutput);
    capacityChart->footer(Joined({kCapacityHelp, "\n\n", ModelFooter(), kListFooter}));

    serviceLevelChart = sub.add_subcommand(
        "service-level", "a contact centre's service level and ASA against agents");
    AddList(*serviceLevelChart, calls, "--calls", "the calls offered in one interval (>= 0)");
    AddList(*serviceLevelChart, interval, "--interval",
            "the interval's length in minutes (> 0; default 30)");
    AddList(*serviceLevelChart, erlangs, "--erlangs",
            "the offered load in Erlangs, in place of --calls and --interval");
    AddList(*serviceLevelChart, aht, "--aht", "the average handling time in seconds (> 0)");
    AddList(*serviceLevelChart, sl, "--sl",
            "the service-level target: PERCENT of the calls answered within SECONDS (80/20)",
            "PERCENT/SECONDS");
    AddList(*serviceLevelChart, asa, "--asa", "a further target: the ASA at most, in seconds");
    AddList(*serviceLevelChart, maxOccupancy, "--max-occupancy-percent",
            "a further target: the occupancy at most, in percent");
    AddList(*serviceLevelChart, maxAbandon, "--max-abandon-percent",
            "a further target with --patience: the share who hang up at most, in percent");
    AddList(*serviceLevelChart, patience, "--patience",
            "the callers' mean patience in seconds: Erlang A (without it Erlang C)");
    AddList(*serviceLevelChart, lines, "--lines",
            "the trunk lines, each holding a call in service or waiting: blocked callers "
            "(M/M/N/K, with --patience M/M/N/K+M)");
    AddList(*serviceLevelChart, redialPercent, "--redial-percent",
            "with --lines or --max-blocking-percent: the share of blocked and abandoned callers "
            "who call again, in percent");
    AddList(*serviceLevelChart, maxBlocking, "--max-blocking-percent",
            "a further target on finite lines: the attempts blocked at most, in percent; "
            "without --lines each count takes the fewest lines meeting it");
    AddList(*serviceLevelChart, agents, "--agents", "the range of agents", "FROM:TO");
    AddOutput(*serviceLevelChart, serviceLevelOutput);
    serviceLevelChart->footer(Joined({kServiceLevelHelp, "\n\n", kListFooter}));
  }

  int Run(OutputSink& out, std::istream& /*in*/) override {
    const Output* output = nullptr;
    std::string text;
    // What cannot be drawn is refused before anything is written, the chart
    // and its csv alike.
    try {
      plot::Figure figure;
      if (blockingChart->parsed()) {
        figure = charts::ModelBlockingFigure(BlockingRequest());
        output = &blockingOutput;
      } else if (capacityChart->parsed()) {
        figure = charts::ModelCapacityFigure(CapacityRequest());
        output = &capacityOutput;
      } else {
        figure = charts::ServiceLevelFigureOf(ServiceLevelRequest());
        output = &serviceLevelOutput;
      }
      // The whole text is made in memory before any output is opened, so a refused chart leaves an
      // existing file as it was.
      text = FormNamed(Answers::kCharts, output->format).chartText(figure);
    } catch (const std::invalid_argument& refused) {
      // What the chart code cannot draw arrives as invalid_argument. Turned into a UsageError, it
      // ends with the status of a usage error and not of a failed write.
      throw UsageError(refused.what());
    }
    if (!output->file.Given() || output->file.text == "-") {
      out.Write(text);
      return 0;
    }
    const std::unique_ptr<OutputSink> file =
        CreateOutputFile(output->file.text, Joined({"-o ", EscapedText(output->file.text)}));
    file->Write(text);
    file->Close();
    return 0;
  }

 private:
  charts::BlockingRequest BlockingRequest() const {
    charts::BlockingRequest request;
    request.model = blocking.Options();
    request.gos = blocking.Gos(FindModelFace(blocking.model)->Target().name == param::kGos.name
                                   ? "GoS lines"
                                   : "target lines");
    request.xScale = blockingOutput.XScale();
    if (loadErlangs.Given() && loadCcs.Given()) {
      throw UsageError("give the load as --erlangs or as --ccs, not both");
    }
    if (!loadErlangs.Given() && !loadCcs.Given()) {
      throw UsageError("give the load: --erlangs LIST (or --ccs LIST)");
    }
    const bool inErlangs = loadErlangs.Given();
    const TextOption& load = inErlangs ? loadErlangs : loadCcs;
    const Param& loadParam = inErlangs ? param::kErlangs : param::kCcs;
    // A load in CCS is divided by 36 to give Erlangs: 360 CCS becomes 10 E. The request carries
    // Erlangs either way, while loadOption keeps the option used, so the chart can still speak of
    // the unit entered.
    const double perErlang = inErlangs ? 1 : 36;
    if (!blockingCircuits.Given()) {
      throw UsageError("--circuits is required: FROM:TO (or a list, with --erlangs FROM:TO)");
    }
    // The circuits are tested first, so when both texts look like ranges the circuits run along
    // the chart and the load is read as a list: --circuits 1:20 with --erlangs 1:9 fails for
    // giving 9 values. A stepped 10:40:10 is a list, and then the load has to be the range.
    if (IsRange(blockingCircuits.text)) {
      std::tie(request.from, request.to) = RangeOf(blockingCircuits, "--circuits", "1:60");
      request.loads = ValuesOf(load, loadParam);
      request.loadOption = OptionName(loadParam);
      // Divided only after ValuesOf has applied the rule, so a refusal quotes the number as typed.
      for (double& value : request.loads) value /= perErlang;
    } else if (IsRange(load.text)) {
      request.against = plot::BlockingAgainst::kLoad;
      request.loadOption = OptionName(loadParam);
      std::tie(request.from, request.to) = RangeOf(load, OptionName(loadParam), "0:50");
      // 0:1800 CCS becomes 0:50 E. RangeOf applies no param rule, so a load range may start at 0
      // although a listed load must be above 0.
      request.from /= perErlang;
      request.to /= perErlang;
      request.circuits =
          ValuesOf(blockingCircuits, FindModelFace(blocking.model)->PositiveCircuits());
    } else {
      throw UsageError(
          "one of --circuits and --erlangs is the range FROM:TO along the chart (--circuits 1:60 "
          "--erlangs 10,20, or --erlangs 0:50 --circuits 30,40)");
    }
    return request;
  }

  charts::CapacityRequest CapacityRequest() const {
    charts::CapacityRequest request;
    request.model = capacity.Options();
    request.gos = capacity.Gos("curves");
    // This chart draws one curve per target value, so without a value there is nothing to draw.
    // The blocking chart accepts an empty list, as its curves come from the loads or circuits.
    if (request.gos.empty()) {
      const Param& target = FindModelFace(capacity.model)->Target();
      throw UsageError(&target == &param::kGos
                           ? "--gos LIST is required"
                           : Joined({capacity.model, " needs ", OptionName(target), " LIST"}));
    }
    std::tie(request.from, request.to) = RangeOf(capacityCircuits, "--circuits", "1:100");
    request.perCircuit = perCircuit;
    request.xScale = capacityOutput.XScale();
    return request;
  }

  charts::ServiceLevelRequest ServiceLevelRequest() const {
    charts::ServiceLevelRequest request;
    // These lists are read without a Param's rule: here they are only parsed and counted, and
    // their bounds are left to ServiceLevelFigureOf, whose refusals Run turns into usage errors.
    request.calls = ListOf(calls, "--calls");
    request.erlangs = ListOf(erlangs, "--erlangs");
    if (interval.Given()) {
      if (erlangs.Given()) {
        throw UsageError("--interval goes with --calls: --erlangs is the load itself");
      }
      // Set only when given; otherwise the request keeps the value it was made with.
      request.intervalMinutes = ListOf(interval, "--interval");
    }
    if (!aht.Given()) {
      throw UsageError("--aht SECONDS is required");
    }
    request.ahtSeconds = ListOf(aht, "--aht");
    request.serviceLevels = ServiceLevelsOf(sl);
    request.asaSeconds = ListOf(asa, "--asa");
    request.maxOccupancyPercent = ListOf(maxOccupancy, "--max-occupancy-percent");
    request.maxAbandonPercent = ListOf(maxAbandon, "--max-abandon-percent");
    request.patienceSeconds = ListOf(patience, "--patience");
    request.lines = ListOf(lines, "--lines");
    request.redialPercent = ListOf(redialPercent, "--redial-percent");
    request.maxBlockingPercent = ListOf(maxBlocking, "--max-blocking-percent");
    std::tie(request.from, request.to) = RangeOf(agents, "--agents", "30:60");
    request.xScale = serviceLevelOutput.XScale();
    return request;
  }

  CLI::App* blockingChart = nullptr;
  ModelGiven blocking;
  TextOption loadErlangs;
  TextOption loadCcs;
  TextOption blockingCircuits;
  Output blockingOutput;

  CLI::App* capacityChart = nullptr;
  ModelGiven capacity;
  TextOption capacityCircuits;
  bool perCircuit = false;
  Output capacityOutput;

  CLI::App* serviceLevelChart = nullptr;
  TextOption calls;
  TextOption interval;
  TextOption erlangs;
  TextOption aht;
  TextOption sl;
  TextOption asa;
  TextOption maxOccupancy;
  TextOption maxAbandon;
  TextOption lines;
  TextOption redialPercent;
  TextOption maxBlocking;
  TextOption patience;
  TextOption agents;
  Output serviceLevelOutput;
};

}  // namespace

std::unique_ptr<VerbRunner> MakePlotRunner() { return std::make_unique<PlotRunner>(); }

}  // namespace zx
