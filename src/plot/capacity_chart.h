#pragma once

// The capacity chart, the classic printed Erlang table drawn: the largest
// load a group carries within its GoS against the number of circuits, one
// curve per GoS (or per value of whichever option makes the curves); in its
// per-circuit form the load per circuit, which shows how large groups use
// their circuits better.

#include <string>
#include <vector>

#include "plot/figure.h"

namespace zx::plot {

struct CapacityCurve {
  std::string name;           // the legend: "GoS 0.01"
  double key = 0;             // the value behind the name, for the csv's key column
  std::vector<Point> points;  // (circuits, load), or (circuits, load / circuits) per circuit
};

struct CapacityChart {
  std::string model;  // the model and the options all curves share: "Erlang B"
  std::string keyColumn = "gos";
  double from = 0;  // the circuits asked for
  double to = 1;
  bool perCircuit = false;  // the points are load per circuit
  ScaleKind xScale = ScaleKind::kLinear;
  std::vector<CapacityCurve> curves;
};

// The load axis is a log one where the x axis is and every load drawn is
// above 0 and the largest at least 1000 times the smallest (ChooseScale).
// Throws std::invalid_argument when there is nothing to draw: no curve, more
// than eight, an empty range, no load anywhere.
Figure CapacityFigure(const CapacityChart& chart);

}  // namespace zx::plot
