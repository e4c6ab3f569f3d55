// Speed of the Erlang C walk: the whole delay table at the largest load that
// completes it, and the reverse search, which restarts the walk for every
// candidate load.

#include <benchmark/benchmark.h>

#include "erlangc/model/erlangc_model.h"
#include "traffic/t_values.h"

namespace {

// The walk up to the first row of 706 Erlangs, advances only.
void BenchErlangCWalkAdvance(benchmark::State& state) {
  constexpr int kSteps = 706;
  for (auto _ : state) {
    zx::ErlangCWalk walk = zx::ErlangCWalkStart(706);
    for (int i = 0; i < kSteps; ++i) zx::ErlangCWalkAdvance(walk);
    benchmark::DoNotOptimize(walk);
  }
  state.counters["step"] =
      benchmark::Counter(kSteps * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BenchErlangCWalkAdvance);

void BenchErlangCTable(benchmark::State& state, double load, zx::TValues thresholds) {
  double circuits = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    zx::ErlangCTableWalk table(load, thresholds);
    while (table.Next()) benchmark::DoNotOptimize(table.Row());
    circuits = table.Row().circuits;
  }
  // One advance per circuit up to the last row: time per step.
  state.counters["step"] =
      benchmark::Counter(circuits * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BenchErlangCTable, 706_one_threshold, 706.0, zx::TValues{{9.999}, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchErlangCTable, 706_seven_thresholds, 706.0,
                  zx::TValues{{0.5, 1, 2, 3, 5, 7, 9.999}, 7})
    ->Unit(benchmark::kMicrosecond);

void BenchErlangCReverseSearch(benchmark::State& state, double t, double target, double circuits) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(circuits);
    const double load = zx::ErlangCReverseSearch(t, target, circuits);
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK_CAPTURE(BenchErlangCReverseSearch, t0_5_target0_1_on_20, 0.5, 0.1, 20.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchErlangCReverseSearch, t0_5_target0_1_on_700, 0.5, 0.1, 700.0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
