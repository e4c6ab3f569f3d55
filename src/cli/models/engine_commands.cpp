// The engine's answers one case at a time, for every model of the engine's
// table at any load: size (the circuits needed), reverse (the largest load
// the circuits carry) and blocking (the probabilities for given loads and
// circuits), each for the rows that take it.

#include "cli/framework/load_options.h"
#include "cli/models/engine_models.h"

namespace zx {

namespace {

// The columns named in first precede the model's own, the order in which the answers below put
// their fields before AddFields appends the rest.
std::vector<ResultColumn> Results(std::initializer_list<std::string_view> first,
                                  const ModelFace& model) {
  std::vector<ResultColumn> results = ReadableResults(first);
  for (const ResultColumn& result : model.Results()) results.push_back(result);
  return results;
}

// The model's fields are computed at the count found, not at the target. In the tests 25000
// Erlangs at a grade of service of 0.01 need 24831 circuits, and the blocking shown is about
// 0.00997.
void Size(const ModelFace& model, const CaseValues& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  const engine::Sizing sizing = model.ServersNeeded(c, load);
  Fields fields = {EngineField("load", load), EngineField("circuits", sizing.servers)};
  model.AddFields(c, sizing.servers, load, fields);
  out.Row(fields, "");
}

// The load found can be 0, as for 0.001 circuits at 0.01 with erlang-b in the tests, so AddFields
// has to cope with a zero load.
void Reverse(const ModelFace& model, const CaseValues& c, ResultWriter& out) {
  const double servers = c.At(model.PositiveCircuits());
  const double load = model.MaxLoad(c, servers);
  Fields fields = {EngineField("load", load)};
  model.AddFields(c, servers, load, fields);
  out.Row(fields, "");
}

// Nothing is solved for here: load and circuits are both given, and AddFields does the work.
void Blocking(const ModelFace& model, const CaseValues& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  Fields fields = {EngineField("load", load)};
  model.AddFields(c, c.At(model.AnyCircuits()), load, fields);
  out.Row(fields, "");
}

// The own params a blocking case may leave out: those only one result needs.
std::vector<const Param*> OptionalInBlocking(const ModelFace& model) {
  std::vector<const Param*> optional;
  // Pairs the two lists by index, so OwnParams must keep the order of the row's parameters.
  for (std::size_t i = 0; i < model.OwnParams().size(); ++i) {
    if (!model.Row().parameters[i].onlyFor.empty()) optional.push_back(model.OwnParams()[i]);
  }
  for (const Param* param : model.CallParams()) optional.push_back(param);
  return optional;
}

// The answers capture model by reference, so it must outlive the commands. The three tests are
// independent: a row gets a command for each verb it takes.
void AddCommands(const ModelFace& model, std::vector<Command>& commands) {
  const engine::EngineModel& row = model.Row();
  const std::span<const Param* const> own = model.OwnParams();
  if (row.Takes(engine::ModelVerb::kSize)) {
    commands.push_back(
        {.verb = "size",
         .model = row.name,
         .params = ParamsOf(LoadParams(), own, model.Target(), model.CallParams()),
         .results = Results({"load", "circuits"}, model),
         .answer = [&model](const CaseValues& c, ResultWriter& out) { Size(model, c, out); },
         .takesLoad = true,
         .fractional = row.fractional,
         .calls = model.TakesCalls(),
         .optional = ParamsOf(model.CallParams())});
  }
  // Load is the result here, so neither the load params nor takesLoad appear.
  if (row.Takes(engine::ModelVerb::kReverse)) {
    commands.push_back(
        {.verb = "reverse",
         .model = row.name,
         .params = ParamsOf(own, model.Target(), model.PositiveCircuits(), model.CallParams()),
         .results = Results({"load"}, model),
         .answer = [&model](const CaseValues& c, ResultWriter& out) { Reverse(model, c, out); },
         .calls = model.TakesCalls(),
         .optional = ParamsOf(model.CallParams())});
  }
  // No target is asked for, and own params tied to particular results become optional, unlike in
  // the other two verbs.
  if (row.Takes(engine::ModelVerb::kBlocking)) {
    commands.push_back(
        {.verb = "blocking",
         .model = row.name,
         .params = ParamsOf(LoadParams(), own, model.AnyCircuits(), model.CallParams()),
         .results = Results({"load"}, model),
         .answer = [&model](const CaseValues& c, ResultWriter& out) { Blocking(model, c, out); },
         .takesLoad = true,
         .calls = model.TakesCalls(),
         .optional = OptionalInBlocking(model)});
  }
}

}  // namespace

const std::vector<Command>& EngineCommands() {
  // The commands live until the program ends, and so must the faces their answers refer to.
  static const std::vector<Command> kCommands = [] {
    std::vector<Command> commands;
    for (const std::unique_ptr<ModelFace>& model : ModelFaces()) AddCommands(*model, commands);
    return commands;
  }();
  return kCommands;
}

}  // namespace zx
