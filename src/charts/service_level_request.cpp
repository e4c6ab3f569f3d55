/*
 * Turns a request for service level against agents into a chart with one case per value of the
 * option that lists several. Each option becomes a CurveOption with its count, csv key and legend;
 * CurveMaker picks the one that makes the cases, and single values of the others go into the model
 * text. For each case a StaffingRequest is filled and checked before it is sampled through
 * PointAt, then marked at the agents needed, where BindingAt tells which targets decided. The
 * cases share one ASA axis, so its top is settled after the last of them.
 */
#include "charts/service_level_request.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "charts/curve_options.h"
#include "engine/arguments.h"
#include "plot/axis.h"
#include "plot/chart_input.h"
#include "staffing/queue_models.h"
#include "staffing/staffing.h"
#include "text/number_text.h"

namespace zx::charts {

namespace {

constexpr int kLegendDigits = 6;
constexpr double kPercent = 100;
// Half of the kit's limit on curves, as each case carries both a service level and an ASA along
// the agents.
constexpr std::size_t kMostCases = plot::kMaxCurves / 2;
// The ASA axis reaches the largest ASA of the counts that answer at least
// this share within the target's time: just above the load, where too few
// agents serve, Erlang C's ASA grows without bound and would flatten the
// rest of the curve.
constexpr double kAsaAxisLevel = 0.1;
// The ASA axis takes the steps of the service level's grid (0, 20, ... 100 %)
// and shows its target with room above it.
constexpr int kAsaGridSteps = 5;
// A target of 40 s asks for an axis of at least 50 s, before the top is matched to the grid.
constexpr double kAsaTargetRoom = 1.25;

// Legends and the model text are rounded to these digits, while the error messages use the
// round-trip text so that users see the value they typed.
std::string Label(double value) { return plot::RoundedLabel(value, kLegendDigits); }

// A list option of the request: its values and their legends.
CurveOption Listed(const std::string& option, const std::string& column,
                   const std::vector<double>& values, const std::string& before,
                   const std::string& after) {
  // The values are held by reference and the texts by copy, so the list must outlive the option.
  // The builder passes lists of the request, which lasts for the whole call.
  return {option, column, values.size(), [&values](std::size_t i) { return values[i]; },
          [&values, before, after](std::size_t i) { return before + Label(values[i]) + after; }};
}

// What tells the service-level targets apart in the csv's key column.
CurveOption ServiceLevelOption(const std::vector<staffing::ServiceLevelTarget>& targets) {
  // Compares with the first target and so needs a list that is not empty, which is why emptiness
  // is tested before either check is called.
  const auto samePercent = [&] {
    return std::all_of(targets.begin(), targets.end(),
                       [&](const auto& t) { return t.percent == targets.front().percent; });
  };
  const auto sameSeconds = [&] {
    return std::all_of(targets.begin(), targets.end(),
                       [&](const auto& t) { return t.seconds == targets.front().seconds; });
  };
  // The starting key is the case number from 1, kept when the targets differ in both parts: 80/20
  // and 90/10 become 1 and 2.
  CurveOption option{
      "--sl", "sl_case", targets.size(), [](std::size_t i) { return static_cast<double>(i + 1); },
      [&targets](std::size_t i) {
        return Label(targets[i].percent) + " % in " + Label(targets[i].seconds) + " s";
      }};
  // With one shared percentage the seconds tell the targets apart: 80/20 and 80/30 get the keys 20
  // and 30. A single target also takes this branch. With shared seconds the percentage is the key
  // instead.
  if (!targets.empty() && samePercent()) {
    option.column = "sl_seconds";
    option.key = [&targets](std::size_t i) { return targets[i].seconds; };
  } else if (!targets.empty() && sameSeconds()) {
    option.column = "sl_percent";
    option.key = [&targets](std::size_t i) { return targets[i].percent; };
  }
  return option;
}

// A single value is shared by all the cases and a list gives each case its own, so a list of
// several values must be as long as the number of cases. An empty list means the option was not
// given.
std::optional<double> Optional(const std::vector<double>& values, std::size_t curve) {
  if (values.empty()) {
    return std::nullopt;
  }
  return values[values.size() == 1 ? 0 : curve];
}

// The same rule for options that must have a value: the list may not be empty here.
double At(const std::vector<double>& values, std::size_t curve) {
  return values[values.size() == 1 ? 0 : curve];
}

// Whether a count of agents is described: callers who hang up, and finite
// lines, need an agent, and fixed lines at least as many lines as agents.
bool Described(const staffing::StaffingRequest& request, double agents) {
  if ((request.patienceSeconds || request.OnLines()) && agents < 1) return false;
  return !(request.lines && agents > *request.lines);
}

// A count that cannot be evaluated still gives a point, with NaN for its measures, so the sampling
// can go on and the curve has a gap there.
plot::StaffingPoint PointAt(const staffing::StaffingRequest& request, double agents) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (!Described(request, agents)) {
    return {agents, nan, nan};
  }
  const staffing::StaffingRow row = staffing::EvaluateAgents(request, agents);
  if (!row.measures || !row.measures->serviceLevel) {
    return {agents, nan, nan, nan, nan};
  }
  const staffing::QueueMeasures& measures = *row.measures;
  return {agents,
          *measures.serviceLevel,
          measures.asa,
          measures.abandonment ? measures.abandonment->abandon : nan,
          measures.occupancy,
          measures.lines ? measures.lines->blocking : nan};
}

// The targets that decide the first count meeting them all: those the count
// below it fails (the service level where the queue is unstable there).
plot::BindingTargets BindingAt(const staffing::StaffingRequest& request, double agents) {
  // Expects the first count that meets the targets: for 12 agents it looks at what fails with 11.
  // Where there is no count below to evaluate, the binding is returned as constructed.
  plot::BindingTargets binding;
  const double below = agents - 1;
  if (below < (request.patienceSeconds ? 1 : 0) || !Described(request, below)) {
    return binding;
  }
  const staffing::StaffingRow row = staffing::EvaluateAgents(request, below);
  if (!row.measures) {
    binding.serviceLevel = true;
    return binding;
  }
  const staffing::Targets targets = staffing::TargetsOf(request);
  const staffing::QueueMeasures& m = *row.measures;
  // The comparisons are strict, so a target met exactly does not bind. A target that was not set
  // gives false before its value is read, and several targets may bind at once.
  binding.serviceLevel =
      targets.serviceLevel && m.serviceLevel && *m.serviceLevel < *targets.serviceLevel;
  binding.asa = targets.asaSeconds && m.asa > *targets.asaSeconds;
  binding.occupancy = targets.occupancy && m.occupancy > *targets.occupancy;
  binding.abandon = targets.abandon && m.abandonment && m.abandonment->abandon > *targets.abandon;
  binding.blocking = targets.blocking && m.lines && m.lines->blocking > *targets.blocking;
  return binding;
}

}  // namespace

