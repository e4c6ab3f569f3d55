#include "poisson/model/poisson_reverse_search.h"

#include <cmath>
#include <stdexcept>

#include "poisson/model/poisson_meets_gos.h"
#include "poisson/model/poisson_resolution.h"

namespace zx {
namespace {

struct SearchStage {
  double backOff;  // subtracted from where the stage before ended
  double step;
};

constexpr SearchStage kStages[] = {{0, 100}, {200, 10},   {20, 1},
                                   {2, 0.1}, {0.2, 0.01}, {0.02, 0.001}};
constexpr double kSearchLimit = 1000;

}  // namespace

double PoissonReverseSearch(double gos, double circuits) {
  if (!(std::isfinite(circuits) && circuits >= 1 && std::floor(circuits) == circuits)) {
    throw std::invalid_argument("the circuit count must be a whole number of at least 1");
  }
  CheckPoissonGosResolved(gos);
  // Each stage ends one step past its first failing candidate (or past the
  // limit); the next begins two of those steps lower, at the last that passed.
  double candidateLoad = 0;
  for (const SearchStage& stage : kStages) {
    candidateLoad = candidateLoad - stage.backOff;
    bool lastCandidateFailed = false;
    while (!(candidateLoad > kSearchLimit) && !lastCandidateFailed) {
      lastCandidateFailed = !PoissonMeetsGos(candidateLoad, gos, circuits);
      candidateLoad = stage.step + candidateLoad;
    }
  }
  return candidateLoad - 0.002;
}

}  // namespace zx
