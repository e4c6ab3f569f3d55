// Speed of finite lines with redials (M/M/N/K+M): one evaluation, the fewest
// lines for a blocking cap, and a sizing of agents and lines together, from
// tens to thousands of Erlangs (240 s handling, 120 s patience, 80 % within
// 20 s, at most 1 % blocked).

#include <benchmark/benchmark.h>

#include "engine/finite_lines.h"
#include "engine/finite_lines_sizing.h"
#include "staffing/staffing.h"

namespace {

using zx::engine::FiniteLinesCentre;

// The centre's fields are, in order, Erlangs, handling seconds, patience seconds, redialling
// share, agents and lines. DoNotOptimize on the centre makes the compiler treat it as changed, so
// the evaluation cannot be moved out of the loop.
void EvaluateFiniteLines(benchmark::State& state, FiniteLinesCentre centre) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(centre);
    benchmark::DoNotOptimize(zx::engine::FiniteLines(centre, 20));
  }
}
// 50 lines on 46 agents leave 4 places to wait.
BENCHMARK_CAPTURE(EvaluateFiniteLines, 40_on_46_agents_50_lines,
                  FiniteLinesCentre{40, 240, 120, 0, 46, 50})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EvaluateFiniteLines, 40_redials_50, FiniteLinesCentre{40, 240, 120, 0.5, 46, 50})
    ->Unit(benchmark::kMicrosecond);
// With 1739 agents for 2000 Erlangs, part of the load must be blocked or abandon; 160 lines remain
// for waiting.
BENCHMARK_CAPTURE(EvaluateFiniteLines, 2000_on_1739_agents_1899_lines,
                  FiniteLinesCentre{2000, 240, 120, 0, 1739, 1899})
    ->Unit(benchmark::kMicrosecond);
// With 1e9 lines blocking plays no part, so this shows what an evaluation costs when the line
// limit does not bind.
BENCHMARK_CAPTURE(EvaluateFiniteLines, 2000_endless_lines,
                  FiniteLinesCentre{2000, 240, 120, 0, 2030, 1000000000})
    ->Unit(benchmark::kMicrosecond);

// The cases leave the centre's line count at 0, as that is the answer sought under a blocking cap
// of 0.01. When no count is returned, the counter shows 0.
void FindFewestLines(benchmark::State& state, FiniteLinesCentre centre) {
  int lines = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(centre);
    lines = zx::engine::FewestLines(centre, 0.01).value_or(0);
  }
  state.counters["lines"] = lines;
}
BENCHMARK_CAPTURE(FindFewestLines, 2000, FiniteLinesCentre{2000, 240, 120, 0, 1739, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindFewestLines, 2000_redials_50, FiniteLinesCentre{2000, 240, 120, 0.5, 1859, 0})
    ->Unit(benchmark::kMicrosecond);

// The sizing is declared outside the loop so that the last answer is still there for the counters.
// Agents are left at 0 in every case, being what is sought.
void SizeAgentsAndLines(benchmark::State& state, FiniteLinesCentre centre) {
  zx::engine::FiniteLinesTargets targets;
  targets.serviceLevel = 0.8;
  targets.answerTime = 20;
  targets.maxBlocking = 0.01;
  zx::engine::FiniteLinesSizing sizing;
  for (auto _ : state) {
    benchmark::DoNotOptimize(centre);
    sizing = zx::engine::SizeFiniteLines(centre, targets);
    benchmark::DoNotOptimize(sizing);
  }
  state.counters["agents"] = sizing.agents;
  state.counters["lines"] = sizing.lines;
}
BENCHMARK_CAPTURE(SizeAgentsAndLines, 40, FiniteLinesCentre{40, 240, 120, 0, 0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SizeAgentsAndLines, 400, FiniteLinesCentre{400, 240, 120, 0, 0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SizeAgentsAndLines, 2000, FiniteLinesCentre{2000, 240, 120, 0, 0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SizeAgentsAndLines, 2000_no_patience, FiniteLinesCentre{2000, 240, 0, 0, 0, 0})
    ->Unit(benchmark::kMicrosecond);
// Reported in milliseconds, unlike the other cases here, so mind the unit when comparing.
BENCHMARK_CAPTURE(SizeAgentsAndLines, 2000_redials_50, FiniteLinesCentre{2000, 240, 120, 0.5, 0, 0})
    ->Unit(benchmark::kMillisecond);
// The one case with a line count filled in: 50 lines are given and the agents are sized for them.
BENCHMARK_CAPTURE(SizeAgentsAndLines, 40_on_50_lines, FiniteLinesCentre{40, 240, 120, 0, 0, 50})
    ->Unit(benchmark::kMicrosecond);

// The same through staffing, as the staff command asks it: the sizing, then
// the row of its answer on its fewest lines.
void StaffAgentsAndLines(benchmark::State& state, double erlangs, double redialPercent) {
  // Staffing takes percentages where the engine takes shares: 80 here is 0.8 in
  // SizeAgentsAndLines, a blocking cap of 1 is 0.01, and 50 redialling is 0.5.
  zx::staffing::StaffingRequest request;
  request.erlangs = erlangs;
  request.ahtSeconds = 240;
  request.serviceLevel = zx::staffing::ServiceLevelTarget{80, 20};
  request.patienceSeconds = 120;
  request.maxBlockingPercent = 1;
  request.redialPercent = redialPercent;
  zx::staffing::StaffingRow row;
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    row = zx::staffing::AgentsNeeded(request);
    benchmark::DoNotOptimize(row);
  }
  state.counters["agents"] = row.agents;
  // A row without measures has no line count to read, so the counter shows 0.
  state.counters["lines"] = row.measures ? row.measures->lines->lines : 0;
}
// The inputs match the SizeAgentsAndLines cases of the same names, so the difference in time is
// what staffing adds to the sizing.
BENCHMARK_CAPTURE(StaffAgentsAndLines, 40, 40, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StaffAgentsAndLines, 2000, 2000, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StaffAgentsAndLines, 2000_redials_50, 2000, 50)->Unit(benchmark::kMillisecond);

}  // namespace
