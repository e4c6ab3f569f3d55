/*
 * Wraps the rows of the engine's model table in faces that the commands use to read options, run
 * calculations and name result columns, and builds the help text about models from the same rows.
 * A face turns a case's options into the engine's value array, calls the row's functions with it,
 * and adds the answers as fields in the order its column list gives. The faces are built once and
 * shared, so pointers to them and their params can be held by commands. The second half joins row
 * names, options and summaries into sentences and wraps them to the help's width.
 */
#include "cli/models/engine_models.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "cli/framework/load_options.h"
#include "engine/arguments.h"
#include "fault/run_time_fault.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

// What the calls of a row whose circuits are trunk channels take, kbit/s in
// one direction.
constexpr std::string_view kCallResults[] = {"kbps_per_call", "peak_kbps", "mean_kbps"};
// Looked up in a row's results to find the mean number of busy circuits, which mean_kbps is worked
// out from.
constexpr std::string_view kCarriedLoad = "carried_load";

}  // namespace

// The face keeps a reference to the row, so the row must outlive it. Rules and params sit behind
// unique_ptr because params point at rules, and own and target point at params: growing the
// vectors then moves the owners but not the objects. own is filled in the order of row.parameters,
// and the other methods rely on own[i] belonging to row.parameters[i].
ModelFace::ModelFace(const engine::EngineModel& model) : row(model) {
  for (const engine::ModelParameter& p : row.parameters) {
    rules.push_back(std::make_unique<Rule>(Rule{p.refusal, p.range}));
    params.push_back(std::make_unique<Param>(Param{p.name, rules.back().get(), p.help}));
    own.push_back(params.back().get());
  }
  // A row whose target is --gos shares the one param::kGos object, so callers can tell by address
  // whether a model has a target of its own.
  if (row.targetName == param::kGos.name) {
    target = &param::kGos;
  } else {
    // The row's own target is stored in params but kept out of own, which would otherwise no
    // longer line up with row.parameters.
    params.push_back(std::make_unique<Param>(Param{row.targetName, &kProbability, row.targetHelp}));
    target = params.back().get();
  }
}

const Param& ModelFace::PositiveCircuits() const {
  return row.wholeServers ? param::kPositiveWholeCircuits : param::kRealCircuits;
}

const Param& ModelFace::AnyCircuits() const {
  return row.wholeServers ? param::kAnyWholeCircuits : param::kAnyCircuits;
}

// Slot i holds the value of own param i. An omitted param and one given as 0 look the same to the
// engine, so code that must tell them apart asks the case itself, as AddFields does.
engine::ModelValues ModelFace::Values(const CaseValues& c) const {
  engine::ModelValues given{};
  for (std::size_t i = 0; i < own.size(); ++i) given.at(i) = c.Has(*own[i]) ? c.At(*own[i]) : 0;
  return engine::ValuesGiven(row, given);
}

double ModelFace::Probability(const CaseValues& c, double servers, double load) const {
  return row.probability(Values(c), servers, load);
}

// Fractional counts need both the case to ask for them and the row to support them; otherwise the
// answer is a whole count, without an error.
engine::Sizing ModelFace::ServersNeeded(const CaseValues& c, double load) const {
  const engine::ServerCount count = c.fractional && row.fractional
                                        ? engine::ServerCount::kFractional
                                        : engine::ServerCount::kWhole;
  return row.serversNeeded(Values(c), load, c.At(*target), count);
}

double ModelFace::MaxLoad(const CaseValues& c, double servers) const {
  const double load = row.maxLoad(Values(c), servers, c.At(*target));
  // A load exactly at the bound passes. With --gos 0.5 and 1e9 circuits, Erlang B gives 1999999998
  // Erlangs, which is above 1e9 and is refused here.
  if (load > engine::kMaxLoad) {
    throw std::invalid_argument(Joined(
        {"the largest load --circuits ", RoundTripText(servers), " carry at ", OptionName(*target),
         " ", RoundTripText(c.At(*target)), " is ", ReadableText(load),
         " Erlangs: the engine takes at most ", engine::BoundText(engine::kMaxLoad), " Erlangs"}));
  }
  return load;
}

