#include "charts/chart_model.h"

#include <array>
#include <limits>
#include <utility>

#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"

namespace zx::charts {

namespace {

constexpr double kPercent = 100;

constexpr std::array<std::pair<std::string_view, ChartModel>, 5> kNames = {{
    {"erlang-b", ChartModel::kErlangB},
    {"poisson", ChartModel::kPoisson},
    {"engset", ChartModel::kEngset},
    {"extended-erlang-b", ChartModel::kExtendedErlangB},
    {"erlang-c", ChartModel::kErlangC},
}};

double Retry(const ModelCase& model) { return model.retryPercent / kPercent; }

}  // namespace

std::optional<ChartModel> ChartModelNamed(std::string_view name) {
  for (const auto& [modelName, model] : kNames) {
    if (modelName == name) {
      return model;
    }
  }
  return std::nullopt;
}

std::vector<std::string> ChartModelNames() {
  std::vector<std::string> names;
  names.reserve(kNames.size());
  for (const auto& [name, model] : kNames) {
    names.emplace_back(name);
  }
  return names;
}

std::string_view ModelTitle(ChartModel model) {
  switch (model) {
    case ChartModel::kErlangB:
      return "Erlang B";
    case ChartModel::kPoisson:
      return "Poisson";
    case ChartModel::kEngset:
      return "Engset";
    case ChartModel::kExtendedErlangB:
      return "Extended Erlang B";
    case ChartModel::kErlangC:
      return "Erlang C";
  }
  return "";
}

std::string_view ProbabilityLabel(ChartModel model) {
  switch (model) {
    case ChartModel::kEngset:
      return "Call congestion";
    case ChartModel::kErlangC:
      return "P(delay > t)";
    default:
      return "Blocking probability";
  }
}

std::string_view ProbabilityColumn(ChartModel model) {
  switch (model) {
    case ChartModel::kEngset:
      return "call_congestion";
    case ChartModel::kErlangC:
      return "p_delay_beyond";
    default:
      return "blocking";
  }
}

std::string_view GosColumn(ChartModel model) {
  return model == ChartModel::kErlangC ? "target" : "gos";
}

double Probability(const ModelCase& model, double servers, double load) {
  switch (model.model) {
    case ChartModel::kErlangB:
      return engine::ErlangB(servers, load);
    case ChartModel::kPoisson:
      return engine::PoissonBlocking(servers, load);
    case ChartModel::kEngset:
      if (load >= model.sources) {
        return std::numeric_limits<double>::quiet_NaN();
      }
      if (servers >= model.sources) {
        return 0;  // every source finds a server: the engine need not count them
      }
      return engine::Engset(model.sources, servers, load).callCongestion;
    case ChartModel::kExtendedErlangB:
      return engine::ExtendedErlangB(servers, load, Retry(model)).blocking;
    case ChartModel::kErlangC:
      return engine::ErlangCDelayBeyond(servers, load, model.t);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

engine::Sizing ServersNeeded(const ModelCase& model, double load, double gos) {
  switch (model.model) {
    case ChartModel::kErlangB:
      return engine::ErlangBServersNeeded(load, gos);
    case ChartModel::kPoisson:
      return engine::PoissonServersNeeded(load, gos);
    case ChartModel::kEngset:
      return engine::EngsetServersNeeded(model.sources, load, gos);
    case ChartModel::kExtendedErlangB:
      return engine::ExtendedErlangBServersNeeded(load, Retry(model), gos);
    case ChartModel::kErlangC:
      return engine::ErlangCServersNeeded(load, model.t, gos);
  }
  return {};
}

std::optional<double> MaxLoad(const ModelCase& model, double servers, double gos) {
  switch (model.model) {
    case ChartModel::kErlangB:
      return engine::ErlangBMaxLoad(servers, gos);
    case ChartModel::kPoisson:
      return engine::PoissonMaxLoad(servers, gos);
    case ChartModel::kEngset:
      if (servers >= model.sources) {
        return std::nullopt;
      }
      return engine::EngsetMaxLoad(model.sources, servers, gos);
    case ChartModel::kExtendedErlangB:
      return engine::ExtendedErlangBMaxLoad(servers, Retry(model), gos);
    case ChartModel::kErlangC:
      return engine::ErlangCMaxLoad(servers, model.t, gos);
  }
  return std::nullopt;
}

}  // namespace zx::charts
