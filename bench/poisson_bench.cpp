// Speed of the Poisson walk: the forward answer at a large load and the
// reverse search, which restarts the walk for every candidate load.

#include <benchmark/benchmark.h>

#include "poisson/model/poisson_model.h"

namespace {

void BM_PoissonCircuitsNeeded(benchmark::State& state, double load, double gos) {
  double circuits = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    const auto answer = zx::PoissonCircuitsNeeded(load, gos);
    benchmark::DoNotOptimize(answer);
    circuits = answer.circuits;
  }
  // One evaluation and one advance per circuit: time per step.
  state.counters["step"] =
      benchmark::Counter(circuits * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_PoissonCircuitsNeeded, 700_at_0_01, 700.0, 0.01);

void BM_PoissonReverseSearch(benchmark::State& state, double gos, double circuits) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(circuits);
    const double load = zx::PoissonReverseSearch(gos, circuits);
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK_CAPTURE(BM_PoissonReverseSearch, 0_01_on_100, 0.01, 100.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PoissonReverseSearch, 0_01_on_727, 0.01, 727.0)->Unit(benchmark::kMicrosecond);

}  // namespace
