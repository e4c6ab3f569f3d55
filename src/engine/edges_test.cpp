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
  return {"EngsetMaxLoad S=" + std::to_string(sources),
          [sources](double n, double gos) { return EngsetMaxLoad(sources, n, gos); },
          [sources](double n, double a) { return Engset(sources, n, a).callCongestion; },
          [sources](double n, double a) { return reference::Engset(sources, n, a).callCongestion; }};
}

// The reverse answer's contract: its probability as computed meets gos and
// that of the next double up does not; the exact probability crosses gos
// within 1e-12 of it; 0 exactly when the smallest positive double already
// fails.
::testing::AssertionResult MeetsItsGradeOfService(const Reverse& model, double servers,
                                                 double gos, double limit = kInfinity) {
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
  return ::testing::AssertionFailure() << what << load << ": exact probability "
                                       << below.str(17) << " below, " << above.str(17)
                                       << " above";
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
  for (const Case& c : cases) EXPECT_TRUE(MeetsItsGradeOfService(c.model, c.servers, c.gos, c.limit));
}

TEST(EngineEdges, ReverseLoadsMeetTheirGradeOfServiceOnRandomCases) {
  RandomCases random(2101);
  for (int i = 0; i < 60; ++i) {
    const double servers = i % 3 == 0 ? std::round(random.LogUniform(1, 1e7))
                                      : random.LogUniform(1e-3, 1e7);
    const double gos = random.Uniform(0, 1) < 0.2 ? random.LogUniform(1e-300, 1e-15)
                                                  : random.LogUniform(1e-15, 0.9);
    EXPECT_TRUE(MeetsItsGradeOfService(ErlangBReverse(), servers, gos));
    EXPECT_TRUE(MeetsItsGradeOfService(PoissonReverse(), std::fmax(servers, 0.01), gos));
    EXPECT_TRUE(MeetsItsGradeOfService(ErlangCReverse(random.Uniform(0, 3)), servers, gos, servers));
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

}  // namespace
}  // namespace zx::engine
