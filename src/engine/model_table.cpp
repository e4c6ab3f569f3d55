/*
 * Describes every engine model as one row of data and functions, so that callers can treat the
 * models alike. A row joins the texts shown to the user, the limits of its inputs and small
 * lambdas that fit the model's own functions to common signatures. Callers find a row by name or
 * walk all of them, turn the user's parameters into engine units with ValuesGiven, and hand those
 * values to the row's functions. A model reads its one parameter as v[0], and the values of
 * resultsAt stand in the order of the row's result names.
 */
#include "engine/model_table.h"

#include <algorithm>
#include <limits>

#include "engine/arguments.h"
#include "engine/engset.h"
#include "engine/erlang_b.h"
#include "engine/erlang_c.h"
#include "engine/extended_erlang_b.h"
#include "engine/poisson.h"

namespace zx::engine {

namespace {

// Infinity works as a bound without a special case: no finite load or server count exceeds it.
constexpr double kNoCeiling = std::numeric_limits<double>::infinity();

// Takes the values it ignores so that it has the same signature as the ceilings that depend on a
// parameter.
double NoCeiling(const ModelValues& /*values*/) { return kNoCeiling; }

// --- Erlang B

constexpr std::string_view kLossResults[] = {"carried_load", "blocking"};

// The fields are set by designated initializers, which must follow the order in which EngineModel
// declares them; those left out keep their defaults. The lambdas capture nothing and ignore the
// values, as Erlang B has no parameter.
EngineModel ErlangBModel() {
  return {
      .name = "erlang-b",
      .title = "Erlang B",
      .summary = "lost calls cleared, real circuit counts too",
      .probabilityLabel = "Blocking probability",
      .probabilityColumn = "blocking",
      .targetName = "gos",
      .targetHelp = "the grade of service",
      .parameters = {},
      .results = kLossResults,
      .tableWalk = TableWalk::kErlangBRecurrence,
      .tableEndsBelow = true,
      .trunkChannels = true,
      .probability = [](const ModelValues&, double servers,
                        double load) { return ErlangB(servers, load); },
      .serversNeeded = [](const ModelValues&, double load, double target,
                          ServerCount count) { return ErlangBServersNeeded(load, target, count); },
      .maxLoad = [](const ModelValues&, double servers,
                    double target) { return ErlangBMaxLoad(servers, target); },
      .resultsAt =
          [](const ModelValues&, double servers, double load) {
            // Carried load first, then blocking, to match kLossResults. For 46 servers at 40 E the
            // blocking is 0.04509 and the carried load 40 x (1 - 0.04509) = 38.196 E.
            return ModelResults{ErlangBCarriedLoad(servers, load), ErlangB(servers, load)};
          },
      .loadCeiling = NoCeiling,
      .serversCeiling = NoCeiling,
  };
}

// --- Poisson

EngineModel PoissonModel() {
  // Shares kLossResults with Erlang B, so a change to those names or their order has to be made in
  // both resultsAt functions.
  return {
      .name = "poisson",
      .title = "Poisson",
      .summary =
          "lost calls held; its carried_load is the load less the load of the calls that find "
          "the circuits busy, as on the screens",
      .probabilityLabel = "Blocking probability",
      .probabilityColumn = "blocking",
      .targetName = "gos",
      .targetHelp = "the grade of service",
      .parameters = {},
      .results = kLossResults,
      .tableFirst = 0,
      .trunkChannels = true,
      .probability = [](const ModelValues&, double servers,
                        double load) { return PoissonBlocking(servers, load); },
      .serversNeeded = [](const ModelValues&, double load, double target,
                          ServerCount count) { return PoissonServersNeeded(load, target, count); },
      .maxLoad = [](const ModelValues&, double servers,
                    double target) { return PoissonMaxLoad(servers, target); },
      // The load less the load of the calls that find the circuits busy, as
      // the screens define it.
      .resultsAt =
          [](const ModelValues&, double servers, double load) {
            return ModelResults{PoissonCarriedLoad(servers, load), PoissonBlocking(servers, load)};
          },
      .loadCeiling = NoCeiling,
      .serversCeiling = NoCeiling,
  };
}

// --- Engset

constexpr ModelParameter kEngsetParameters[] = {
    {.name = "sources",
     .help = "the number of traffic sources",
     .range = "(a whole number, >= 1)",
     .refusal = SourcesRefusal,
     .legendSuffix = " sources",
     .count = true},
};
// The time congestion comes before the call congestion, although the latter is the one a grade of
// service applies to.
constexpr std::string_view kEngsetResults[] = {"carried_load", "time_congestion",
                                               "call_congestion"};

// The number of sources, v[0], is also the ceiling of both load and servers: a source offers at
// most one Erlang and holds at most one server, so 10 sources can neither offer more than 10 E nor
// fill more than 10 servers. The servers needed ignore the ServerCount asked for and come from the
// whole-count search, which is why the row sets fractional to false.
EngineModel EngsetModel() {
  return {
      .name = "engset",
      .title = "Engset",
      .summary =
          "lost calls cleared from --sources finite sources; the load is their total offered "
          "traffic, and a grade of service applies to the call congestion",
      .probabilityLabel = "Call congestion",
      .probabilityColumn = "call_congestion",
      .targetName = "gos",
      .targetHelp = "the grade of service",
      .parameters = kEngsetParameters,
      .results = kEngsetResults,
      .fractional = false,
      .wholeServers = true,
      .trunkChannels = true,
      .probability = [](const ModelValues& v, double servers,
                        double load) { return Engset(v[0], servers, load).callCongestion; },
      .serversNeeded = [](const ModelValues& v, double load, double target,
                          ServerCount) { return EngsetServersNeeded(v[0], load, target); },
      .maxLoad = [](const ModelValues& v, double servers,
                    double target) { return EngsetMaxLoad(v[0], servers, target); },
      .resultsAt =
          [](const ModelValues& v, double servers, double load) {
            // One evaluation supplies all three results, so they belong to the same state of the
            // model.
            const EngsetResult r = Engset(v[0], servers, load);
            return ModelResults{r.carriedLoad, r.timeCongestion, r.callCongestion};
          },
      .loadCeiling = [](const ModelValues& v) { return v[0]; },
      .serversCeiling = [](const ModelValues& v) { return v[0]; },
  };
}

// --- Extended Erlang B

constexpr ModelParameter kRetryParameters[] = {
    {.name = "retry_percent",
     .help = "the percentage of blocked calls that try again",
     .range = "(>= 0, < 100)",
     .refusal = RetryPercentRefusal,
     .perUnit = 100,
     .legendSuffix = " % retry"},
};
// The names must stay in step with the list that resultsAt returns, since nothing but the position
// links a value to its name.
constexpr std::string_view kRetryResults[] = {"total_offered", "carried_load", "blocking",
                                              "lost_share"};

// Here v[0] is the retry share between 0 and 1, not the percentage typed in; ValuesGiven has
// already divided it by perUnit.
EngineModel ExtendedErlangBModel() {
  return {
      .name = "extended-erlang-b",
      .title = "Extended Erlang B",
      .summary =
          "--retry-percent of the blocked calls try again; a grade of service applies to the "
          "blocking an attempt meets",
      .probabilityLabel = "Blocking probability",
      .probabilityColumn = "blocking",
      .targetName = "gos",
      .targetHelp = "the grade of service",
      .parameters = kRetryParameters,
      .results = kRetryResults,
      .trunkChannels = true,
      .probability = [](const ModelValues& v, double servers,
                        double load) { return ExtendedErlangB(servers, load, v[0]).blocking; },
      .serversNeeded =
          [](const ModelValues& v, double load, double target, ServerCount count) {
            // The retry share comes second here and in the load search but last in ExtendedErlangB
            // itself. All of them are doubles, so the compiler would accept a swapped pair.
            return ExtendedErlangBServersNeeded(load, v[0], target, count);
          },
      .maxLoad = [](const ModelValues& v, double servers,
                    double target) { return ExtendedErlangBMaxLoad(servers, v[0], target); },
      .resultsAt =
          [](const ModelValues& v, double servers, double load) {
            const ExtendedErlangBResult r = ExtendedErlangB(servers, load, v[0]);
            // For 46 servers, 40 E and half of the blocked calls retrying, this is a total of
            // 41.145 E, a blocking of 0.05568 and a lost share of 0.02864; the carried load is
            // 41.145 x (1 - 0.05568) = 38.855 E.
            return ModelResults{r.totalOffered, r.carriedLoad, r.blocking, r.lostShare};
          },
      .loadCeiling = NoCeiling,
      .serversCeiling = NoCeiling,
  };
}

// --- Erlang C

constexpr ModelParameter kDelayParameters[] = {
    {.name = "t",
     .help = "the delay threshold t, in mean holding times",
     .range = "(>= 0)",
     .refusal = ThresholdRefusal,
     .legendPrefix = "t = ",
     .legendSuffix = " holding times",
     .onlyFor = "p_delay_beyond"},
};
// Only p_delay_beyond depends on the threshold t, which is why that parameter names it in onlyFor;
// the other results are the same for every t.
constexpr std::string_view kDelayResults[] = {"carried_load", "p_wait", "p_delay_beyond",
                                              "all_calls_delay", "delayed_calls_delay"};

// The verbs are every bit but the table's, cleared with the complement of its mask, so a verb
// added to kEveryVerb later applies here without a change. The target is a probability of delay,
// not of loss, and takes the place of the grade of service in both searches.
EngineModel ErlangCModel() {
  return {
      .name = "erlang-c",
      .title = "Erlang C",
      .summary =
          "lost calls delayed, with --t the delay threshold in mean holding times and --target "
          "in place of --gos, the largest P(delay > t)",
      .probabilityLabel = "P(delay > t)",
      .probabilityColumn = "p_delay_beyond",
      .targetName = "target",
      .targetHelp = "the target probability of a delay longer than t",
      .parameters = kDelayParameters,
      .results = kDelayResults,
      .verbs = kEveryVerb & ~VerbBit(ModelVerb::kTable),
      .probability = [](const ModelValues& v, double servers,
                        double load) { return ErlangCDelayBeyond(servers, load, v[0]); },
      .serversNeeded =
          [](const ModelValues& v, double load, double target, ServerCount count) {
            // The threshold goes between load and target, unlike in ErlangCDelayBeyond, where it
            // is last.
            return ErlangCServersNeeded(load, v[0], target, count);
          },
      .maxLoad = [](const ModelValues& v, double servers,
                    double target) { return ErlangCMaxLoad(servers, v[0], target); },
      // Every call is served: all circuits busy once the queue grows
      // without end.
      .resultsAt =
          [](const ModelValues& v, double servers, double load) {
            // The smaller of load and servers: 40 E on 46 servers carries 40 E, while 50 E keeps
            // all 46 busy and carries 46 E.
            return ModelResults{std::min(load, servers), ErlangC(servers, load),
                                ErlangCDelayBeyond(servers, load, v[0]),
                                ErlangCMeanDelay(servers, load),
                                ErlangCMeanDelayOfDelayed(servers, load)};
          },
      .loadCeiling = NoCeiling,
      .serversCeiling = NoCeiling,
  };
}

}  // namespace

// The rows are built once, on the first call, and that initialization is safe with several
// threads. They live until the program ends, so the span and pointers into it can be kept.
std::span<const EngineModel> EngineModels() {
  static const EngineModel kRows[] = {ErlangBModel(), PoissonModel(), EngsetModel(),
                                      ExtendedErlangBModel(), ErlangCModel()};
  return kRows;
}

// Matches the whole name, case included, and returns nullptr for an unknown one, which the caller
// has to test. The pointer refers to a row of the static table and must not be deleted.
const EngineModel* FindEngineModel(std::string_view name) {
  for (const EngineModel& model : EngineModels()) {
    if (model.name == name) return &model;
  }
  return nullptr;
}

// Pairs the given numbers with the model's parameters by position and converts each to the
// engine's unit: a retry percentage of 25 with perUnit 100 becomes 0.25. No range is checked here,
// so a value outside its parameter's range passes through.
ModelValues ValuesGiven(const EngineModel& model, std::span<const double> given) {
  ModelValues values{};
  // Stops at the shorter of the two lists: surplus numbers are ignored, and a parameter not given
  // keeps its initial value.
  for (std::size_t i = 0; i < model.parameters.size() && i < given.size(); ++i) {
    values.at(i) = given[i] / model.parameters[i].perUnit;
  }
  return values;
}

}  // namespace zx::engine
