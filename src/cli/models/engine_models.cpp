#include "cli/models/engine_models.h"

#include <algorithm>
#include <stdexcept>

#include "cli/framework/load_options.h"
#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"
#include "fault/run_time_fault.h"

namespace zx {

namespace {

double Sources(const Case& c) { return c.At(param::kSources); }
double Retry(const Case& c) { return c.At(param::kRetryPercent) / 100; }
double DelayT(const Case& c) { return c.At(param::kDelayT); }

// A case has the params of its own model only.
engine::ModelValues ValuesOf(engine::Model model, const Case& c) {
  engine::ModelValues values;
  if (model == engine::Model::kEngset) values.sources = Sources(c);
  if (model == engine::Model::kExtendedErlangB) values.retry = Retry(c);
  if (model == engine::Model::kErlangC) values.t = DelayT(c);
  return values;
}

engine::ServerCount Count(const Case& c) {
  return c.fractional ? engine::ServerCount::kFractional : engine::ServerCount::kWhole;
}

}  // namespace

std::vector<const Param*> ModelParams(engine::Model model) {
  switch (model) {
    case engine::Model::kEngset:
      return {&param::kSources};
    case engine::Model::kExtendedErlangB:
      return {&param::kRetryPercent};
    case engine::Model::kErlangC:
      return {&param::kDelayT};
    case engine::Model::kErlangB:
    case engine::Model::kPoisson:
      break;
  }
  return {};
}

const Param& TargetParam(engine::Model model) {
  return model == engine::Model::kErlangC ? param::kTarget : param::kGos;
}

double EngineLoad(const Case& c) {
  try {
    return LoadValues(c).load;
  } catch (const ArithmeticFault&) {
    throw std::invalid_argument("the load of these calls is beyond the range of numbers");
  }
}

double ModelProbability(engine::Model model, const Case& c, double servers, double load) {
  return engine::ModelProbability(model, ValuesOf(model, c), servers, load);
}

engine::Sizing ModelServersNeeded(engine::Model model, const Case& c, double load) {
  return engine::ModelServersNeeded(model, ValuesOf(model, c), load, c.At(TargetParam(model)),
                                    Count(c));
}

double ModelMaxLoad(engine::Model model, const Case& c, double servers) {
  return engine::ModelMaxLoad(model, ValuesOf(model, c), servers, c.At(TargetParam(model)));
}

std::vector<ResultColumn> ReadableResults(std::initializer_list<std::string_view> names) {
  std::vector<ResultColumn> results;
  for (const std::string_view name : names) results.push_back({name, kReadableWidth});
  return results;
}

std::vector<ResultColumn> ModelResults(engine::Model model) {
  switch (model) {
    case engine::Model::kErlangB:
    case engine::Model::kPoisson:
      return ReadableResults({"carried_load", "blocking"});
    case engine::Model::kEngset:
      return ReadableResults({"carried_load", "time_congestion", "call_congestion"});
    case engine::Model::kExtendedErlangB:
      return ReadableResults({"total_offered", "carried_load", "blocking", "lost_share"});
    case engine::Model::kErlangC:
      break;
  }
  return ReadableResults(
      {"carried_load", "p_wait", "p_delay_beyond", "all_calls_delay", "delayed_calls_delay"});
}

void AddModelFields(engine::Model model, const Case& c, double servers, double load,
                    Fields& fields) {
  auto add = [&](std::string_view name, double value) {
    fields.push_back(EngineField(name, value));
  };
  switch (model) {
    case engine::Model::kErlangB:
      add("carried_load", engine::ErlangBCarriedLoad(servers, load));
      add("blocking", engine::ErlangB(servers, load));
      return;
    case engine::Model::kPoisson: {
      add("carried_load", engine::PoissonCarriedLoad(servers, load));
      add("blocking", engine::PoissonBlocking(servers, load));
      return;
    }
    case engine::Model::kEngset: {
      const engine::EngsetResult r = engine::Engset(Sources(c), servers, load);
      add("carried_load", r.carriedLoad);
      add("time_congestion", r.timeCongestion);
      add("call_congestion", r.callCongestion);
      return;
    }
    case engine::Model::kExtendedErlangB: {
      const engine::ExtendedErlangBResult r = engine::ExtendedErlangB(servers, load, Retry(c));
      add("total_offered", r.totalOffered);
      add("carried_load", r.carriedLoad);
      add("blocking", r.blocking);
      add("lost_share", r.lostShare);
      return;
    }
    case engine::Model::kErlangC:
      break;
  }
  // All busy once the queue grows without end.
  add("carried_load", std::min(load, servers));
  add("p_wait", engine::ErlangC(servers, load));
  add("p_delay_beyond", engine::ErlangCDelayBeyond(servers, load, DelayT(c)));
  add("all_calls_delay", engine::ErlangCMeanDelay(servers, load));
  add("delayed_calls_delay", engine::ErlangCMeanDelayOfDelayed(servers, load));
}

}  // namespace zx
