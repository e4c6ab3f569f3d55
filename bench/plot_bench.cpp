// What the chart kit itself costs, over stand-in curves of the right shape
// whose evaluation is nearly free: sampling (counting the evaluations a
// model would pay for), laying out and writing the SVG and the csv.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "plot/blocking_chart.h"
#include "plot/capacity_chart.h"
#include "plot/curve_sampler.h"
#include "plot/figure.h"

namespace {

// The shape of a capacity curve at about 1 % blocking.
double CapacityLike(double circuits) { return circuits - 2.33 * std::sqrt(circuits) + 1; }

void BenchSampleCapacityCurve(benchmark::State& state, double circuits) {
  int evaluations = 0;
  std::size_t points = 0;
  for (auto _ : state) {
    evaluations = 0;
    const auto curve = zx::plot::SampleCurve(
        [&](double n) {
          ++evaluations;
          return CapacityLike(n);
        },
        {1, circuits, true});
    points = curve.size();
    benchmark::DoNotOptimize(points);
  }
  state.counters["evaluations"] = evaluations;
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK_CAPTURE(BenchSampleCapacityCurve, 1_to_5000, 5000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSampleCapacityCurve, 1_to_2e6, 2e6)->Unit(benchmark::kMicrosecond);

// The whole capacity chart of 1..circuits at three GoS: three curves sampled,
// laid out, written as SVG and as csv.
void BenchCapacityChart(benchmark::State& state, double circuits) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    zx::plot::CapacityChart chart;
    chart.model = "Erlang B";
    chart.from = 1;
    chart.to = circuits;
    for (const double gos : {0.001, 0.01, 0.05}) {
      const double spread = -std::log10(gos);
      chart.curves.push_back(
          {"GoS", gos,
           zx::plot::SampleCurve([spread](double n) { return n - spread * std::sqrt(n) + 1; },
                                 {1, circuits, true})});
    }
    const zx::plot::Figure figure = zx::plot::CapacityFigure(chart);
    const std::string svg = zx::plot::FigureSvg(figure);
    const std::string csv = zx::plot::FigureCsv(figure);
    bytes = svg.size();
    benchmark::DoNotOptimize(csv.size());
  }
  state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BenchCapacityChart, 1_to_5000, 5000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCapacityChart, 1_to_2e6, 2e6)->Unit(benchmark::kMicrosecond);

// A blocking chart of 1..5000 circuits at three loads, on a log axis.
void BenchBlockingChart(benchmark::State& state) {
  for (auto _ : state) {
    zx::plot::BlockingChart chart;
    chart.model = "Erlang B";
    chart.keyColumn = "load";
    chart.from = 1;
    chart.to = 5000;
    chart.gos = {0.01, 0.05};
    for (const double load : {100.0, 1000.0, 3000.0}) {
      // Falls off past the load as a Gaussian tail does.
      const auto blocking = [load](double n) {
        const double z = (n - load) / std::sqrt(load);
        return z < 0 ? 1 - 0.9 * (n / load) : 0.1 * std::exp(-z * z / 2);
      };
      chart.curves.push_back(
          {"load",
           load,
           zx::plot::SampleCurve(blocking, {1, 5000, true}, zx::plot::BlockingCurveView(chart.gos)),
           {}});
    }
    const std::string svg = zx::plot::FigureSvg(zx::plot::BlockingFigure(chart));
    benchmark::DoNotOptimize(svg.size());
  }
}
BENCHMARK(BenchBlockingChart)->Unit(benchmark::kMicrosecond);

}  // namespace
