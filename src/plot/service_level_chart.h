#pragma once

// The service-level chart of a contact centre: the service level against the
// number of agents on the left axis, the average speed of answer (ASA) on the
// right, and every other target a sizing uses drawn with its measure: the
// abandonment, the occupancy and (on finite lines) the blocking in percent
// on the left, each with its cap as a line, the ASA target as a line on the
// right. The first count that meets
// every target is marked, and the targets that decide it are said. One case
// draws each measure in a colour of its own; several draw each case in one
// colour, a dash for each measure, with a legend entry per case.

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve_sampler.h"
#include "plot/figure.h"

namespace zx::plot {

// One agent count's results: service level, abandonment and occupancy as
// shares (0.839), ASA in seconds; NaN where the queue is unstable (and the
// abandonment without callers who hang up).
struct StaffingPoint {
  double agents = 0;
  double serviceLevel = 0;
  double asa = 0;
  double abandon = std::numeric_limits<double>::quiet_NaN();
  double occupancy = std::numeric_limits<double>::quiet_NaN();
  double blocking = std::numeric_limits<double>::quiet_NaN();  // on finite lines only
};

struct ServiceTarget {
  double share = 0.8;  // of calls answered within seconds
  double seconds = 20;
};

// The targets beside the service level that the sizing uses, as shares and
// seconds; empty when not asked for.
struct FurtherTargets {
  std::optional<double> asaSeconds;
  std::optional<double> maxOccupancy;
  std::optional<double> maxAbandon;
  std::optional<double> maxBlocking;  // on finite lines
};

// The targets a count just below the first meeting count fails: those that
// decide it.
struct BindingTargets {
  bool serviceLevel = false;
  bool asa = false;
  bool occupancy = false;
  bool abandon = false;
  bool blocking = false;
};

struct StaffingCurve {
  std::string name;  // told apart from the other cases by: "300 calls"; unused for one case
  double key = 0;    // the value behind the name, for the csv's key column
  ServiceTarget target;
  std::vector<StaffingPoint> points;  // agents increasing
  // The first agent count meeting every target, computed exactly by the
  // caller.
  std::optional<StaffingPoint> firstMeeting;
  FurtherTargets further;
  BindingTargets binding;
  bool onLines = false;  // finite lines: the blocking is drawn, with its cap where there is one
  // Fixed lines, which no more agents than these can staff: the points stop
  // there, and a range beyond them is said.
  std::optional<double> lines = std::nullopt;
};

struct ServiceLevelChart {
  std::string model;      // model and traffic: "Erlang C, 300 calls in 30 min, AHT 240 s"
  std::string keyColumn;  // what the cases are for ("calls"); empty for one case
  double from = 0;        // the agents asked for
  double to = 1;
  std::vector<StaffingCurve> cases;  // at most four, and at most eight curves in all
  double asaTop = 0;                 // the top of the ASA axis in seconds; 0: from the points
  ScaleKind xScale = ScaleKind::kLinear;
};

// How many curves a case draws: the service level and the ASA, the
// abandonment and the occupancy where a case caps them, and the blocking
// where a case is on finite lines.
std::size_t CurvesPerCase(const ServiceLevelChart& chart);

// The results at the whole agent counts of from..to that SampleCurve picks
// for the service level, each count evaluated once, agents increasing.
std::vector<StaffingPoint> SampleStaffing(const std::function<StaffingPoint(double)>& evaluate,
                                          double from, double to,
                                          std::size_t maxEvaluations = kDefaultEvaluations,
                                          bool logX = false);

// Throws std::invalid_argument when there is nothing to draw: no case, more
// than four or more than eight curves, an empty range, fewer than two agent
// counts with a service level.
Figure ServiceLevelFigure(const ServiceLevelChart& chart);

}  // namespace zx::plot
