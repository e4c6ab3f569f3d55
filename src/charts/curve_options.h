#pragma once

// Which of a chart's listed options makes its curves. Every option of a
// request is a list; exactly one of them may hold several values, and that
// one gives one curve per value (the loads, the grades of service, the
// sources, ...). When every list holds one value the chart has one curve,
// keyed by the request's usual option.

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "plot/figure.h"

namespace zx::charts {

struct CurveOption {
  std::string option;                      // as the user gives it, for messages: "--erlangs"
  std::string column;                      // the csv key column when it makes the curves: "load"
  std::size_t count = 0;                   // how many values it holds
  std::function<double(std::size_t)> key;  // the i-th value, as the key column holds it
  std::function<std::string(std::size_t)> legend;  // the i-th value's curve: "10 E"
};

// The index of the option that makes the curves: the one listing several
// values, or usual when none does. Throws std::invalid_argument naming the
// options when one holds no value, when two list several values, or when the
// one that does lists more than most.
std::size_t CurveMaker(std::span<const CurveOption> options, std::size_t usual,
                       std::size_t most = plot::kMaxCurves);

// The value an option takes on the curve-th curve: its only one, or the
// curve-th when it makes the curves.
inline std::size_t ValueIndex(const CurveOption& option, std::size_t curve) {
  return option.count == 1 ? 0 : curve;
}

}  // namespace zx::charts
