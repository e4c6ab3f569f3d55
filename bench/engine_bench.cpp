// Speed of the engine: sizing (servers needed) from 700 to 1e6 Erlangs, whose
// cost must not grow with the load, the reverse calculation (the largest load
// on given servers), and, in the same run, the screens' walk at 700 Erlangs.
// Engset at 100, 10^4 and 10^6 sources: at most 1 us an evaluation and 2 us a
// sizing at any number of sources. Poisson at 1e9 Erlangs within Erlang B's
// bounds.

#include <benchmark/benchmark.h>

#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"
#include "erlangb/model/erlangb_model.h"

namespace {

using zx::engine::ServerCount;

void BenchEngineErlangBServersNeeded(benchmark::State& state, double load, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::ErlangBServersNeeded(load, gos));
  }
}
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 700_at_0_001, 700.0, 0.001);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 700_at_0_01, 700.0, 0.01);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 2000_at_0_01, 2000.0, 0.01);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 25000_at_0_001, 25000.0, 0.001);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 25000_at_0_005, 25000.0, 0.005);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 25000_at_0_01, 25000.0, 0.01);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 25000_at_1e_12, 25000.0, 1e-12);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 1e6_at_0_0008, 1e6, 0.0008);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 1e6_at_0_001, 1e6, 0.001);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 1e6_at_0_01, 1e6, 0.01);
BENCHMARK_CAPTURE(BenchEngineErlangBServersNeeded, 1e6_at_1e_12, 1e6, 1e-12);

// The engine's part of a streamed case of `size erlang-b` (the count, its
// carried load and its blocking), over the million loads that
// bench/cli_bench.sh sizes (0.001 to 1000 Erlangs in steps of 0.001 at a GoS
// of 0.01): one iteration is the million, so its time in ms is the mean
// sizing's in ns. The script subtracts it from the whole process's time.
void BenchEngineErlangBSizeCases(benchmark::State& state) {
  constexpr int kCases = 1000000;
  for (auto _ : state) {
    for (int k = 1; k <= kCases; ++k) {
      const double load = k / 1000.0;
      const zx::engine::Sizing sizing = zx::engine::ErlangBServersNeeded(load, 0.01);
      benchmark::DoNotOptimize(zx::engine::ErlangBCarriedLoad(sizing.servers, load));
      benchmark::DoNotOptimize(zx::engine::ErlangB(sizing.servers, load));
    }
  }
  state.SetItemsProcessed(state.iterations() * kCases);
}
BENCHMARK(BenchEngineErlangBSizeCases)->Unit(benchmark::kMillisecond);

// The screens' walk from circuit 1, for comparison.
void BenchScreensErlangBCircuitsNeeded(benchmark::State& state, double load, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::ErlangBCircuitsNeeded(load, gos));
  }
}
BENCHMARK_CAPTURE(BenchScreensErlangBCircuitsNeeded, 700_at_0_001, 700.0, 0.001);

void BenchEngineErlangBFractionalServers(benchmark::State& state, double load, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::ErlangBServersNeeded(load, gos, ServerCount::kFractional));
  }
}
BENCHMARK_CAPTURE(BenchEngineErlangBFractionalServers, 700_at_0_001, 700.0, 0.001);
BENCHMARK_CAPTURE(BenchEngineErlangBFractionalServers, 1e6_at_0_01, 1e6, 0.01);

void BenchEngineErlangBMaxLoad(benchmark::State& state, double servers, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(servers);
    benchmark::DoNotOptimize(zx::engine::ErlangBMaxLoad(servers, gos));
  }
}
// About 700 Erlangs each.
BENCHMARK_CAPTURE(BenchEngineErlangBMaxLoad, 763_at_0_001, 763.0, 0.001);
BENCHMARK_CAPTURE(BenchEngineErlangBMaxLoad, 728_at_0_01, 728.0, 0.01);
BENCHMARK_CAPTURE(BenchEngineErlangBMaxLoad, 639_at_0_1, 639.0, 0.1);
BENCHMARK_CAPTURE(BenchEngineErlangBMaxLoad, 727_5_at_0_01, 727.5, 0.01);
BENCHMARK_CAPTURE(BenchEngineErlangBMaxLoad, 25225_at_0_001, 25225.0, 0.001);
BENCHMARK_CAPTURE(BenchEngineErlangBMaxLoad, 1e6_at_0_01, 1e6, 0.01);

