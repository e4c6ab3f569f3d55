/*
 * Routes a model chosen at run time to that model's own functions, passing on the one extra value
 * it needs, if any. Each switch names every enumerator and has no default, and Erlang C breaks out
 * to the return after the switch, so every path returns a value. Domain checks are left to the
 * called functions.
 */
#include "engine/model_dispatch.h"

#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"

namespace zx::engine {

std::string_view ModelName(Model model) {
  switch (model) {
    case Model::kErlangB:
      return "erlang-b";
    case Model::kPoisson:
      return "poisson";
    case Model::kEngset:
      return "engset";
    case Model::kExtendedErlangB:
      return "extended-erlang-b";
    case Model::kErlangC:
      break;
  }
  return "erlang-c";
}

std::optional<Model> ModelNamed(std::string_view name) {
  for (const Model model : kModels) {
    // Searching through ModelName keeps the two directions in step, but a model left out of
    // kModels could not be found. The match is exact, so "Erlang-B" gives nothing.
    if (ModelName(model) == name) return model;
  }
  return std::nullopt;
}

double ModelProbability(Model model, const ModelValues& values, double servers, double load) {
  switch (model) {
    case Model::kErlangB:
      return ErlangB(servers, load);
    case Model::kPoisson:
      return PoissonBlocking(servers, load);
    case Model::kEngset:
      // Call congestion is what the target applies to here, not the time congestion.
      return Engset(values.sources, servers, load).callCongestion;
    case Model::kExtendedErlangB:
      return ExtendedErlangB(servers, load, values.retry).blocking;
    case Model::kErlangC:
      break;
  }
  return ErlangCDelayBeyond(servers, load, values.t);
}

Sizing ModelServersNeeded(Model model, const ModelValues& values, double load, double target,
                          ServerCount count) {
  switch (model) {
    case Model::kErlangB:
      return ErlangBServersNeeded(load, target, count);
    case Model::kPoisson:
      return PoissonServersNeeded(load, target, count);
    case Model::kEngset:
      // The requested kind of count is dropped here, so a caller asking for kFractional still gets
      // a whole count.
      return EngsetServersNeeded(values.sources, load, target);
    case Model::kExtendedErlangB:
      return ExtendedErlangBServersNeeded(load, values.retry, target, count);
    case Model::kErlangC:
      break;
  }
  // The target is a bound on P(delay > t), not on a blocking probability.
  return ErlangCServersNeeded(load, values.t, target, count);
}

double ModelMaxLoad(Model model, const ModelValues& values, double servers, double target) {
  switch (model) {
    case Model::kErlangB:
      return ErlangBMaxLoad(servers, target);
    case Model::kPoisson:
      return PoissonMaxLoad(servers, target);
    case Model::kEngset:
      return EngsetMaxLoad(values.sources, servers, target);
    case Model::kExtendedErlangB:
      return ExtendedErlangBMaxLoad(servers, values.retry, target);
    case Model::kErlangC:
      break;
  }
  return ErlangCMaxLoad(servers, values.t, target);
}

}  // namespace zx::engine
