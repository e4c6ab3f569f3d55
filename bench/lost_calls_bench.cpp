// Speed of the screens' lost-calls walks, Erlang B and Poisson: the forward
// answer at a large load, and the reverse search, which restarts the walk for
// every candidate load. One row per model; the benchmarks of a row keep the
// names they are compared by (BenchErlangBCircuitsNeeded/700_at_0_001, ...).

#include <benchmark/benchmark.h>

#include <string>

#include "erlangb/model/erlangb_model.h"
#include "poisson/model/poisson_model.h"
#include "traffic/forward_result.h"

namespace {

struct LostCallsModel {
  const char* name;  // ErlangB, Poisson
  zx::ForwardResult (*circuitsNeeded)(double load, double gos);
  double (*reverseSearch)(double gos, double circuits);
  double forwardLoad;
  double forwardGos;
  const char* forwardCase;
};

const LostCallsModel kModels[] = {
    {"ErlangB", zx::ErlangBCircuitsNeeded, zx::ErlangBReverseSearch, 700.0, 0.001, "700_at_0_001"},
    {"Poisson", zx::PoissonCircuitsNeeded, zx::PoissonReverseSearch, 700.0, 0.01, "700_at_0_01"},
};

struct ReverseCase {
  const char* name;
  double gos;
  double circuits;
};

const ReverseCase kReverseCases[] = {{"0_01_on_100", 0.01, 100.0}, {"0_01_on_727", 0.01, 727.0}};

void CircuitsNeeded(benchmark::State& state, const LostCallsModel& model) {
  double load = model.forwardLoad;
  double circuits = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    const auto answer = model.circuitsNeeded(load, model.forwardGos);
    benchmark::DoNotOptimize(answer);
    circuits = answer.circuits;
  }
  // One walk step per circuit: time per step.
  state.counters["step"] =
      benchmark::Counter(circuits * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ReverseSearch(benchmark::State& state, const LostCallsModel& model, ReverseCase c) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.circuits);
    const double load = model.reverseSearch(c.gos, c.circuits);
    benchmark::DoNotOptimize(load);
  }
}

const bool kRegistered = [] {
  for (const LostCallsModel& model : kModels) {
    const std::string prefix = std::string("Bench") + model.name;
    benchmark::RegisterBenchmark((prefix + "CircuitsNeeded/" + model.forwardCase).c_str(),
                                 CircuitsNeeded, model);
    for (const ReverseCase& c : kReverseCases) {
      benchmark::RegisterBenchmark((prefix + "ReverseSearch/" + c.name).c_str(), ReverseSearch,
                                   model, c)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
