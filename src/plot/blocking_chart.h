#pragma once

// The blocking chart: blocking on a log scale against circuits, one curve per
// load (or per value of whichever option makes the curves), the GoS values as
// horizontal lines and, marked on each curve, the servers needed for each
// GoS; or blocking against the load, one curve per circuit count, marked
// where each curve leaves each GoS.

#include <string>
#include <vector>

#include "plot/curve_sampler.h"
#include "plot/figure.h"

namespace zx::plot {

enum class BlockingAgainst { kCircuits, kLoad };

// Where a curve meets a GoS, computed exactly by the caller (not read off the
// samples): the servers needed (the first whole count whose blocking is at
// most gos) or the largest load with blocking at most gos, and the blocking
// there.
struct Crossing {
  double gos = 0;
  Point at;
};

struct BlockingCurve {
  std::string name;           // the legend: "10 E", "50 sources", "30 circuits"
  double key = 0;             // the value behind the name, for the csv's key column
  std::vector<Point> points;  // (circuits or load, blocking), x increasing
  std::vector<Crossing> crossings;
};

struct BlockingChart {
  std::string model;  // the model and the options all curves share: "Engset, 20 E"
  BlockingAgainst against = BlockingAgainst::kCircuits;
  std::string keyColumn;  // what the curves are for: "load", "sources", "circuits"
  std::string yLabel = "Blocking probability";
  std::string quantity = "blocking";  // what the curves are, in the title
  // The unit a load along x is shown in, and its value per Erlang: "CCS", 36.
  std::string loadUnit = "E";
  double loadPerErlang = 1;
  double from = 0;  // the range asked for, along x
  double to = 1;
  std::vector<double> gos;  // drawn as lines
  std::vector<BlockingCurve> curves;
  double lowestBlocking = 0;  // the axis reaches no lower unless it must; 0: the default
  ScaleKind xScale = ScaleKind::kLinear;
  std::string gosOption = "--gos";  // where the GoS came from, for the messages
};

// How far down the blocking axis reaches when the curves go lower: three
// decades below the smallest GoS, or 1e-6 without one.
double DefaultLowestBlocking(const std::vector<double>& gos);

// What the sampler should know of the chart's blocking axis.
CurveView BlockingCurveView(const std::vector<double>& gos, double lowestBlocking = 0);

// Throws std::invalid_argument when there is nothing to draw: no curve, more
// than eight, an empty range, no blocking above 0 anywhere (a log scale
// cannot show 0), or a GoS so small that the blocking axis would span more
// than kMostDecades. Curves that reach lower leave the axis there.
Figure BlockingFigure(const BlockingChart& chart);

}  // namespace zx::plot
