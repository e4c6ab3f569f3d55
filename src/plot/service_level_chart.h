#pragma once

// The service-level chart of a contact centre: the service level against the
// number of agents on the left axis, the average speed of answer (ASA) on the
// right, the target as a line and the first count that meets every target
// marked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve_sampler.h"
#include "plot/figure.h"

namespace zx::plot {

// One agent count's results: service level as a share (0.839), ASA in
// seconds; NaN both where the queue is unstable.
struct StaffingPoint {
  double agents = 0;
  double serviceLevel = 0;
  double asa = 0;
};

struct ServiceTarget {
  double share = 0.8;  // of calls answered within seconds
  double seconds = 20;
};

struct StaffingCurve {
  std::string name;  // told apart from the other cases by: "300 calls"; unused for one case
  double key = 0;    // the value behind the name, for the csv's key column
  ServiceTarget target;
  std::vector<StaffingPoint> points;  // agents increasing
  // The first agent count meeting every target, computed exactly by the
  // caller.
  std::optional<StaffingPoint> firstMeeting;
};

struct ServiceLevelChart {
  std::string model;      // model and traffic: "Erlang C, 300 calls in 30 min, AHT 240 s"
  std::string keyColumn;  // what the cases are for ("calls"); empty for one case
  double from = 0;        // the agents asked for
  double to = 1;
  std::vector<StaffingCurve> cases;  // at most four: two curves each
  double asaTop = 0;                 // the top of the ASA axis in seconds; 0: from the points
};

// The results at the whole agent counts of from..to that SampleCurve picks
// for the service level, each count evaluated once, agents increasing.
std::vector<StaffingPoint> SampleStaffing(const std::function<StaffingPoint(double)>& evaluate,
                                          double from, double to,
                                          std::size_t maxEvaluations = kDefaultEvaluations);

// Throws std::invalid_argument when there is nothing to draw: no case, more
// than four, an empty range, no service level anywhere.
Figure ServiceLevelFigure(const ServiceLevelChart& chart);

}  // namespace zx::plot
