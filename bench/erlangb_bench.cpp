// Speed of the Erlang B walk: the forward answer at the largest usual load and
// the reverse search, which restarts the walk for every candidate load.

#include <benchmark/benchmark.h>

#include "erlangb/model/erlangb_model.h"

namespace {

void BM_ErlangBCircuitsNeeded(benchmark::State& state, double load, double gos) {
  double circuits = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    const auto answer = zx::ErlangBCircuitsNeeded(load, gos);
    benchmark::DoNotOptimize(answer);
    circuits = answer.circuits;
  }
  // One walk step per circuit: time per step.
  state.counters["step"] =
      benchmark::Counter(circuits * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ErlangBCircuitsNeeded, 700_at_0_001, 700.0, 0.001);

void BM_ErlangBReverseSearch(benchmark::State& state, double gos, double circuits) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(circuits);
    const double load = zx::ErlangBReverseSearch(gos, circuits);
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK_CAPTURE(BM_ErlangBReverseSearch, 0_01_on_100, 0.01, 100.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ErlangBReverseSearch, 0_01_on_727, 0.01, 727.0)->Unit(benchmark::kMicrosecond);

}  // namespace
