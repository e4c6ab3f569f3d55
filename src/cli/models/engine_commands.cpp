// The engine's answers one case at a time, for every model at any load:
// size (the circuits needed), reverse (the largest load the circuits carry)
// and blocking (the probability for given loads and circuits).

#include "cli/framework/load_options.h"
#include "cli/models/engine_models.h"

namespace zx {

namespace {

std::vector<ResultColumn> Results(std::initializer_list<std::string_view> first,
                                  engine::Model model) {
  std::vector<ResultColumn> results = ReadableResults(first);
  for (const ResultColumn& result : ModelResults(model)) results.push_back(result);
  return results;
}

// The circuits a reverse or blocking case gives: Engset's are whole.
const Param& ReverseCircuits(engine::Model model) {
  return model == engine::Model::kEngset ? param::kEngsetCircuits : param::kRealCircuits;
}
const Param& BlockingCircuits(engine::Model model) {
  return model == engine::Model::kEngset ? param::kEngsetAnyCircuits : param::kAnyCircuits;
}

template <engine::Model M>
void Size(const Case& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  const engine::Sizing sizing = ModelServersNeeded(M, c, load);
  Fields fields = {EngineField("load", load), EngineField("circuits", sizing.servers)};
  AddModelFields(M, c, sizing.servers, load, fields);
  out.Row(fields, "");
}

template <engine::Model M>
void Reverse(const Case& c, ResultWriter& out) {
  const double servers = c.At(ReverseCircuits(M));
  const double load = ModelMaxLoad(M, c, servers);
  Fields fields = {EngineField("load", load)};
  AddModelFields(M, c, servers, load, fields);
  out.Row(fields, "");
}

template <engine::Model M>
void Blocking(const Case& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  Fields fields = {EngineField("load", load)};
  AddModelFields(M, c, c.At(BlockingCircuits(M)), load, fields);
  out.Row(fields, "");
}

template <engine::Model M>
void AddCommands(std::vector<Command>& commands) {
  const std::vector<const Param*> own = ModelParams(M);
  const std::string_view name = engine::ModelName(M);
  commands.push_back({.verb = "size",
                      .model = name,
                      .params = ParamsOf(LoadParams(), own, TargetParam(M)),
                      .results = Results({"load", "circuits"}, M),
                      .answer = Size<M>,
                      .takesLoad = true,
                      .fractional = M != engine::Model::kEngset});
  commands.push_back({.verb = "reverse",
                      .model = name,
                      .params = ParamsOf(own, TargetParam(M), ReverseCircuits(M)),
                      .results = Results({"load"}, M),
                      .answer = Reverse<M>});
  if (M == engine::Model::kErlangC) return;
  commands.push_back({.verb = "blocking",
                      .model = name,
                      .params = ParamsOf(LoadParams(), own, BlockingCircuits(M)),
                      .results = Results({"load"}, M),
                      .answer = Blocking<M>,
                      .takesLoad = true});
}

}  // namespace

const std::vector<Command>& EngineCommands() {
  static const std::vector<Command> kCommands = [] {
    std::vector<Command> commands;
    AddCommands<engine::Model::kErlangB>(commands);
    AddCommands<engine::Model::kPoisson>(commands);
    AddCommands<engine::Model::kEngset>(commands);
    AddCommands<engine::Model::kExtendedErlangB>(commands);
    AddCommands<engine::Model::kErlangC>(commands);
    return commands;
  }();
  return kCommands;
}

}  // namespace zx