std::span<const Param* const> ModelFace::CallParams() const {
  return TakesCalls() ? zx::CallParams() : std::span<const Param* const>{};
}

// The order of columns here must match the order in which AddFields and AddCallFields add their
// fields: the row's results first, then the call's bandwidth.
std::vector<ResultColumn> ModelFace::Results() const {
  std::vector<ResultColumn> results;
  for (const std::string_view name : row.results) {
    const Param* needed = nullptr;
    for (std::size_t i = 0; i < own.size(); ++i) {
      // A result that exists for one own param is tied to it, so the column can be dropped when
      // that param is not given.
      if (row.parameters[i].onlyFor == name) needed = own[i];
    }
    results.push_back({name, kReadableWidth, needed});
  }
  for (const std::string_view name :
       TakesCalls() ? std::span(kCallResults) : std::span<const std::string_view>{}) {
    results.push_back({name, kReadableWidth, nullptr, true});
  }
  return results;
}

// The engine works out the row's results in one call, and values.at(i) belongs to row.results[i].
void ModelFace::AddFields(const CaseValues& c, double servers, double load, Fields& fields) const {
  const engine::ModelResults values = row.resultsAt(Values(c), servers, load);
  for (std::size_t i = 0; i < row.results.size(); ++i) {
    bool left = false;
    for (std::size_t k = 0; k < own.size(); ++k) {
      // Values passed 0 for the omitted param, so the number computed from it answers nothing the
      // case asked. Erlang C without --t, for example, gives no p_delay_beyond.
      if (row.parameters[k].onlyFor == row.results[i] && !c.Has(*own[k])) left = true;
    }
    // This comes before the finite check so that a result the case did not ask for cannot fail the
    // row.
    if (left) continue;
    // A row answered has a number in every cell.
    if (!std::isfinite(values.at(i))) {
      throw std::invalid_argument(Joined({ReadableText(load), " Erlangs on ", ReadableText(servers),
                                          " circuits: ", row.results[i],
                                          " has no finite value (the queue grows without end)"}));
    }
    fields.push_back(EngineField(row.results[i], values.at(i)));
  }
  // AddCallFields makes the same test, but it is needed here too: the lookup of carried_load below
  // is meant for trunk channel rows with a call.
  if (c.call == nullptr || !TakesCalls()) return;
  // The position of carried_load in row.results is also its position in values, so a trunk channel
  // row has to list it among its results.
  const auto carried = std::find(row.results.begin(), row.results.end(), kCarriedLoad);
  AddCallFields(c, servers, values.at(static_cast<std::size_t>(carried - row.results.begin())),
                fields);
}

// Takes the carried load as an argument so that the Erlang B table, which gets it from its
// recurrence and skips AddFields, can add the same three fields.
void ModelFace::AddCallFields(const CaseValues& c, double servers, double carried,
                              Fields& fields) const {
  if (c.call == nullptr || !TakesCalls()) return;
  const bandwidth::CallBandwidth call = bandwidth::BandwidthPerCall(CaseCall(*c.call, c));
  fields.push_back(EngineField(kCallResults[0], call.kbpsPerCall));
  fields.push_back(EngineField(kCallResults[1], bandwidth::GroupKbps(call, servers)));
  fields.push_back(EngineField(kCallResults[2], bandwidth::GroupKbps(call, carried)));
}

// Built on the first call and kept until the program ends. Commands capture faces by reference,
// which works because the vector is not changed afterwards.
std::span<const std::unique_ptr<ModelFace>> ModelFaces() {
  static const std::vector<std::unique_ptr<ModelFace>> kFaces = [] {
    std::vector<std::unique_ptr<ModelFace>> faces;
    for (const engine::EngineModel& row : engine::EngineModels()) {
      faces.push_back(std::make_unique<ModelFace>(row));
    }
    return faces;
  }();
  return kFaces;
}