void BenchEngineErlangB(benchmark::State& state, double servers, double load) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::ErlangB(servers, load));
  }
}
BENCHMARK_CAPTURE(BenchEngineErlangB, 763_on_700, 763.0, 700.0);
BENCHMARK_CAPTURE(BenchEngineErlangB, 25000_on_25000, 25000.0, 25000.0);
BENCHMARK_CAPTURE(BenchEngineErlangB, 1e6_on_1e6, 1e6, 1e6);
BENCHMARK_CAPTURE(BenchEngineErlangB, 990099_on_1_188e6, 990099.0, 1.188e6);

void BenchEnginePoissonServersNeeded(benchmark::State& state, double load, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::PoissonServersNeeded(load, gos));
  }
}
BENCHMARK_CAPTURE(BenchEnginePoissonServersNeeded, 700_at_0_001, 700.0, 0.001);
BENCHMARK_CAPTURE(BenchEnginePoissonServersNeeded, 25000_at_0_01, 25000.0, 0.01);
BENCHMARK_CAPTURE(BenchEnginePoissonServersNeeded, 1e6_at_0_01, 1e6, 0.01);

void BenchEngineErlangCServersNeeded(benchmark::State& state, double load, double t) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::ErlangCServersNeeded(load, t, 0.2));
  }
}
BENCHMARK_CAPTURE(BenchEngineErlangCServersNeeded, 700_t_0_1, 700.0, 0.1);
BENCHMARK_CAPTURE(BenchEngineErlangCServersNeeded, 25000_t_0_1, 25000.0, 0.1);
BENCHMARK_CAPTURE(BenchEngineErlangCServersNeeded, 1e6_t_0_1, 1e6, 0.1);

void BenchEngineExtendedErlangB(benchmark::State& state, double servers, double load,
                                double retry) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::ExtendedErlangB(servers, load, retry));
  }
}
BENCHMARK_CAPTURE(BenchEngineExtendedErlangB, 25_on_20_at_50_percent, 25.0, 20.0, 0.5);
BENCHMARK_CAPTURE(BenchEngineExtendedErlangB, 700_on_700_at_99_percent, 700.0, 700.0, 0.99);

// Each at about half a source's share of the servers busy, near the answer
// of a 1 % sizing.
void BenchEngineEngset(benchmark::State& state, double sources) {
  const double load = 0.5 * sources;
  const double servers = zx::engine::EngsetServersNeeded(sources, load, 0.01).servers;
  for (auto _ : state) {
    benchmark::DoNotOptimize(servers);
    benchmark::DoNotOptimize(zx::engine::Engset(sources, servers, load));
  }
}
BENCHMARK_CAPTURE(BenchEngineEngset, 100_sources, 100.0);
BENCHMARK_CAPTURE(BenchEngineEngset, 1e4_sources, 1e4);
BENCHMARK_CAPTURE(BenchEngineEngset, 1e6_sources, 1e6);
// Above 1e7 sources in long double, for its digits.
BENCHMARK_CAPTURE(BenchEngineEngset, 1e9_sources, 1e9);

void BenchEngineEngsetServersNeeded(benchmark::State& state, double sources, double gos) {
  const double load = 0.5 * sources;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gos);
    benchmark::DoNotOptimize(zx::engine::EngsetServersNeeded(sources, load, gos));
  }
}
BENCHMARK_CAPTURE(BenchEngineEngsetServersNeeded, 100_at_0_01, 100.0, 0.01);
BENCHMARK_CAPTURE(BenchEngineEngsetServersNeeded, 1e4_at_0_01, 1e4, 0.01);
BENCHMARK_CAPTURE(BenchEngineEngsetServersNeeded, 1e6_at_0_01, 1e6, 0.01);
BENCHMARK_CAPTURE(BenchEngineEngsetServersNeeded, 1e6_at_1e_12, 1e6, 1e-12);
BENCHMARK_CAPTURE(BenchEngineEngsetServersNeeded, 1e9_at_0_01, 1e9, 0.01);

void BenchEnginePoissonAtLargeLoads(benchmark::State& state, double load, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(zx::engine::PoissonServersNeeded(load, gos));
  }
}
BENCHMARK_CAPTURE(BenchEnginePoissonAtLargeLoads, 1e9_at_0_01, 1e9, 0.01);
BENCHMARK_CAPTURE(BenchEnginePoissonAtLargeLoads, 1e9_at_1e_12, 1e9, 1e-12);

void BenchEnginePoissonMaxLoad(benchmark::State& state, double servers, double gos) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(servers);
    benchmark::DoNotOptimize(zx::engine::PoissonMaxLoad(servers, gos));
  }
}
BENCHMARK_CAPTURE(BenchEnginePoissonMaxLoad, 1e9_at_1e_12, 1e9, 1e-12);
BENCHMARK_CAPTURE(BenchEnginePoissonMaxLoad, 1e6_at_0_01, 1e6, 0.01);

}  // namespace
