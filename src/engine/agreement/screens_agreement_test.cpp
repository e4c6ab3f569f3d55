// The engine against the screens' walks, on the digits the screens print, for
// loads the walks can do: the circuits needed with their carried load and
// blocking ("####." and "#####.#####"), the Erlang C delay table ("###.####"
// and "###.###") and the reverse loads on the 0.001 grid ("###.###").
//
// Ties are excepted, and named where they occur: a count or a grid load on
// which the exact value lies within 1e-12 of the grade of service, or within
// the walk's own rounding (the Poisson walk forms its blocking as 1 less a
// cumulative sum, exact only to about 1e-15 absolute), may fall either side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/poisson.h"
#include "erlangb/model/erlangb_model.h"
#include "erlangc/model/erlangc_model.h"
#include "poisson/model/poisson_model.h"
#include "shell/number_text.h"

namespace zx::engine {
namespace {

// The loads the walks answer for at every grade of service.
constexpr double kWalkLoads = 700;

struct SizingCase {
  double load;
  double gos;
};

struct ReverseCase {
  double gos;
  double circuits;
};

class RandomGrid {
 public:
  explicit RandomGrid(unsigned seed) : generator(seed) {}
  double LogUniform(double from, double to) {
    return std::exp(
        std::uniform_real_distribution<double>(std::log(from), std::log(to))(generator));
  }
  double WholeUniform(double from, double to) {
    return std::floor(std::uniform_real_distribution<double>(from, to + 1)(generator));
  }