plot::ServiceLevelChart BuildServiceLevelChart(const ServiceLevelRequest& request) {
  plot::CheckChartRange(request.from, request.to, true, "--agents");
  if (request.from < 0 || request.to > engine::kMaxLoad) {
    throw std::invalid_argument("--agents " + RoundTripText(request.from) + ":" +
                                RoundTripText(request.to) +
                                (request.from < 0 ? " starts below 0" : " reaches beyond 1e9"));
  }
  // The two tests are equal when both lists are empty or both are filled, so this one comparison
  // catches no traffic and traffic given twice. The message then tells the two apart.
  if (request.calls.empty() == request.erlangs.empty()) {
    throw std::invalid_argument(request.calls.empty()
                                    ? "give the traffic: --calls N (per interval) or --erlangs A"
                                    : "give the traffic as --calls or as --erlangs, not both");
  }
  if (request.serviceLevels.empty()) {
    throw std::invalid_argument("give the service-level target: --sl PERCENT/SECONDS (80/20)");
  }
  const bool byCalls = !request.calls.empty();
  std::vector<CurveOption> options;
  // The order matters: the traffic is at index 0 and, with calls, the interval at index 1, which
  // the model text below relies on.
  options.push_back(byCalls ? Listed("--calls", "calls", request.calls, "", " calls")
                            : Listed("--erlangs", "erlangs", request.erlangs, "", " E"));
  if (byCalls) {
    options.push_back(Listed("--interval", "interval", request.intervalMinutes, "", " min"));
  }
  options.push_back(Listed("--aht", "aht", request.ahtSeconds, "AHT ", " s"));
  options.push_back(ServiceLevelOption(request.serviceLevels));
  // Taken before the optional entries are added, while the service level is still the last one.
  const std::size_t slOption = options.size() - 1;
  const std::vector<std::pair<const std::vector<double>*, CurveOption>> optional = {
      {&request.asaSeconds, Listed("--asa", "asa_target", request.asaSeconds, "ASA \u2264 ", " s")},
      {&request.maxOccupancyPercent,
       Listed("--max-occupancy-percent", "max_occupancy_percent", request.maxOccupancyPercent,
              "occupancy \u2264 ", " %")},
      {&request.maxAbandonPercent, Listed("--max-abandon-percent", "max_abandon_percent",
                                          request.maxAbandonPercent, "abandoned \u2264 ", " %")},
      {&request.patienceSeconds,
       Listed("--patience", "patience", request.patienceSeconds, "patience ", " s")},
      {&request.lines, Listed("--lines", "lines", request.lines, "", " lines")},
      {&request.redialPercent,
       Listed("--redial-percent", "redial_percent", request.redialPercent, "redials ", " %")},
      {&request.maxBlockingPercent, Listed("--max-blocking-percent", "max_blocking_percent",
                                           request.maxBlockingPercent, "blocked \u2264 ", " %")},
  };
  // Options that were not given stay out, because the model text asks each option for its first
  // legend, which would read past the end of an empty list.
  for (const auto& [values, option] : optional) {
    if (!values->empty()) {
      options.push_back(option);
    }
  }
  const std::size_t maker = CurveMaker(options, 0, kMostCases);
  const std::size_t cases = options[maker].count;
  const bool listed = options[maker].count > 1;

  plot::ServiceLevelChart chart;
  // Carries the options set here to find the queue model for the title. One title serves all the
  // cases, since a given option has a value in each of them.
  staffing::StaffingRequest first;
  if (!request.patienceSeconds.empty()) first.patienceSeconds = request.patienceSeconds.front();
  if (!request.lines.empty()) first.lines = request.lines.front();
  if (!request.maxBlockingPercent.empty()) {
    first.maxBlockingPercent = request.maxBlockingPercent.front();
  }
  chart.model = std::string(staffing::QueueModelOf(first).title);
  // The shared options: "300 calls in 30 min, AHT 240 s".
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The option that makes the cases is already in their legends, and the service-level target is
    // left out of the shared text.
    if ((i == maker && listed) || i == slOption) {
      continue;
    }
    // The interval is joined by "in" only when the calls stand before it. If the calls make the
    // cases they are missing from this text, and the interval follows a comma like the rest.
    const bool intervalOfCalls = byCalls && i == 1 && !(maker == 0 && listed);
    chart.model += (intervalOfCalls ? " in " : ", ") + options[i].legend(0);
  }
  chart.keyColumn = listed ? options[maker].column : "";
  chart.from = request.from;
  chart.to = request.to;
  chart.xScale = plot::ChooseScale(
      request.from, request.to, request.xScale,
      "--agents " + RoundTripText(request.from) + ":" + RoundTripText(request.to));
  const bool logX = chart.xScale == plot::ScaleKind::kLog;
  double asaTop = 0;
  for (std::size_t c = 0; c < cases; ++c) {
    // The variable has the name of the namespace, but staffing:: still finds the namespace,
    // because the lookup of a name before :: ignores variables.
    staffing::StaffingRequest staffing;
    if (byCalls) {
      staffing.calls = At(request.calls, c);
      staffing.intervalMinutes = At(request.intervalMinutes, c);
    } else {
      staffing.erlangs = At(request.erlangs, c);
    }
    staffing.ahtSeconds = At(request.ahtSeconds, c);
    staffing.serviceLevel = request.serviceLevels[request.serviceLevels.size() == 1 ? 0 : c];
    staffing.asaSeconds = Optional(request.asaSeconds, c);
    staffing.maxOccupancyPercent = Optional(request.maxOccupancyPercent, c);
    staffing.maxAbandonPercent = Optional(request.maxAbandonPercent, c);
    staffing.patienceSeconds = Optional(request.patienceSeconds, c);
    staffing.lines = Optional(request.lines, c);
    staffing.redialPercent = Optional(request.redialPercent, c).value_or(0);
    staffing.maxBlockingPercent = Optional(request.maxBlockingPercent, c);
    staffing::CheckRequest(staffing);
    // Comes after the request is checked, as the load is worked out from its fields.
    if (staffing::OfferedLoad(staffing) == 0) {
      throw std::invalid_argument(
          (byCalls ? "--calls " + RoundTripText(*staffing.calls) : "--erlangs 0") +
          ": no traffic is offered, so no agent count has a service level to draw");
    }

    plot::StaffingCurve curve;
    curve.name = options[maker].legend(c);
    curve.key = options[maker].key(c);
    curve.target = {staffing.serviceLevel->percent / kPercent, staffing.serviceLevel->seconds};
    // No more agents than fixed lines staff them.
    const double to = staffing.lines ? std::min(request.to, *staffing.lines) : request.to;
    if (!(to > request.from)) {
      throw std::invalid_argument(
          "--agents " + RoundTripText(request.from) + ":" + RoundTripText(request.to) + ": on " +
          RoundTripText(*staffing.lines) + " lines at most as many agents answer");
    }
    curve.points = plot::SampleStaffing([&](double agents) { return PointAt(staffing, agents); },
                                        request.from, to, plot::kDefaultEvaluations, logX);
    // Computed from the staffing request and not read off the samples, so the marked count does
    // not depend on the range drawn or on how densely it is sampled.
    const double needed = staffing::AgentsNeeded(staffing).agents;
    curve.firstMeeting = PointAt(staffing, needed);
    curve.binding = BindingAt(staffing, needed);
    const staffing::Targets targets = staffing::TargetsOf(staffing);
    curve.further = {targets.asaSeconds, targets.occupancy, targets.abandon, targets.blocking};
    curve.onLines = staffing.OnLines();
    curve.lines = staffing.lines;
    // A point with 4 % answered in time is passed over however long its ASA. Points that hold NaN
    // fail the comparison and are passed over too.
    for (const plot::StaffingPoint& p : curve.points) {
      if (p.serviceLevel >= kAsaAxisLevel && std::isfinite(p.asa)) {
        asaTop = std::max(asaTop, p.asa);
      }
    }
    if (targets.asaSeconds) {
      asaTop = std::max(asaTop, *targets.asaSeconds * kAsaTargetRoom);
    }
    chart.cases.push_back(std::move(curve));
  }
  // Rounded once, after all the cases have raised it, so that the curves can be compared on the
  // same axis.
  chart.asaTop = plot::GridMatchedTop(asaTop, kAsaGridSteps);
  return chart;
}

plot::Figure ServiceLevelFigureOf(const ServiceLevelRequest& request) {
  return plot::ServiceLevelFigure(BuildServiceLevelChart(request));
}

}  // namespace zx::charts