const ModelFace* FindModelFace(std::string_view name) {
  for (const std::unique_ptr<ModelFace>& face : ModelFaces()) {
    if (face->Name() == name) return face.get();
  }
  return nullptr;
}

double EngineLoad(const CaseValues& c) {
  double load = 0;
  try {
    load = LoadValues(c).load;
  } catch (const ArithmeticFault&) {
    // The arithmetic fault becomes the same exception type as the bound check below, so callers
    // handle one kind of refusal for a load.
    throw std::invalid_argument("the load of these calls is beyond the range of numbers");
  }
  if (load > engine::kMaxLoad) {
    // --erlangs is not considered because its own rule already refuses values above 1e9; a load
    // that is too large here comes from a converted option.
    const Param& given = c.Has(param::kCcs) ? param::kCcs : param::kCalls;
    throw std::invalid_argument(
        Joined({"the load of ", OptionName(given), " ", RoundTripText(c.At(given)), " is ",
                ReadableText(load), " Erlangs: the engine takes at most ",
                engine::BoundText(engine::kMaxLoad), " Erlangs"}));
  }
  return load;
}

std::vector<ResultColumn> ReadableResults(std::initializer_list<std::string_view> names) {
  std::vector<ResultColumn> results;
  for (const std::string_view name : names) results.push_back({name, kReadableWidth});
  return results;
}

// What the engine's answers are worth, and where the input's own rounding
// limits them.
constexpr std::string_view kAccuracy =
    "Accuracy: probabilities within 1e-12 relative of the exact value down to "
    "1e-300, loads and real counts within 1e-12 of the exact root, each for the "
    "inputs as given. Where one unit in the last place of an input moves the "
    "exact value by more (Extended Erlang B with retries near 100 % at large "
    "loads), neighbouring inputs differ by more than 1e-12: the value is exact "
    "for the input as given, not for the quantity it was rounded from.";

std::string BoundSentence() {
  const std::string bound = engine::BoundText(engine::kMaxLoad);
  return Joined({"Loads are at most ", bound,
                 " Erlangs, and counts of circuits and sources at most ", bound,
                 ": the engine's one bound."});
}

}  // namespace zx

namespace zx {

namespace {

constexpr std::pair<engine::ModelVerb, std::string_view> kVerbNames[] = {
    {engine::ModelVerb::kSize, "size"},       {engine::ModelVerb::kBlocking, "blocking"},
    {engine::ModelVerb::kReverse, "reverse"}, {engine::ModelVerb::kTable, "table"},
    {engine::ModelVerb::kPlot, "plot"},
};

// A row's options beyond the load and the circuits: "--t LIST, --target LIST
// in place of --gos".
std::string OwnOptions(const ModelFace& model) {
  std::string options;
  for (const Param* p : model.OwnParams()) {
    options += Joined({options.empty() ? "" : ", ", OptionName(*p), " LIST"});
  }
  // Compares addresses, not names, relying on the constructor to point target at the shared
  // param::kGos.
  if (&model.Target() != &param::kGos) {
    options += Joined(
        {options.empty() ? "" : ", ", OptionName(model.Target()), " LIST in place of --gos"});
  }
  return options;
}

// The verbs a row does not take: "not in table".
std::string MissedVerbs(const engine::EngineModel& row) {
  std::string missed;
  for (const auto& [verb, name] : kVerbNames) {
    // The first missed verb opens the phrase and later ones are joined with "or": a row without
    // table and plot gives "not in table or plot".
    if (!row.Takes(verb)) missed += Joined({missed.empty() ? "not in " : " or ", name});
  }
  return missed;
}

}  // namespace

// Fills greedily: a word goes on the current line if it fits, and line counts the bytes written
// since the last break. Line breaks already in the text are kept and start a new count. A word
// longer than width is not split but gets a line to itself.
std::string Filled(std::string_view text, std::size_t width) {
  std::string filled;
  std::size_t line = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\n') {
      filled += '\n';
      line = 0;
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    // The 1 is the blank before the word. At width 10, "aaaa bbbb cc" puts bbbb on the first line
    // (4 + 1 + 4 = 9) and moves cc to the next (9 + 1 + 2 = 12).
    if (line > 0 && line + 1 + word.size() > width) {
      filled += '\n';
      line = 0;
    } else if (line > 0) {
      filled += ' ';
      ++line;
    }
    filled += word;
    line += word.size();
    // Steps over one blank but stops at a line break, which the top of the loop then copies and
    // uses to reset the count.
    at = end < text.size() && text[end] == ' ' ? end + 1 : end;
  }
  return filled;
}

