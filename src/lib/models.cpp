// The library's models: one for each row of the engine's table, its
// arguments checked by the rules the command line applies to its options,
// each refusal thrown as an InvalidArgument naming the argument as the
// option does.

#include "zephrolantimax/models.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "argument_check.h"
#include "engine/arguments.h"
#include "engine/model_table.h"

namespace zephrolantimax {

// Joins an engine row with its parameters in the library's own type, so that Model::Parameters can
// return a span without building anything. A Model reads everything it reports through such a row.
struct ModelRow {
  const zx::engine::EngineModel* engine = nullptr;
  std::vector<Parameter> parameters;
};

namespace {

namespace engine = zx::engine;

using detail::Check;
using detail::ValueText;

// The engine's values of a model's own parameters, each checked by its rule.
engine::ModelValues OwnValues(const ModelRow& row, std::span<const double> given) {
  // Values are matched to parameters by position alone, so the count must agree before the loop
  // below indexes both lists.
  const auto& parameters = row.engine->parameters;
  if (given.size() != parameters.size()) {
    std::string names;
    for (const engine::ModelParameter& p : parameters) {
      names += (names.empty() ? "" : ", ") + std::string(p.name);
    }
    throw InvalidArgument("", std::string(row.engine->name) + " takes " +
                                  std::to_string(parameters.size()) + " parameters" +
                                  (names.empty() ? "" : " (" + names + ")") + ", not " +
                                  std::to_string(given.size()));
  }
  // The first value refused ends the check, so with several bad values the earliest parameter is
  // the one named.
  for (std::size_t i = 0; i < given.size(); ++i) {
    Check(parameters[i].name, given[i], parameters[i].refusal);
  }
  return engine::ValuesGiven(*row.engine, given);
}

// The row decides whether a fraction is allowed: 10.5 circuits pass for erlang-b, while 2.5 are
// refused for engset. With positive set, 0 circuits are refused as well, which MaxLoad asks for.
void CheckCircuits(const ModelRow& row, double servers, bool positive) {
  if (row.engine->wholeServers) {
    Check("circuits", servers,
          positive ? engine::WholePositiveCountRefusal : engine::WholeCountRefusal);
  } else {
    Check("circuits", servers, positive ? engine::PositiveCountRefusal : engine::CountRefusal);
  }
}

// Runs an engine call, its refusals as the library's.
template <typename Call>
auto Engine(Call call) {
  // Catches what passes the argument rules but not the engine, such as a grade of service of
  // 1e-310. The engine does not say which argument it means, so the name stays empty; exceptions
  // of other kinds pass through unchanged.
  try {
    return call();
  } catch (const std::invalid_argument& refused) {
    throw InvalidArgument("", refused.what());
  }
}

// Keeps the order of the engine's table, which Models hands on. Each row points at the engine's
// entry instead of copying it, so that table has to stay in place as long as the rows are used.
std::vector<ModelRow> MakeRows() {
  std::vector<ModelRow> rows;
  for (const engine::EngineModel& model : engine::EngineModels()) {
    ModelRow row{.engine = &model, .parameters = {}};
    for (const engine::ModelParameter& p : model.parameters) {
      row.parameters.push_back(
          {.name = p.name, .help = p.help, .range = p.range, .onlyFor = p.onlyFor});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// There is no default case, so a compiler can warn when a verb is added but not mapped. kPlot
// leaves the switch for the final return, which also gives the function a value on every path.
constexpr engine::ModelVerb EngineVerb(Verb verb) {
  switch (verb) {
    case Verb::kSize:
      return engine::ModelVerb::kSize;
    case Verb::kBlocking:
      return engine::ModelVerb::kBlocking;
    case Verb::kReverse:
      return engine::ModelVerb::kReverse;
    case Verb::kTable:
      return engine::ModelVerb::kTable;
    case Verb::kPlot:
      break;
  }
  return engine::ModelVerb::kPlot;
}

}  // namespace

// The message goes to the base class for what(); the name is kept apart so that callers can tell
// the argument without reading the text. It is empty where no single argument is to blame.
InvalidArgument::InvalidArgument(const std::string& name, const std::string& message)
    : std::invalid_argument(message), argument(name) {}

std::string_view Model::Name() const { return row->engine->name; }
std::string_view Model::Title() const { return row->engine->title; }
std::string_view Model::Summary() const { return row->engine->summary; }
std::string_view Model::ProbabilityName() const { return row->engine->probabilityColumn; }
std::string_view Model::TargetName() const { return row->engine->targetName; }
std::string_view Model::TargetHelp() const { return row->engine->targetHelp; }
std::span<const Parameter> Model::Parameters() const { return row->parameters; }
std::span<const std::string_view> Model::ResultNames() const { return row->engine->results; }
bool Model::Takes(Verb verb) const { return row->engine->Takes(EngineVerb(verb)); }
bool Model::Fractional() const { return row->engine->fractional; }
bool Model::WholeServers() const { return row->engine->wholeServers; }

// The order of the checks decides which refusal is seen when several arguments are bad: the
// model's own parameters, then the load, then the circuits. Zero circuits are accepted here.
double Model::Probability(double servers, double load, std::span<const double> parameters) const {
  const engine::ModelValues values = OwnValues(*row, parameters);
  Check("erlangs", load, engine::LoadRefusal);
  CheckCircuits(*row, servers, false);
  return Engine([&] { return row->engine->probability(values, servers, load); });
}

// Here the load is checked before the model's parameters, and the target last, under the name the
// row gives it.
Sizing Model::ServersNeeded(double load, double target, std::span<const double> parameters,
                            ServerCount count) const {
  Check("erlangs", load, engine::LoadRefusal);
  const engine::ModelValues values = OwnValues(*row, parameters);
  Check(row->engine->targetName, target, engine::ProbabilityRefusal);
  // A fractional count is given only when it is asked for and the model supports it. Otherwise the
  // sizing falls back to whole circuits without an error, as for engset.
  const engine::ServerCount engineCount =
      count == ServerCount::kFractional && row->engine->fractional
          ? engine::ServerCount::kFractional
          : engine::ServerCount::kWhole;
  const engine::Sizing sizing =
      Engine([&] { return row->engine->serversNeeded(values, load, target, engineCount); });
  return {.servers = sizing.servers, .probability = sizing.probability};
}

// The reverse of ServersNeeded: the circuits are given and the load is sought, so zero circuits
// are refused.
double Model::MaxLoad(double servers, double target, std::span<const double> parameters) const {
  const engine::ModelValues values = OwnValues(*row, parameters);
  Check(row->engine->targetName, target, engine::ProbabilityRefusal);
  CheckCircuits(*row, servers, true);
  const double load = Engine([&] { return row->engine->maxLoad(values, servers, target); });
  // Each argument can be within its rule and the answer still exceed the loads the engine takes:
  // 1e9 circuits at a blocking of 0.5 would carry roughly 2e9 Erlangs offered. That is a
  // DomainError, since no one argument is wrong.
  if (load > engine::kMaxLoad) {
    throw DomainError("the largest load " + ValueText(servers) + " circuits carry at " +
                      std::string(row->engine->targetName) + " " + ValueText(target) + " is " +
                      ValueText(load) + " Erlangs: the engine takes at most " +
                      engine::BoundText(engine::kMaxLoad) + " Erlangs");
  }
  return load;
}

// Fills storage owned by the caller, whose length must match exactly. The copy comes after every
// check and the engine call, so a refusal leaves the caller's values untouched.
void Model::Results(double servers, double load, std::span<const double> parameters,
                    std::span<double> results) const {
  const std::size_t count = row->engine->results.size();
  if (results.size() != count) {
    throw InvalidArgument("", std::string(row->engine->name) + " has " + std::to_string(count) +
                                  " results, not " + std::to_string(results.size()));
  }
  const engine::ModelValues values = OwnValues(*row, parameters);
  Check("erlangs", load, engine::LoadRefusal);
  CheckCircuits(*row, servers, false);
  const engine::ModelResults all =
      Engine([&] { return row->engine->resultsAt(values, servers, load); });
  std::copy_n(all.begin(), count, results.begin());
}

// Sizes the vector from the row, so the length check in the overload it calls always passes.
std::vector<double> Model::Results(double servers, double load,
                                   std::span<const double> parameters) const {
  std::vector<double> results(row->engine->results.size());
  Results(servers, load, parameters, results);
  return results;
}

std::span<const Model> Models() {
  // The rows must be complete before the models are made, because each model is built on a row and
  // keeps using it. Neither list changes afterwards, which keeps the spans and references handed
  // out valid.
  static const std::vector<ModelRow> kRows = MakeRows();
  static const std::vector<Model> kModels = [] {
    std::vector<Model> models;
    models.reserve(kRows.size());
    for (const ModelRow& row : kRows) models.emplace_back(row);
    return models;
  }();
  return kModels;
}

// Compares names exactly, case included. The reference returned is to the element in the shared
// list, so it outlives the call; an unknown name is refused with the list of valid ones.
const Model& FindModel(std::string_view name) {
  for (const Model& model : Models()) {
    if (model.Name() == name) return model;
  }
  std::string names;
  for (const Model& model : Models()) {
    names += (names.empty() ? "" : ", ") + std::string(model.Name());
  }
  throw InvalidArgument(
      "model", "no model is named " + std::string(name) + " (the models are " + names + ")");
}

}  // namespace zephrolantimax
