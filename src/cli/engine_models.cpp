/*
 * Gives every traffic model the same set of operations, so that a command can be written once and
 * told which model to use. Each operation switches on the model, reads the numbers that model
 * needs from the case and calls the matching engine function; Erlang C is handled after the
 * switch. A load comes from EngineLoad or ModelMaxLoad, a server count from the case or
 * ModelServersNeeded, and AddModelFields turns the pair into results. Its fields must match the
 * columns of ModelResults in name and order. No state is kept between calls.
 */
#include "cli/engine_models.h"

#include <algorithm>
#include <stdexcept>

#include "cli/load_options.h"
#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"
#include "fault/run_time_fault.h"

namespace zx {

namespace {

double Sources(const Case& c) { return c.At(param::kSources); }
// The case holds a percentage and the engine takes a share: 50 becomes 0.5.
double Retry(const Case& c) { return c.At(param::kRetryPercent) / 100; }
double DelayT(const Case& c) { return c.At(param::kDelayT); }

engine::ServerCount Count(const Case& c) {
  return c.fractional ? engine::ServerCount::kFractional : engine::ServerCount::kWhole;
}

}  // namespace

std::string_view ModelName(EngineModel model) {
  switch (model) {
    case EngineModel::kErlangB:
      return "erlang-b";
    case EngineModel::kPoisson:
      return "poisson";
    case EngineModel::kEngset:
      return "engset";
    case EngineModel::kExtendedErlangB:
      return "extended-erlang-b";
    case EngineModel::kErlangC:
      break;
  }
  return "erlang-c";
}

// The numbers a model needs besides load, circuits and target. Whatever Sources, Retry or DelayT
// reads for a model must be listed here, or its commands would not ask for it.
std::vector<const Param*> ModelParams(EngineModel model) {
  switch (model) {
    case EngineModel::kEngset:
      return {&param::kSources};
    case EngineModel::kExtendedErlangB:
      return {&param::kRetryPercent};
    case EngineModel::kErlangC:
      return {&param::kDelayT};
    case EngineModel::kErlangB:
    case EngineModel::kPoisson:
      break;
  }
  return {};
}

// ModelServersNeeded and ModelMaxLoad read the target through this function, so a command that
// calls them must list this same parameter.
const Param& TargetParam(EngineModel model) {
  return model == EngineModel::kErlangC ? param::kTarget : param::kGos;
}

double EngineLoad(const Case& c) {
  try {
    // An arithmetic fault is turned into std::invalid_argument, so the failed case reports a
    // message about the load, not about the calculation inside.
    return LoadValues(c).load;
  } catch (const ArithmeticFault&) {
    throw std::invalid_argument("the load of these calls is beyond the range of numbers");
  }
}

// One figure per model where the engine has several: call congestion, not time congestion, for
// Engset, and for Erlang C the probability of a delay beyond the case's own time.
double ModelProbability(EngineModel model, const Case& c, double servers, double load) {
  switch (model) {
    case EngineModel::kErlangB:
      return engine::ErlangB(servers, load);
    case EngineModel::kPoisson:
      return engine::PoissonBlocking(servers, load);
    case EngineModel::kEngset:
      return engine::Engset(Sources(c), servers, load).callCongestion;
    case EngineModel::kExtendedErlangB:
      return engine::ExtendedErlangB(servers, load, Retry(c)).blocking;
    case EngineModel::kErlangC:
      break;
  }
  return engine::ErlangCDelayBeyond(servers, load, DelayT(c));
}

// Engset is the one model that ignores the case's fractional setting; the others pass it on
// through Count.
engine::Sizing ModelServersNeeded(EngineModel model, const Case& c, double load) {
  const double target = c.At(TargetParam(model));
  switch (model) {
    case EngineModel::kErlangB:
      return engine::ErlangBServersNeeded(load, target, Count(c));
    case EngineModel::kPoisson:
      return engine::PoissonServersNeeded(load, target, Count(c));
    case EngineModel::kEngset:
      return engine::EngsetServersNeeded(Sources(c), load, target);
    case EngineModel::kExtendedErlangB:
      return engine::ExtendedErlangBServersNeeded(load, Retry(c), target, Count(c));
    case EngineModel::kErlangC:
      break;
  }
  return engine::ErlangCServersNeeded(load, DelayT(c), target, Count(c));
}

// The inverse question to ModelServersNeeded: the servers are fixed and the load is sought,
// against the same target parameter.
double ModelMaxLoad(EngineModel model, const Case& c, double servers) {
  const double target = c.At(TargetParam(model));
  switch (model) {
    case EngineModel::kErlangB:
      return engine::ErlangBMaxLoad(servers, target);
    case EngineModel::kPoisson:
      return engine::PoissonMaxLoad(servers, target);
    case EngineModel::kEngset:
      return engine::EngsetMaxLoad(Sources(c), servers, target);
    case EngineModel::kExtendedErlangB:
      return engine::ExtendedErlangBMaxLoad(servers, Retry(c), target);
    case EngineModel::kErlangC:
      break;
  }
  return engine::ErlangCMaxLoad(servers, DelayT(c), target);
}

std::vector<ResultColumn> ReadableResults(std::initializer_list<std::string_view> names) {
  std::vector<ResultColumn> results;
  for (const std::string_view name : names) results.push_back({name, kReadableWidth});
  return results;
}

// Names and order must follow the add calls of AddModelFields for the same model: a field added
// there needs its column here.
std::vector<ResultColumn> ModelResults(EngineModel model) {
  switch (model) {
    case EngineModel::kErlangB:
    case EngineModel::kPoisson:
      return ReadableResults({"carried_load", "blocking"});
    case EngineModel::kEngset:
      return ReadableResults({"carried_load", "time_congestion", "call_congestion"});
    case EngineModel::kExtendedErlangB:
      return ReadableResults({"total_offered", "carried_load", "blocking", "lost_share"});
    case EngineModel::kErlangC:
      break;
  }
  return ReadableResults(
      {"carried_load", "p_wait", "p_delay_beyond", "all_calls_delay", "delayed_calls_delay"});
}

void AddModelFields(EngineModel model, const Case& c, double servers, double load, Fields& fields) {
  auto add = [&](std::string_view name, double value) {
    fields.push_back(EngineField(name, value));
  };
  switch (model) {
    case EngineModel::kErlangB:
      add("carried_load", engine::ErlangBCarriedLoad(servers, load));
      add("blocking", engine::ErlangB(servers, load));
      return;
    case EngineModel::kPoisson: {
      // Computed once and used twice. The carried load is what is left after blocking: a load of
      // 10 with blocking 0.02 carries 9.8.
      const double blocking = engine::PoissonBlocking(servers, load);
      add("carried_load", load * (1 - blocking));
      add("blocking", blocking);
      return;
    }
    case EngineModel::kEngset: {
      // A single solution supplies all three fields, so they describe the same state of the
      // system.
      const engine::EngsetResult r = engine::Engset(Sources(c), servers, load);
      add("carried_load", r.carriedLoad);
      add("time_congestion", r.timeCongestion);
      add("call_congestion", r.callCongestion);
      return;
    }
    case EngineModel::kExtendedErlangB: {
      const engine::ExtendedErlangBResult r = engine::ExtendedErlangB(servers, load, Retry(c));
      add("total_offered", r.totalOffered);
      add("carried_load", r.carriedLoad);
      add("blocking", r.blocking);
      add("lost_share", r.lostShare);
      return;
    }
    // Calls wait here and are not lost, so the carried load is the whole load up to the number of
    // servers: 8 on 10 servers gives 8, 12 on 10 gives 10.
    case EngineModel::kErlangC:
      break;
  }
  // All busy once the queue grows without end.
  add("carried_load", std::min(load, servers));
  add("p_wait", engine::ErlangC(servers, load));
  // The only one of these fields that depends on the delay time of the case.
  add("p_delay_beyond", engine::ErlangCDelayBeyond(servers, load, DelayT(c)));
  add("all_calls_delay", engine::ErlangCMeanDelay(servers, load));
  add("delayed_calls_delay", engine::ErlangCMeanDelayOfDelayed(servers, load));
}

}  // namespace zx