namespace {

// Every row taking verb (any, without one), with the verbs it misses when
// listed for all of them.
std::string ModelSentence(std::optional<engine::ModelVerb> verb) {
  std::vector<const ModelFace*> listed;
  for (const std::unique_ptr<ModelFace>& face : ModelFaces()) {
    if (!verb || face->Row().Takes(*verb)) listed.push_back(face.get());
  }
  std::string sentence = "MODEL is";
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const ModelFace& model = *listed[i];
    std::string notes = OwnOptions(model);
    // With a verb given, the listed rows are those that take it, so there is nothing to note as
    // missed.
    const std::string missed = verb ? "" : MissedVerbs(model.Row());
    if (!missed.empty()) notes += Joined({notes.empty() ? "" : "; ", missed});
    // Testing for the first name before the last keeps a list of one from starting with "or".
    // Three names read "MODEL is a, b or c."
    sentence += Joined({i == 0                   ? " "
                        : i + 1 == listed.size() ? " or "
                                                 : ", ",
                        model.Name(), notes.empty() ? "" : " (", notes, notes.empty() ? "" : ")"});
  }
  return Filled(sentence + ".");
}

}  // namespace

std::string ModelLines() { return ModelSentence(std::nullopt); }

std::string ModelLinesOf(engine::ModelVerb verb) { return ModelSentence(verb); }

std::string WholeCircuitModels() {
  std::string names;
  for (const std::unique_ptr<ModelFace>& face : ModelFaces()) {
    if (face->Row().wholeServers) names += Joined({names.empty() ? "" : ", ", face->Name()});
  }
  return names;
}

namespace {

// What --codec adds for the rows taking verb whose circuits are trunk
// channels, or the empty text when none does.
std::string CallsSentence(engine::ModelVerb verb) {
  std::vector<std::string_view> names;
  for (const std::unique_ptr<ModelFace>& model : ModelFaces()) {
    if (model->Row().Takes(verb) && model->TakesCalls()) names.push_back(model->Name());
  }
  // The sentence below ends in a blank, and the text before it in ModelsFooter does too, so
  // leaving it out keeps the spacing right.
  if (names.empty()) return {};
  std::string sentence = "--codec NAME, for ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    sentence += Joined({i == 0 ? "" : i + 1 == names.size() ? " and " : ", ", names[i]});
  }
  return Joined(
      {sentence, verb == engine::ModelVerb::kTable ? " with a load" : "",
       " (their circuits are trunk channels; --ptime, --codec-kbps, --link, --ipv6, --srtp and "
       "--crtp as bandwidth takes them), adds kbps_per_call (what one call takes, kbit/s in one "
       "direction), peak_kbps (every circuit busy) and mean_kbps (at carried_load). "});
}

}  // namespace

std::string ModelsFooter(engine::ModelVerb verb) {
  std::string list = "Models:";
  bool first = true;
  for (const std::unique_ptr<ModelFace>& model : ModelFaces()) {
    if (!model->Row().Takes(verb)) continue;
    list += Joined({first ? " " : "; ", model->Name(), " (", model->Row().summary, ")"});
    first = false;
  }
  // Filled keeps the explicit line break, so the accuracy note starts on a line of its own after
  // the bound.
  return Filled(Joined({list, ". carried_load is otherwise the mean number of busy circuits. ",
                        CallsSentence(verb), BoundSentence(), "\n", kAccuracy}));
}

}  // namespace zx
