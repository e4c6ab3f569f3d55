#pragma once

// The up to seven Erlang C delay thresholds, multiples t of the mean holding
// time, in rising order, each 0 < t < 10.

#include <array>

namespace zx {

struct TValues {
  static constexpr int kMax = 7;
  std::array<double, kMax> t{};
  int count = 0;

  void Reset() { *this = TValues{}; }
};

}  // namespace zx
