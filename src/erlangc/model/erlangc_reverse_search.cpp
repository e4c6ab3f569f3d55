#include "erlangc/model/erlangc_reverse_search.h"

#include <cmath>
#include <stdexcept>

#include "erlangc/model/erlangc_meets_target.h"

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

double ErlangCReverseSearch(double t, double target, double circuits) {
  if (!(std::isfinite(circuits) && circuits >= 1 && std::floor(circuits) == circuits)) {
    throw std::invalid_argument("the circuit count must be a whole number of at least 1");
  }
  double candidateLoad = 0;
  double decidedCircuits = 0;
  for (const SearchStage& stage : kStages) {
    if (&stage != kStages) {
      candidateLoad = candidateLoad - stage.backOff;
      decidedCircuits = 1;
    }
    // A failing candidate is decided above the count tested and is noticed at
    // the top of the next round: the stage then stands one step past it.
    while (!(candidateLoad > kSearchLimit)) {
      if (circuits < decidedCircuits) break;
      decidedCircuits = ErlangCMeetsTarget(candidateLoad, t, target, circuits).circuits;
      candidateLoad = stage.step + candidateLoad;
    }
  }
  return candidateLoad - 0.002;
}

}  // namespace zx
