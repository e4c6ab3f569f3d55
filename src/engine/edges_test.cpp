// The engine at the edges of its domain, every model against the references
// in 50 digits: reverse loads that meet their grade of service as computed
// and lie within 1e-12 of the exact root (0 where that root is below the
// smallest double), probabilities and carried loads that never leave their
// ranges, and the documented accuracy at the largest loads, at tiny counts
// and loads, and in the derived quantities.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"
#include "engine/test_reference.h"

namespace zx::engine {
namespace {

using reference::Close;
using reference::Describe;
using reference::RandomCases;
using reference::Real;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A model's reverse calculation with the probability the program prints for
// its answer and that probability's exact value.
struct Reverse {
  std::string name;
  std::function<double(double servers, double gos)> maxLoad;
  std::function<double(double servers, double load)> computed;
  std::function<Real(double servers, double load)> exact;
};

Reverse ErlangBReverse() {
  return {"ErlangBMaxLoad", [](double x, double gos) { return ErlangBMaxLoad(x, gos); },
          [](double x, double a) { return ErlangB(x, a); },
          [](double x, double a) { return reference::ErlangB(x, a); }};
}

Reverse PoissonReverse() {
  return {"PoissonMaxLoad", [](double x, double gos) { return PoissonMaxLoad(x, gos); },
          [](double x, double a) { return PoissonBlocking(x, a); },
          [](double x, double a) { return reference::Poisson(x, a); }};
}

Reverse ErlangCReverse(double t) {
  return {"ErlangCMaxLoad t=" + std::to_string(t),
          [t](double x, double target) { return ErlangCMaxLoad(x, t, target); },
          [t](double x, double a) { return ErlangCDelayBeyond(x, a, t); },
          [t](double x, double a) { return reference::ErlangCDelayBeyond(x, a, t); }};
}

Reverse ExtendedReverse(double retry) {
  return {"ExtendedErlangBMaxLoad R=" + std::to_string(retry),
          [retry](double x, double gos) { return ExtendedErlangBMaxLoad(x, retry, gos); },
          [retry](double x, double a) { return ExtendedErlangB(x, a, retry).blocking; },
          [retry](double x, double a) {
            const Real total = reference::ExtendedTotalOffered(x, a, retry);
            return reference::ErlangB(x, static_cast<double>(total));
          }};
}

Reverse EngsetReverse(double sources) {
  return {
      "EngsetMaxLoad S=" + std::to_string(sources),
      [sources](double n, double gos) { return EngsetMaxLoad(sources, n, gos); },
      [sources](double n, double a) { return Engset(sources, n, a).callCongestion; },
      [sources](double n, double a) { return reference::Engset(sources, n, a).callCongestion; }};
}

// The reverse answer's contract: its probability as computed meets gos and
// that of the next double up does not; the exact probability crosses gos
// within 1e-12 of it; 0 exactly when the smallest positive double already
// fails.
::testing::AssertionResult MeetsItsGradeOfService(const Reverse& model, double servers, double gos,
                                                  double limit = kInfinity) {
  const double load = model.maxLoad(servers, gos);
  const std::string what = Describe(model.name.c_str(), servers, gos) + " = ";
  const double up = std::nextafter(load, kInfinity);
  if (load > 0 && !(model.computed(servers, load) <= gos))
    return ::testing::AssertionFailure()
           << what << load << ": its probability " << model.computed(servers, load)
           << " exceeds the grade of service";
  if (up < limit && model.computed(servers, up) <= gos)
    return ::testing::AssertionFailure() << what << load << ": the next double up meets it too";
  if (load == 0) {
    if (model.exact(servers, up) > Real(gos)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << "0 though the smallest double meets it";
  }
  const double d = reference::kTolerance * load;
  const Real below = model.exact(servers, load - d);
  const Real above = up < limit ? model.exact(servers, std::fmin(load + d, limit)) : Real(1);
  if (below <= Real(gos) && above >= Real(gos)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << load << ": exact probability " << below.str(17)
                                       << " below, " << above.str(17) << " above";
}

TEST(EngineEdges, ReverseLoadsMeetTheirGradeOfService) {
  struct Case {
    Reverse model;
    double servers, gos;
    double limit;  // the loads the model takes are below it
  } cases[] = {
      // Solved in log A, the answer lay a few ulps above the root.
      {ErlangCReverse(5), 1e9, 0.2, 1e9},
      {ErlangBReverse(), 5e8, 1e-300, kInfinity},
      {PoissonReverse(), 1e9, 1e-12, kInfinity},
      // The exact largest load is below the smallest double: 0.
      {ErlangBReverse(), 0.001, 0.01, kInfinity},
      {ErlangBReverse(), 0.5, 1e-300, kInfinity},
      {PoissonReverse(), 0.001, 0.01, kInfinity},
      {ErlangCReverse(0), 0.001, 0.01, 0.001},
      {ExtendedReverse(0.5), 0.001, 0.01, kInfinity},
      {ErlangBReverse(), 0.01, 1e-6, kInfinity},
      // Tiny counts, where the slope of log B in log A is small.
      {ErlangBReverse(), 0.001, 0.5, kInfinity},
      {ErlangBReverse(), 0.01, 0.999, kInfinity},
      // Engset near as many servers as sources, once 45 ms.
      {EngsetReverse(1e6), 999998, 0.5, 1e6},
      {EngsetReverse(20), 5, 0.05, 20},
      {EngsetReverse(50), 5, 0.05, 50},
      {ExtendedReverse(0.5), 25, 0.0599317489347057, kInfinity},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(MeetsItsGradeOfService(c.model, c.servers, c.gos, c.limit));
}

TEST(EngineEdges, ReverseLoadsMeetTheirGradeOfServiceOnRandomCases) {
  RandomCases random(2101);
  for (int i = 0; i < 60; ++i) {
    const double servers =
        i % 3 == 0 ? std::round(random.LogUniform(1, 1e7)) : random.LogUniform(1e-3, 1e7);
    const double gos = random.Uniform(0, 1) < 0.2 ? random.LogUniform(1e-300, 1e-15)
                                                  : random.LogUniform(1e-15, 0.9);
    EXPECT_TRUE(MeetsItsGradeOfService(ErlangBReverse(), servers, gos));
    EXPECT_TRUE(MeetsItsGradeOfService(PoissonReverse(), std::fmax(servers, 0.01), gos));
    EXPECT_TRUE(
        MeetsItsGradeOfService(ErlangCReverse(random.Uniform(0, 3)), servers, gos, servers));
    if (i % 4 == 0) {
      EXPECT_TRUE(MeetsItsGradeOfService(ExtendedReverse(random.Uniform(0, 0.9)),
                                         std::fmin(servers, 1e4), gos));
    }
  }
  for (int i = 0; i < 60; ++i) {
    const double sources = std::round(random.LogUniform(2, 3e4));
    const double servers = std::round(random.Uniform(1, sources - 1));
    const double gos = random.LogUniform(1e-15, 0.9);
    EXPECT_TRUE(MeetsItsGradeOfService(EngsetReverse(sources), servers, gos, sources));
  }
}

// A value and its exact counterpart.
struct Value {
  std::string what;
  double value;
  Real exact;
};

Real ExactErlangBCarried(double x, double a) { return Real(a) * (1 - reference::ErlangB(x, a)); }

Real ExactPoissonCarried(double x, double a) {
  return Real(a) * reference::PoissonComplement(x, a);
}

TEST(EngineEdges, EveryQuantityToTheDocumentedAccuracy) {
  const ExtendedErlangBResult extended = ExtendedErlangB(1, 1e-200, 0);
  const Value cases[] = {
      // Tiny counts: B below 1 and the carried load positive.
      {"ErlangB(1e-16, 0.001)", ErlangB(1e-16, 0.001), reference::ErlangB(1e-16, 0.001)},
      {"ErlangBCarriedLoad(1e-16, 0.001)", ErlangBCarriedLoad(1e-16, 0.001),
       ExactErlangBCarried(1e-16, 0.001)},
      {"ErlangBCarriedLoad(1.14e-9, 0.038)",
       ErlangBCarriedLoad(1.1422380556257575e-09, 0.03825717026571584),
       ExactErlangBCarried(1.1422380556257575e-09, 0.03825717026571584)},
      // Above 3e7 Erlangs.
      {"ErlangB(1.001e9, 1e9)", ErlangB(1001000000, 1e9), reference::ErlangB(1001000000, 1e9)},
      {"ErlangB(1.0002e9, 1e9)", ErlangB(1000200000, 1e9), reference::ErlangB(1000200000, 1e9)},
      {"ErlangC(1.0002e9, 1e9)", ErlangC(1000200000, 1e9), reference::ErlangC(1000200000, 1e9)},
      {"PoissonBlocking(1.001e9, 1e9)", PoissonBlocking(1001000000, 1e9),
       reference::Poisson(1001000000, 1e9)},
      // The complementary function, not 1 - P.
      {"PoissonCarriedLoad(747, 1000)", PoissonCarriedLoad(747, 1000),
       ExactPoissonCarried(747, 1000)},
      {"PoissonCarriedLoad(127856, 129943.137)", PoissonCarriedLoad(127856, 129943.137),
       ExactPoissonCarried(127856, 129943.137)},
      // At R = 0 the lost share is the blocking.
      {"lost share at 1e-200 E", extended.lostShare, reference::ErlangB(1, 1e-200)},
  };
  for (const Value& c : cases) EXPECT_TRUE(Close(c.value, c.exact, c.what));
  EXPECT_EQ(extended.lostShare, extended.blocking);
}

// Across the band of Temme's expansion at large loads, whole counts above the
// load, where the references are exact sums.
TEST(EngineEdges, LargeLoadsOnRandomCases) {
  RandomCases random(2104);
  for (int i = 0; i < 60; ++i) {
    const double load = std::round(random.LogUniform(2e4, 1e9));
    const double servers = std::round(load + random.Uniform(0, 38) * std::sqrt(load));
    const std::string what = Describe("case", servers, load);
    EXPECT_TRUE(Close(ErlangB(servers, load), reference::ErlangB(servers, load), what + " B"));
    EXPECT_TRUE(
        Close(PoissonBlocking(servers, load), reference::Poisson(servers, load), what + " P"));
    EXPECT_TRUE(Close(PoissonCarriedLoad(servers, load), ExactPoissonCarried(servers, load),
                      what + " P carried"));
    const double below = std::round(load - random.Uniform(0, 38) * std::sqrt(load));
    EXPECT_TRUE(Close(PoissonCarriedLoad(below, load), ExactPoissonCarried(below, load),
                      Describe("carried", below, load)));
  }
  // Around x = A, up to 1e8 Erlangs, where the exact series stays short.
  for (int i = 0; i < 40; ++i) {
    const double load = std::round(random.LogUniform(2e4, 1e8));
    const double servers = std::round(load + random.Uniform(-5, 5) * std::sqrt(load));
    const std::string what = Describe("case", servers, load);
    EXPECT_TRUE(Close(ErlangB(servers, load), reference::ErlangB(servers, load), what + " B"));
    EXPECT_TRUE(Close(ErlangC(servers, load), reference::ErlangC(servers, load), what + " C"));
    EXPECT_TRUE(Close(ErlangBCarriedLoad(servers, load), ExactErlangBCarried(servers, load),
                      what + " B carried"));
  }
}

TEST(EngineEdges, EngsetNearAsMuchLoadAsSources) {
  struct Case {
    double sources, servers, load;
  } cases[] = {
      {586086, 586085, 586085.9999401624},
      {1e6, 1, 999999.999},
      {1e6, 999998, 999999.5},
      {1e9, 3, 999999999.9},
      {1e9, 20000, 1e9 - 1e-3},
  };
  for (const Case& c : cases) {
    const EngsetResult result = Engset(c.sources, c.servers, c.load);
    const reference::EngsetValues exact = reference::Engset(c.sources, c.servers, c.load);
    const std::string what = Describe("Engset", c.sources, c.servers, c.load);
    EXPECT_TRUE(Close(result.timeCongestion, exact.timeCongestion, what + " time"));
    EXPECT_TRUE(Close(result.callCongestion, exact.callCongestion, what + " call"));
    EXPECT_TRUE(Close(result.carriedLoad, exact.carriedLoad, what + " carried"));
    EXPECT_LE(result.carriedLoad, c.servers) << what;
  }
}

// Large numbers of sources, now that the cost does not grow with them.
TEST(EngineEdges, EngsetAtAnyNumberOfSources) {
  RandomCases random(2102);
  for (int i = 0; i < 80; ++i) {
    const double sources = std::round(random.LogUniform(100, 1e9));
    const double load = sources * random.LogUniform(1e-6, 0.999999);
    // Servers around the load, at most 20,000 so that the exact sums stay short.
    const double spread = 20 * std::sqrt(load);
    const double servers = std::round(
        std::fmin(2e4, std::fmax(0, load + random.Uniform(-spread, spread) - (i % 2) * load)));
    const EngsetResult result = Engset(sources, servers, load);
    const reference::EngsetValues exact = reference::Engset(sources, servers, load);
    const std::string what = Describe("Engset", sources, servers, load);
    EXPECT_TRUE(Close(result.timeCongestion, exact.timeCongestion, what + " time"));
    EXPECT_TRUE(Close(result.callCongestion, exact.callCongestion, what + " call"));
    EXPECT_TRUE(Close(result.carriedLoad, exact.carriedLoad, what + " carried"));
    if (i % 4 == 0 && load > 1) {
      const double gos = random.LogUniform(1e-12, 0.5);
      const Sizing sizing = EngsetServersNeeded(sources, load, gos);
      if (sizing.servers > 2e4) continue;
      const Real at = reference::Engset(sources, sizing.servers, load).callCongestion;
      const Real below = reference::Engset(sources, sizing.servers - 1, load).callCongestion;
      EXPECT_LE(at, Real(gos) * (1 + reference::kTolerance)) << what << " gos " << gos;
      EXPECT_GT(below, Real(gos) * (1 - reference::kTolerance)) << what << " gos " << gos;
    }
  }
}

// Probabilities in [0, 1], carried loads in [0, min(load, servers)], a
// server carrying at most 1 Erlang: on random cases from tiny counts and
// loads to 1e9, computed, not clamped.
TEST(EngineEdges, NoImpossibleValues) {
  RandomCases random(2103);
  auto probability = [](double p, const std::string& what) {
    EXPECT_GE(p, 0) << what;
    EXPECT_LE(p, 1) << what;
  };
  auto carried = [](double y, double load, double servers, const std::string& what) {
    EXPECT_GE(y, 0) << what;
    EXPECT_LE(y, std::fmin(load, servers)) << what;
  };
  for (int i = 0; i < 400; ++i) {
    const double load = random.LogUniform(1e-300, 1e9);
    const double servers =
        i % 3 == 0 ? random.LogUniform(1e-300, 1) : load * random.LogUniform(1e-3, 3);
    const std::string what = Describe("case", servers, load);
    probability(ErlangB(servers, load), what + " B");
    carried(ErlangBCarriedLoad(servers, load), load, servers, what + " B carried");
    probability(PoissonBlocking(servers, load), what + " P");
    carried(PoissonCarriedLoad(servers, load), load, 1e300, what + " P carried");
    probability(ErlangC(servers, load), what + " C");
    if (servers <= 1e9 && i % 4 == 0) {
      const ExtendedErlangBResult r = ExtendedErlangB(servers, load, random.Uniform(0, 0.99));
      probability(r.blocking, what + " extended");
      probability(r.lostShare, what + " lost share");
      carried(r.carriedLoad, r.totalOffered, servers, what + " extended carried");
    }
    const double sources = std::ceil(load * random.LogUniform(1.000001, 10));
    if (sources <= 1e9 && load < sources) {
      const EngsetResult r = Engset(sources, std::round(servers), load);
      probability(r.timeCongestion, what + " time");
      probability(r.callCongestion, what + " call");
      carried(r.carriedLoad, load, std::round(servers), what + " Engset carried");
    }
  }
  for (const double load : {1e6, 1e8, 1e9}) {
    ErlangBRow row;
    for (double x = 1; x < 3 * load; x += std::ceil(random.LogUniform(1, load / 10))) {
      row = ErlangBTableRow(row, x, load);
      const std::string what = Describe("row", x, load);
      probability(row.blocking, what);
      EXPECT_GE(row.carriedByLast, 0) << what;
      EXPECT_LE(row.carriedByLast, 1) << what;
      carried(row.carriedLoad, load, x, what);
    }
  }
}

// A table's rows, evaluated and stepped, against A (B(x - 1) - B(x)).
TEST(EngineEdges, TableRowsCarryWhatTheirServersDo) {
  struct Case {
    double load, first, rows;
  } cases[] = {
      {1e9, 5879460, 4},   {1e9, 1, 3}, {1e8, 99990000, 3}, {1e8, 100000000, 3},
      {1e8, 100040000, 3}, {1e6, 1, 3}, {10, 1, 30},        {0.5, 0.25, 4},
  };
  // A long walk across x = A keeps its digits: every step adds sums of
  // positive terms only.
  ErlangBRow walk;
  for (double x = 990000; x <= 1010000; x += 1) {
    walk = ErlangBTableRow(walk, x, 1e6);
    if (static_cast<long long>(x) % 2500 != 0) continue;
    const Real after = reference::ErlangB(x, 1e6);
    const Real before = reference::ErlangB(x - 1, 1e6);
    const std::string what = Describe("walk", x, 1e6);
    EXPECT_TRUE(Close(walk.blocking, after, what + " blocking"));
    EXPECT_TRUE(Close(walk.carriedByLast, Real(1e6) * (before - after), what + " last"));
    EXPECT_TRUE(Close(walk.carriedLoad, Real(1e6) * (1 - after), what + " carried"));
  }
  for (const Case& c : cases) {
    ErlangBRow row;
    for (double x = c.first; x < c.first + c.rows; x += 1) {
      row = ErlangBTableRow(row, x, c.load);
      const std::string what = Describe("ErlangBTableRow", x, c.load);
      const Real after = reference::ErlangB(x, c.load);
      const Real before = x >= 1 ? reference::ErlangB(x - 1, c.load) : Real(1);
      EXPECT_TRUE(Close(row.blocking, after, what + " blocking"));
      EXPECT_TRUE(Close(row.blockingBefore, before, what + " before"));
      EXPECT_TRUE(Close(row.carriedByLast, Real(c.load) * (before - after), what + " last"));
      EXPECT_TRUE(Close(row.carriedLoad, Real(c.load) * (1 - after), what + " carried"));
    }
  }
}

}  // namespace
}  // namespace zx::engine