 private:
  std::mt19937_64 generator;
};

std::string Name(double a, double b, double c = NAN) {
  std::ostringstream text;
  text.precision(17);
  text << "(" << a << ", " << b;
  if (!std::isnan(c)) text << ", " << c;
  text << ")";
  return text.str();
}

// The screens' answer of a reverse search from the engine's exact load: the
// largest load on the 0.001 grid below it, never above 999.999. A tie when
// the exact load lies within 1e-9 of a grid load.
struct GridLoad {
  double load;
  bool tie;
};

GridLoad OnTheGrid(double exact) {
  const double thousandths = exact * 1000;
  const double below = std::floor(thousandths);
  const bool tie = thousandths - below < 1e-6 || below + 1 - thousandths < 1e-6;
  return {std::min(below, 999999.0) / 1000, tie && below < 999999};
}

// Whether the staged search answers: it tries 800 Erlangs once 700 pass, and
// its walk overflows there, except that when every candidate passes (the
// answer 999.999) a walk of fewer than overflowCount circuits stops in time.
bool WalkReverses(double exactLoad, double circuits, double overflowCount) {
  return exactLoad < kWalkLoads || (exactLoad >= 1000 && circuits < overflowCount);
}

std::vector<SizingCase> SizingGrid(unsigned seed, double smallestGos) {
  std::vector<SizingCase> cases = {
      {1, 0.5},   {2, 0.01},    {5, 0.01}, {10, 0.01},  {100, 0.01},
      {0.5, 0.1}, {700, 0.001}, {1, 0.01}, {10, 0.001}, {0.5, 0.5},
  };
  RandomGrid random(seed);
  for (int i = 0; i < 300; ++i) {
    cases.push_back({random.LogUniform(0.01, kWalkLoads), random.LogUniform(smallestGos, 0.5)});
  }
  return cases;
}

TEST(ScreensAgreement, ErlangBCircuitsNeeded) {
  // B(1, 1) = 0.5 exactly: a tie on which both count equality as meeting.
  std::vector<std::string> ties;
  for (const SizingCase& c : SizingGrid(1551, 1e-9)) {
    const ForwardResult walk = ErlangBCircuitsNeeded(c.load, c.gos);
    const Sizing engine = ErlangBServersNeeded(c.load, c.gos);
    const std::string what = "Erlang B " + Name(c.load, c.gos);
    const double at = ErlangB(walk.circuits, c.load);
    if (std::fabs(at / c.gos - 1) < 1e-12 ||
        std::fabs(ErlangB(walk.circuits - 1, c.load) / c.gos - 1) < 1e-12) {
      ties.push_back(what);
      continue;
    }
    EXPECT_EQ(PictureNumberText("####.", engine.servers), PictureNumberText("####.", walk.circuits))
        << what;
    EXPECT_EQ(PictureNumberText("#####.#####", engine.probability),
              PictureNumberText("#####.#####", walk.blocking))
        << what;
    EXPECT_EQ(PictureNumberText("#####.#####", ErlangBCarriedLoad(engine.servers, c.load)),
              PictureNumberText("#####.#####", walk.carriedLoad))
        << what;
  }
  EXPECT_EQ(ties, std::vector<std::string>{"Erlang B (1, 0.5)"});
}

TEST(ScreensAgreement, PoissonCircuitsNeeded) {
  std::vector<std::string> ties;
  for (const SizingCase& c : SizingGrid(1552, 1e-9)) {
    const ForwardResult walk = PoissonCircuitsNeeded(c.load, c.gos);
    const Sizing engine = PoissonServersNeeded(c.load, c.gos);
    const std::string what = "Poisson " + Name(c.load, c.gos);
    const double tolerance = 1e-12 * c.gos + 1e-15;
    if (std::fabs(PoissonBlocking(walk.circuits, c.load) - c.gos) < tolerance ||
        std::fabs(PoissonBlocking(engine.servers, c.load) - c.gos) < tolerance) {
      ties.push_back(what);
      continue;
    }
    EXPECT_EQ(PictureNumberText("####.", engine.servers), PictureNumberText("####.", walk.circuits))
        << what;
    EXPECT_EQ(PictureNumberText("#####.#####", engine.probability),
              PictureNumberText("#####.#####", walk.blocking))
        << what;
    EXPECT_EQ(PictureNumberText("#####.#####", c.load * (1 - engine.probability)),
              PictureNumberText("#####.#####", walk.carriedLoad))
        << what;
  }
  EXPECT_EQ(ties, std::vector<std::string>{});
}

std::vector<ReverseCase> ReverseGrid(unsigned seed,
                                     const std::vector<ReverseCase>& workedExamples) {
  std::vector<ReverseCase> cases = workedExamples;
  RandomGrid random(seed);
  for (int i = 0; i < 120; ++i) {
    cases.push_back({random.LogUniform(1e-6, 0.5), random.WholeUniform(1, 760)});
  }
  return cases;
}

TEST(ScreensAgreement, ErlangBReverse) {
  std::vector<std::string> ties;
  int compared = 0;
  for (const ReverseCase& c : ReverseGrid(1553, {{0.01, 10},
                                                 {0.01, 5},
                                                 {0.001, 20},
                                                 {0.02, 30},
                                                 {0.01, 100},
                                                 {0.05, 1},
                                                 {0.01, 1},
                                                 {0.995, 10}})) {
    const double exact = ErlangBMaxLoad(c.circuits, c.gos);
    if (!WalkReverses(exact, c.circuits, 346)) continue;
    const GridLoad engine = OnTheGrid(exact);
    const std::string what = "Erlang B reverse " + Name(c.gos, c.circuits);
    if (engine.tie) {
      ties.push_back(what);
      continue;
    }
    EXPECT_EQ(PictureNumberText("###.###", engine.load),
              PictureNumberText("###.###", ErlangBReverseSearch(c.gos, c.circuits)))
        << what;
    ++compared;
  }
  EXPECT_GT(compared, 60);
  EXPECT_EQ(ties, std::vector<std::string>{});
}

TEST(ScreensAgreement, PoissonReverse) {
  std::vector<std::string> ties;
  int compared = 0;
  for (const ReverseCase& c :
       ReverseGrid(1554, {{0.01, 5}, {0.01, 10}, {0.001, 20}, {0.05, 1}, {0.0001, 1}})) {
    const double exact = PoissonMaxLoad(c.circuits, c.gos);
    if (!WalkReverses(exact, c.circuits, 0)) continue;
    const GridLoad engine = OnTheGrid(exact);
    const std::string what = "Poisson reverse " + Name(c.gos, c.circuits);
    if (engine.tie) {
      ties.push_back(what);
      continue;
    }
    EXPECT_EQ(PictureNumberText("###.###", engine.load),
              PictureNumberText("###.###", PoissonReverseSearch(c.gos, c.circuits)))
        << what;
    ++compared;
  }
  EXPECT_GT(compared, 60);
  EXPECT_EQ(ties, std::vector<std::string>{});
}

TEST(ScreensAgreement, ErlangCDelayTable) {
  RandomGrid random(1555);
  std::vector<double> loads = {2, 0.5, 5, 706};
  for (int i = 0; i < 40; ++i) loads.push_back(random.LogUniform(0.01, 706));
  TValues thresholds;
  thresholds.t = {0.1, 0.2, 0.5, 1, 2.5, 5, 9.999};
  thresholds.count = 7;
  for (const double load : loads) {
    ErlangCTableWalk table(load, thresholds);
    while (table.Next()) {
      const ErlangCRow& row = table.Row();
      const std::string what = "Erlang C " + Name(row.circuits, load);
      EXPECT_EQ(PictureNumberText("###.####", ErlangC(row.circuits, load)),
                PictureNumberText("###.####", row.delayProbability))
          << what;
      EXPECT_EQ(PictureNumberText("###.####", ErlangCMeanDelay(row.circuits, load)),
                PictureNumberText("###.####", row.allCallsDelay))
          << what;
      EXPECT_EQ(PictureNumberText("###.####", ErlangCMeanDelayOfDelayed(row.circuits, load)),
                PictureNumberText("###.####", row.delayedCallsDelay))
          << what;
      for (int k = 0; k < thresholds.count; ++k) {
        EXPECT_EQ(
            PictureNumberText("###.###", ErlangCDelayBeyond(row.circuits, load, thresholds.t[k])),
            PictureNumberText("###.###", row.delayBeyond[k]))
            << what << " t = " << thresholds.t[k];
      }
    }
  }
}

TEST(ScreensAgreement, ErlangCReverse) {
  struct Case {
    double t, target, circuits;
  };
  std::vector<Case> cases = {{0.1, 0.05, 10}, {0, 0.2, 5}, {0.5, 0.1, 20}, {1, 0.01, 3}};
  RandomGrid random(1556);
  for (int i = 0; i < 80; ++i) {
    const double t = i % 4 == 0 ? 0 : random.LogUniform(0.001, 9.999);
    cases.push_back({t, random.LogUniform(1e-6, 0.5), random.WholeUniform(1, 700)});
  }
  std::vector<std::string> ties;
  int compared = 0;
  for (const Case& c : cases) {
    const double exact = ErlangCMaxLoad(c.circuits, c.t, c.target);
    if (exact >= kWalkLoads) continue;  // the walk overflows from 707 Erlangs on
    const GridLoad engine = OnTheGrid(exact);
    const std::string what = "Erlang C reverse " + Name(c.t, c.target, c.circuits);
    if (engine.tie) {
      ties.push_back(what);
      continue;
    }
    EXPECT_EQ(PictureNumberText("###.###", engine.load),
              PictureNumberText("###.###", ErlangCReverseSearch(c.t, c.target, c.circuits)))
        << what;
    ++compared;
  }
  EXPECT_GT(compared, 50);
  EXPECT_EQ(ties, std::vector<std::string>{});
}

}  // namespace
}  // namespace zx::engine
