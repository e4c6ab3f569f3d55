// The model charts against 50-digit references of the models: every curve
// lies on its model, every marked crossing is the exact servers needed or
// largest load, the option that lists several values makes the curves, and
// what cannot be drawn is refused with the option named.

#include "charts/model_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/test_reference.h"

namespace zx::charts {
namespace {

namespace ref = engine::reference;
using ref::Real;

// Both the options given to the builders and the case given to the references take their model
// from this lookup, so the two sides of a comparison name the same model.
const engine::EngineModel* Row(std::string_view name) { return engine::FindEngineModel(name); }

// The model's probability in 50 digits, built without the engine.
Real Exact(const ModelCase& m, double servers, double load) {
  // The name picks the reference formula. A name that none of the branches match falls through to
  // Erlang C at the end, so a model added to the tests needs its own branch here.
  const std::string_view name = m.model->name;
  if (name == "erlang-b") return ref::ErlangB(servers, load);
  if (name == "poisson") return ref::Poisson(servers, load);
  if (name == "engset") return ref::Engset(m.given[0], servers, load).callCongestion;
  if (name == "extended-erlang-b") {
    // The parameter is a percentage while the reference takes a fraction: 50 becomes 0.5. Retries
    // raise the load that reaches the servers, so the blocking is plain Erlang B at the total
    // load, not at the load first offered.
    const double total =
        static_cast<double>(ref::ExtendedTotalOffered(servers, load, m.given[0] / 100));
    return ref::ErlangB(servers, total);
  }
  // Here the parameter is the threshold t, and the probability is that of waiting beyond it, not
  // that of being blocked.
  return ref::ErlangCDelayBeyond(servers, load, m.given[0]);
}

// One model in two forms: the options hold a list of values for each parameter, as the builders
// take them, and the case holds the single values that Exact reads. Both must carry the same
// numbers, or a curve is held against the wrong reference.
struct ModelRow {
  const char* name;
  ModelOptions options;
  ModelCase model;
};

// The inner braces of the options are one list per parameter, so {{60}} is one parameter with one
// value. The 60 sources stay above the highest load (50 E) and the highest capacity count (50) the
// tests sharing these rows ask for, because Engset needs its load below the sources and has no
// largest load from that count on.
const std::vector<ModelRow>& Models() {
  static const std::vector<ModelRow> kRows = {
      {"erlang-b", {Row("erlang-b"), {}}, {Row("erlang-b"), {}}},
      {"poisson", {Row("poisson"), {}}, {Row("poisson"), {}}},
      {"engset", {Row("engset"), {{60}}}, {Row("engset"), {60}}},
      {"extended-erlang-b", {Row("extended-erlang-b"), {{50}}}, {Row("extended-erlang-b"), {50}}},
      {"erlang-c", {Row("erlang-c"), {{0.2}}}, {Row("erlang-c"), {0.2}}},
  };
  return kRows;
}

// Each load makes one curve, in the order of the request, so curve i is compared with loads[i].
// The points are checked against the reference first, then the crossings, which are whole counts
// here.
TEST(ModelChartsTest, BlockingCurvesLieOnTheModelAndMarkTheServersNeeded) {
  for (const ModelRow& row : Models()) {
    SCOPED_TRACE(row.name);
    BlockingRequest request;
    request.model = row.options;
    request.from = 1;
    request.to = 80;
    request.loads = {8, 23.5, 40};
    request.gos = {0.001, 0.01, 0.05};
    const plot::BlockingChart chart = BuildBlockingChart(request);
    ASSERT_EQ(chart.curves.size(), 3U);
    EXPECT_EQ(chart.keyColumn, "load");
    for (std::size_t i = 0; i < chart.curves.size(); ++i) {
      const double load = request.loads[i];
      const plot::BlockingCurve& curve = chart.curves[i];
      EXPECT_EQ(curve.key, load);
      ASSERT_EQ(curve.points.size(), 80U);  // every whole count of a short range
      for (const plot::Point& p : curve.points) {
        ASSERT_TRUE(
            ref::Close(p.y, Exact(row.model, p.x, load), ref::Describe(row.name, p.x, load)));
      }
      ASSERT_EQ(curve.crossings.size(), 3U);
      // A crossing must be the smallest count that meets the grade of service, so two neighbours
      // are tested: n meets it and n - 1 does not. Only the first comparison has a slack, of 1e-12
      // relative, for a count that lands on the limit itself.
      for (const plot::Crossing& crossing : curve.crossings) {
        const double n = crossing.at.x;
        EXPECT_EQ(n, std::floor(n));
        EXPECT_LE(Exact(row.model, n, load), Real(crossing.gos) * (1 + 1e-12)) << load << " " << n;
        EXPECT_GT(Exact(row.model, n - 1, load), Real(crossing.gos)) << load << " " << n;
        EXPECT_TRUE(ref::Close(crossing.at.y, Exact(row.model, n, load), "crossing"));
      }
    }
  }
}

// With the load along the x axis a crossing is a real number, so there is no neighbouring count to
// test as in the test above. The probability at the marked load must equal the grade of service to
// 1e-9.
TEST(ModelChartsTest, BlockingAgainstLoadMarksTheLargestLoad) {
  for (const ModelRow& row : Models()) {
    SCOPED_TRACE(row.name);
    BlockingRequest request;
    request.model = row.options;
    request.against = plot::BlockingAgainst::kLoad;
    request.from = 0.5;
    request.to = 50;
    request.circuits = {10, 30};
    request.gos = {0.01, 0.1};
    const plot::BlockingChart chart = BuildBlockingChart(request);
    ASSERT_EQ(chart.curves.size(), 2U);
    EXPECT_EQ(chart.keyColumn, "circuits");
    for (std::size_t i = 0; i < chart.curves.size(); ++i) {
      const double n = request.circuits[i];
      for (const plot::Point& p : chart.curves[i].points) {
        ASSERT_TRUE(ref::Close(p.y, Exact(row.model, n, p.x), ref::Describe(row.name, n, p.x)));
      }
      ASSERT_EQ(chart.curves[i].crossings.size(), 2U);
      for (const plot::Crossing& crossing : chart.curves[i].crossings) {
        const double load = crossing.at.x;
        const Real exact = Exact(row.model, n, load);
        EXPECT_LT(abs(exact - Real(crossing.gos)) / Real(crossing.gos), Real(1e-9))
            << n << " circuits at " << load << " E";
        // Blocking rises with the load, so a load larger by one part in 1e8 must already exceed
        // the grade of service. This shows that the mark is the largest load and not merely one
        // that fits.
        EXPECT_GT(Exact(row.model, n, load * (1 + 1e-8)), Real(crossing.gos));
      }
    }
  }
}

// Reads each capacity curve backwards: the load drawn at a count is put into the reference model,
// which must give back the grade of service of that curve. Both forms of the y axis are run for
// each model.
TEST(ModelChartsTest, CapacityCurvesCarryTheLargestLoadWithinTheGos) {
  for (const ModelRow& row : Models()) {
    for (const bool perCircuit : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (perCircuit ? " per circuit" : ""));
      CapacityRequest request;
      request.model = row.options;
      request.from = 1;
      request.to = 50;
      request.gos = {0.001, 0.05};
      request.perCircuit = perCircuit;
      const plot::CapacityChart chart = BuildCapacityChart(request);
      ASSERT_EQ(chart.curves.size(), 2U);
      EXPECT_EQ(chart.keyColumn, row.model.model->name == "erlang-c" ? "target" : "gos");
      for (std::size_t i = 0; i < 2; ++i) {
        const double gos = request.gos[i];
        ASSERT_EQ(chart.curves[i].points.size(), 50U);
        for (const plot::Point& p : chart.curves[i].points) {
          // A per-circuit curve holds the load divided by the count, so it is multiplied back
          // first: 0.8 at 50 circuits stands for 40 E.
          const double load = perCircuit ? p.y * p.x : p.y;
          ASSERT_LT(abs(Exact(row.model, p.x, load) - Real(gos)) / Real(gos), Real(1e-9))
              << p.x << " circuits carry " << load << " E";
        }
      }
    }
  }
}

// With at least as many circuits as sources no call can find them all busy, so no load reaches the
// grade of service and there is no largest one. The point is kept with NaN as its value.
TEST(ModelChartsTest, EngsetCarriesNoLargestLoadFromItsSourcesOn) {
  CapacityRequest request;
  request.model = {Row("engset"), {{20}}};
  request.from = 1;
  request.to = 30;
  request.gos = {0.01};
  const plot::CapacityChart chart = BuildCapacityChart(request);
  for (const plot::Point& p : chart.curves[0].points) {
    // Comparing the two conditions checks both directions: with 20 sources, 19 circuits must still
    // have a number and 20 must not.
    EXPECT_EQ(std::isnan(p.y), p.x >= 20) << p.x;
  }
}

// A sweep of any size draws from a few hundred evaluations, thinned to what
// the kit draws.
TEST(ModelChartsTest, LargeRangesDrawFromFewPoints) {
  // No model is set, so the request keeps its default, the first row of the engine's models. The
  // lower bound on the points below guards against a curve thinned until its shape is lost.
  CapacityRequest capacity;
  capacity.from = 1;
  capacity.to = 2e6;
  capacity.gos = {0.001, 0.01, 0.05};
  for (const plot::CapacityCurve& curve : BuildCapacityChart(capacity).curves) {
    EXPECT_LE(curve.points.size(), plot::kMaxCurvePoints);
    EXPECT_GT(curve.points.size(), 50U);
  }
  BlockingRequest blocking;
  blocking.from = 0;
  blocking.to = 2e6;
  blocking.loads = {1e6};
  blocking.gos = {0.01};
  const plot::BlockingChart chart = BuildBlockingChart(blocking);
  EXPECT_LE(chart.curves[0].points.size(), plot::kMaxCurvePoints);
  // The empty braces make a default case to match the default model of the request. Only the side
  // that meets the limit is checked at this size.
  EXPECT_LE(Exact({}, chart.curves[0].crossings[0].at.x, 1e6), Real(0.01));
}

// When one option lists several values, it gives the key column and the legends, and the single
// values of the others move into the model text. With one value everywhere the load still makes
// the curve, as the first case shows.
TEST(ModelChartsTest, TheOptionListingSeveralValuesMakesTheCurves) {
  struct Case {
    const char* what;
    BlockingRequest request;
    const char* keyColumn;
    std::vector<std::string> legends;
    const char* model;
  };
  // The grade of service is the same single value in all the cases, so the choice of curves rests
  // on the loads and the model's own parameter.
  const auto request = [](ModelOptions options, std::vector<double> loads) {
    BlockingRequest r;
    r.model = std::move(options);
    r.from = 1;
    r.to = 40;
    r.loads = std::move(loads);
    r.gos = {0.01};
    return r;
  };
  const Case cases[] = {
      {"one load", request({}, {10}), "load", {"10 E"}, "Erlang B"},
      {"loads", request({}, {10, 23.5}), "load", {"10 E", "23.5 E"}, "Erlang B"},
      {"sources",
       request({Row("engset"), {{20, 50}}}, {10}),
       "sources",
       {"20 sources", "50 sources"},
       "Engset, 10 E"},
      {"sources written in full",
       request({Row("engset"), {{100000, 1000000}}}, {10}),
       "sources",
       {"100000 sources", "1000000 sources"},
       "Engset, 10 E"},
      {"loads of one source count",
       request({Row("engset"), {{50}}}, {10, 20}),
       "load",
       {"10 E", "20 E"},
       "Engset, 50 sources"},
      {"retries",
       request({Row("extended-erlang-b"), {{0, 30}}}, {10}),
       "retry_percent",
       {"0 % retry", "30 % retry"},
       "Extended Erlang B, 10 E"},
      {"thresholds",
       request({Row("erlang-c"), {{0, 0.5}}}, {10}),
       "t",
       {"t = 0 holding times", "t = 0.5 holding times"},
       "Erlang C, 10 E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plot::BlockingChart chart = BuildBlockingChart(c.request);
    EXPECT_EQ(chart.keyColumn, c.keyColumn);
    EXPECT_EQ(chart.model, c.model);
    ASSERT_EQ(chart.curves.size(), c.legends.size());
    for (std::size_t i = 0; i < c.legends.size(); ++i) {
      EXPECT_EQ(chart.curves[i].name, c.legends[i]);
    }
  }
}

// Erlang C's limits are called targets and its probability is a delay, so the words of the
// finished figure are checked here: line label, axis, mark column and csv column.
TEST(ModelChartsTest, ErlangCMarksTargetsOfTheDelayBeyondT) {
  BlockingRequest request;
  request.model = {Row("erlang-c"), {{0.1}}};
  request.from = 1;
  request.to = 40;
  request.loads = {20};
  request.gos = {0.05};
  const plot::Figure figure = ModelBlockingFigure(request);
  ASSERT_EQ(figure.lines.size(), 1U);
  EXPECT_EQ(figure.lines[0].label, "target 0.05");
  EXPECT_EQ(figure.y.label, "P(delay > t)");
  EXPECT_EQ(figure.markColumn, "target");
  EXPECT_EQ(figure.curves[0].yColumn, "p_delay_beyond");
}

// Each message is matched as a part of the thrown sentence, so the wording around it may change
// but the option and the value it names may not.
TEST(ModelChartsTest, WhatCannotBeDrawnIsRefusedNamingTheOption) {
  struct Case {
    const char* what;
    BlockingRequest request;
    const char* message;
  };
  const auto request = [](double from, double to, std::vector<double> loads) {
    BlockingRequest r;
    r.from = from;
    r.to = to;
    r.loads = std::move(loads);
    r.gos = {0.01};
    return r;
  };
  // Both source counts lie above both loads, so the values themselves are allowed and only the two
  // lists together can be the reason for the refusal.
  BlockingRequest twoLists = request(1, 50, {10, 20});
  twoLists.model = {Row("engset"), {{30, 40}}};
  BlockingRequest engsetLoad = request(1, 50, {10, 40});
  engsetLoad.model = {Row("engset"), {{30}}};
  BlockingRequest badGos = request(1, 50, {10});
  badGos.gos = {1};
  BlockingRequest badTarget = request(1, 50, {10});
  badTarget.model = {Row("erlang-c"), {{0.1}}};
  badTarget.gos = {0};
  BlockingRequest fractionalSources = request(1, 50, {10});
  fractionalSources.model = {Row("engset"), {{20.5}}};
  BlockingRequest allRetry = request(1, 50, {10});
  allRetry.model = {Row("extended-erlang-b"), {{100}}};
  // Against the load the range itself holds loads, so its upper end of 45 E is held to the limit
  // of 40 sources, and the message names the load option and not the circuits.
  BlockingRequest engsetRange = request(0, 45, {});
  engsetRange.against = plot::BlockingAgainst::kLoad;
  engsetRange.circuits = {10};
  engsetRange.model = {Row("engset"), {{40}}};
  BlockingRequest noCircuits = request(0, 45, {});
  noCircuits.against = plot::BlockingAgainst::kLoad;
  const Case cases[] = {
      {"backwards", request(50, 1, {10}), "--circuits 50:1 runs backwards"},
      {"one count", request(5, 5.5, {10}), "--circuits 5:5.5 holds only one whole number"},
      {"no count", request(5.2, 5.5, {10}), "--circuits 5.2:5.5 holds no whole number"},
      {"below 0", request(-5, 5, {10}), "--circuits -5:5 starts below 0"},
      {"nine loads", request(1, 50, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
       "--erlangs gives 9 values: a chart draws at most 8 curves"},
      {"no load", request(1, 50, {}), "--erlangs gives no value"},
      {"load 0", request(1, 50, {0}), "--erlangs: 0 is refused"},
      {"two lists", twoLists, "--sources and --erlangs both list several values"},
      {"engset load", engsetLoad, "--erlangs: 40 E is not below the 30 sources"},
      {"engset range", engsetRange, "--erlangs: 45 E is not below the 40 sources"},
      {"gos 1", badGos, "--gos: 1 is refused"},
      {"target 0", badTarget, "--target: 0 is refused"},
      {"fractional sources", fractionalSources, "--sources: 20.5 is refused"},
      {"all retry", allRetry, "--retry-percent: 100 is refused"},
      {"no circuits", noCircuits, "--circuits gives no value"},
      {"all below the log axis", request(1000, 2000, {1}), "a log scale has nothing to show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      (void)ModelBlockingFigure(c.request);
      // Reached only when nothing was thrown. The failure does not stop the loop, so the remaining
      // cases still run, while an exception of another type would leave the loop and end the test.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zx::charts
