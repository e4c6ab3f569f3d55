#pragma once

// The staged reverse search of every reverse calculation (Erlang B, Poisson,
// Erlang C), over the pass test of its model: the largest
// load, on a grid of 0.001 Erlangs counted from 0 and under a ceiling of 1000,
// that a pass test accepts. Six stages of falling step (100, 10, 1, 0.1, 0.01,
// 0.001) scan upwards; a stage ends one step past its first failing candidate,
// or at the first candidate beyond 1000, and the next stage begins two of
// those steps lower, at the last candidate that passed. The answer is the end
// of the last stage less two of its steps. Candidates are formed by repeated
// addition in double arithmetic, so they carry the representation errors of
// 0.1, 0.01 and 0.001.
//
// The search answers only for whole circuit counts: for any other count no
// candidate ever passes, and the stages would step down below 0 to a
// meaningless negative load.

#include <cmath>
#include <stdexcept>

namespace zx {

// A count the reverse search can answer for: a whole number, at least 1.
inline bool IsWholeCircuitCount(double circuits) {
  return std::isfinite(circuits) && circuits >= 1 && std::floor(circuits) == circuits;
}

// Throws std::invalid_argument unless IsWholeCircuitCount(circuits).
inline void RequireWholeCircuitCount(double circuits) {
  if (!IsWholeCircuitCount(circuits)) {
    throw std::invalid_argument("the circuit count must be a whole number of at least 1");
  }
}

// passes(candidateLoad) -> bool is called once per candidate; whatever it
// throws ends the search.
template <typename PassTest>
double StagedReverseSearch(PassTest passes) {
  struct Stage {
    double backOff;  // subtracted from where the stage before ended
    double step;
  };
  static constexpr Stage kStages[] = {{0, 100}, {200, 10},   {20, 1},
                                      {2, 0.1}, {0.2, 0.01}, {0.02, 0.001}};
  constexpr double kSearchLimit = 1000;
  double candidateLoad = 0;
  for (const Stage& stage : kStages) {
    candidateLoad = candidateLoad - stage.backOff;
    bool lastCandidateFailed = false;
    while (!(candidateLoad > kSearchLimit) && !lastCandidateFailed) {
      lastCandidateFailed = !passes(candidateLoad);
      candidateLoad = stage.step + candidateLoad;
    }
  }
  return candidateLoad - 0.002;
}

}  // namespace zx
