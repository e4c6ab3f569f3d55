// The engine's answers one case at a time, for every model at any load:
// size (the circuits needed), reverse (the largest load the circuits carry)
// and blocking (the probability for given loads and circuits).


#include "cli/engine_models.h"
#include "cli/load_options.h"

namespace zx {

namespace {

// The order here is the order of the fields each answer pushes: its own first, then those of
// AddModelFields. Size for Erlang B gives load, circuits, carried_load, blocking.
std::vector<ResultColumn> Results(std::initializer_list<std::string_view> first,
                                  EngineModel model) {
  std::vector<ResultColumn> results = ReadableResults(first);
  for (const ResultColumn& result : ModelResults(model)) results.push_back(result);
  return results;
}

// The circuits a reverse or blocking case gives: Engset's are whole.
const Param& ReverseCircuits(EngineModel model) {
  // AddCommands declares the parameter and Reverse reads it through this one function, so the case
  // is asked for the very parameter the command lists.
  return model == EngineModel::kEngset ? param::kEngsetCircuits : param::kRealCircuits;
}
const Param& BlockingCircuits(EngineModel model) {
  return model == EngineModel::kEngset ? param::kEngsetAnyCircuits : param::kAnyCircuits;
}

// The model's fields are worked out at the servers found, not at the target, so a row shows what
// that number of circuits really gives.
template <EngineModel M>
void Size(const Case& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  const engine::Sizing sizing = ModelServersNeeded(M, c, load);
  Fields fields = {EngineField("load", load), EngineField("circuits", sizing.servers)};
  AddModelFields(M, c, sizing.servers, load, fields);
  out.Row(fields, "");
}

// The load is the answer here, not an input: it is solved from the circuits and the target, then
// fed back into the model for the remaining fields.
template <EngineModel M>
void Reverse(const Case& c, ResultWriter& out) {
  const double servers = c.At(ReverseCircuits(M));
  const double load = ModelMaxLoad(M, c, servers);
  Fields fields = {EngineField("load", load)};
  AddModelFields(M, c, servers, load, fields);
  out.Row(fields, "");
}

template <EngineModel M>
void Blocking(const Case& c, ResultWriter& out) {
  const double load = EngineLoad(c);
  Fields fields = {EngineField("load", load)};
  AddModelFields(M, c, c.At(BlockingCircuits(M)), load, fields);
  out.Row(fields, "");
}

// Size, Reverse and Blocking take the model as a template argument, as the answers are plain
// functions that receive nothing but the case and the writer.
template <EngineModel M>
void AddCommands(std::vector<Command>& commands) {
  const std::vector<const Param*> own = ModelParams(M);
  const std::string_view name = ModelName(M);
  // Only Engset is left without fractional circuits, because its sizing in ModelServersNeeded
  // takes no server count mode.
  commands.push_back({.verb = "size",
                      .model = name,
                      .params = ParamsOf(LoadParams(), own, TargetParam(M)),
                      .results = Results({"load", "circuits"}, M),
                      .answer = Size<M>,
                      .takesLoad = true,
                      .fractional = M != EngineModel::kEngset});
  commands.push_back({.verb = "reverse",
                      .model = name,
                      .params = ParamsOf(own, TargetParam(M), ReverseCircuits(M)),
                      .results = Results({"load"}, M),
                      .answer = Reverse<M>});
  // Erlang C gets no blocking command. This is an ordinary if, so Blocking is still instantiated
  // for Erlang C and has to compile for it.
  if (M == EngineModel::kErlangC) return;
  commands.push_back({.verb = "blocking",
                      .model = name,
                      .params = ParamsOf(LoadParams(), own, BlockingCircuits(M)),
                      .results = Results({"load"}, M),
                      .answer = Blocking<M>,
                      .takesLoad = true});
}

}  // namespace

const std::vector<Command>& EngineCommands() {
  // Built once, on the first call, and kept until the program ends, so references to the list and
  // its commands stay valid.
  static const std::vector<Command> kCommands = [] {
    std::vector<Command> commands;
    AddCommands<EngineModel::kErlangB>(commands);
    AddCommands<EngineModel::kPoisson>(commands);
    AddCommands<EngineModel::kEngset>(commands);
    AddCommands<EngineModel::kExtendedErlangB>(commands);
    AddCommands<EngineModel::kErlangC>(commands);
    return commands;
  }();
  return kCommands;
}

}  // namespace zx
