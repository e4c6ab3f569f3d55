// Speed of Erlang A and of staffing on it: one evaluation of the queue, one
// sizing (the smallest agent count meeting the targets) from tens to
// thousands of agents, and a day of 48 half-hours sized interval by interval.

#include <benchmark/benchmark.h>

#include "engine/erlang_a.h"
#include "staffing/day_total.h"
#include "staffing/staffing.h"

namespace {

// The queue is built once before the loop, so an iteration times the ErlangA call alone, with 20 s
// as its answer time. Passing the result to DoNotOptimize keeps the compiler from dropping a call
// whose value nobody reads.
void BenchErlangA(benchmark::State& state, double load, double patience, int agents) {
  const zx::engine::ErlangAQueue queue{load, 240, patience, agents};
  for (auto _ : state) {
    benchmark::DoNotOptimize(queue);
    benchmark::DoNotOptimize(zx::engine::ErlangA(queue, 20));
  }
}
// The check values: 40 E on 46 agents, 240 s handling, 120 s patience, 20 s.
BENCHMARK_CAPTURE(BenchErlangA, 40_on_46, 40.0, 120.0, 46)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchErlangA, 2000_on_2040, 2000.0, 120.0, 2040)->Unit(benchmark::kMicrosecond);
// The same 40 E on 46 agents as the first case, with patience raised from 120 s to 3600 s. That is
// 15 times the 240 s handling time instead of half of it, so the two times differ by the effect of
// patience alone.
BENCHMARK_CAPTURE(BenchErlangA, 40_on_46_patience_1h, 40.0, 3600.0, 46)
    ->Unit(benchmark::kMicrosecond);
// Large centres, near their sized counts.
BENCHMARK_CAPTURE(BenchErlangA, 1e5_on_100200, 1e5, 120.0, 100200)->Unit(benchmark::kMicrosecond);
// The margin over the load is 600 agents on a million (0.06 %), against 200 on 1e5 (0.2 %) and 40
// on 2000 (2 %).
BENCHMARK_CAPTURE(BenchErlangA, 1e6_on_1000600, 1e6, 120.0, 1000600)->Unit(benchmark::kMicrosecond);

// The shares alone (everything but the ASA), as a sizing probes them.
void BenchErlangAShares(benchmark::State& state, double load, double patience, int agents) {
  const zx::engine::ErlangAQueue queue{load, 240, patience, agents};
  for (auto _ : state) {
    benchmark::DoNotOptimize(queue);
    benchmark::DoNotOptimize(zx::engine::ErlangAShares(queue, 20));
  }
}
// The first four cases repeat the inputs of BenchErlangA, so subtracting the two times gives what
// the ASA costs at each size.
BENCHMARK_CAPTURE(BenchErlangAShares, 40_on_46, 40.0, 120.0, 46)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchErlangAShares, 2000_on_2040, 2000.0, 120.0, 2040)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchErlangAShares, 1e5_on_100200, 1e5, 120.0, 100200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchErlangAShares, 1e6_on_1000600, 1e6, 120.0, 1000600)
    ->Unit(benchmark::kMicrosecond);
// Here the agents are 551,807 fewer than the Erlangs offered, about 0.55 %. The queue still
// settles, because in Erlang A callers who give up take the excess load away.
BENCHMARK_CAPTURE(BenchErlangAShares, 1e8_on_99448193_patience_1h, 1e8, 3600.0, 99448193)
    ->Unit(benchmark::kMicrosecond);

// Patience selects the model for the sizings below: a value gives an Erlang A request, nullopt an
// Erlang C one.
zx::staffing::StaffingRequest Request(double erlangs, std::optional<double> patience) {
  zx::staffing::StaffingRequest request;
  request.erlangs = erlangs;
  request.ahtSeconds = 240;
  request.serviceLevel = zx::staffing::ServiceLevelTarget{80, 20};
  // The 5 % cap is set only together with patience, since without patience no caller abandons and
  // there is nothing to cap.
  request.maxAbandonPercent = patience ? std::optional<double>(5) : std::nullopt;
  request.shrinkagePercent = 30;
  request.patienceSeconds = patience;
  return request;
}

// The answer leaves the loop as a counter, so a change in speed can be checked against a change in
// the agent count. It is a double because a fractional request may give a count that is not whole.
void BenchSizing(benchmark::State& state, double erlangs, std::optional<double> patience,
                 bool fractional) {
  zx::staffing::StaffingRequest request = Request(erlangs, patience);
  request.fractional = fractional;
  double agents = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    const zx::staffing::StaffingRow row = zx::staffing::AgentsNeeded(request);
    benchmark::DoNotOptimize(row);
    agents = row.agents;
  }
  state.counters["agents"] = agents;
}
// Erlang A: 80/20 and at most 5 % abandoning.
BENCHMARK_CAPTURE(BenchSizing, erlang_a_40, 40.0, 120.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_400, 400.0, 120.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_2000, 2000.0, 120.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_10000, 10000.0, 120.0, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_1e5, 1e5, 120.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_1e6, 1e6, 120.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_1e8_patience_1h, 1e8, 3600.0, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_400_patience_1h, 400.0, 3600.0, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_a_2000_patience_1h, 2000.0, 3600.0, false)
    ->Unit(benchmark::kMicrosecond);
// Erlang C: 80/20.
BENCHMARK_CAPTURE(BenchSizing, erlang_c_40, 40.0, std::nullopt, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSizing, erlang_c_2000, 2000.0, std::nullopt, false)
    ->Unit(benchmark::kMicrosecond);
// The only case that asks for a real agent count; compare it with erlang_c_40, which has the same
// inputs.
BENCHMARK_CAPTURE(BenchSizing, erlang_c_40_fractional, 40.0, std::nullopt, true)
    ->Unit(benchmark::kMicrosecond);

// A day of half-hours rising to 460 calls and falling again, with its total.
void BenchDay(benchmark::State& state, std::optional<double> patience) {
  for (auto _ : state) {
    // Declared inside the timed loop so that each iteration adds up one day from empty; outside
    // it, the days would pile up.
    zx::staffing::DayTotal total;
    for (int interval = 0; interval < 48; ++interval) {
      zx::staffing::StaffingRequest request = Request(0, patience);
      // The 0 passed to Request is only a placeholder. It is cleared so that the load comes from
      // the calls and the 240 s handling time.
      request.erlangs.reset();
      // Interval 1 has 20 calls, 23 and 24 both have 460, and 0 and 47 have none, so a day also
      // sizes two empty intervals. At the peak, 460 calls of 240 s in half an hour are about 61
      // Erlangs.
      request.calls = 10.0 * (interval < 24 ? interval : 47 - interval) * 2;
      total.Add(zx::staffing::AgentsNeeded(request));
    }
    benchmark::DoNotOptimize(total.AgentHoursScheduled());
  }
}
// The time shown is for the whole day; divide by 48 for the mean interval.
BENCHMARK_CAPTURE(BenchDay, erlang_a, 120.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchDay, erlang_c, std::nullopt)->Unit(benchmark::kMicrosecond);

}  // namespace
