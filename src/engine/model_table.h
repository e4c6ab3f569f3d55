#pragma once

// The one table of the engine's models: what each model is to every layer
// that shows it. A row holds the model's name and title, the probability a
// grade of service applies to (its name on a chart, its column), the model's
// own parameters beyond the load, the servers and the target (Engset's
// sources, Extended Erlang B's retry share, Erlang C's threshold t) with
// their rules and help, its result columns, its functions (the probability,
// the servers needed whole and real, the largest load, the results) and the
// verbs that take it. The commands, their help, the man page and the charts
// are made from these rows by loops; a new model is its own engine file, its
// test and one row here. Pure.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/sizing.h"

namespace zx::engine {

// What a model's own parameter is. The name is snake_case: the column of
// input and output, and the option with - for _ ("--retry-percent").
struct ModelParameter {
  std::string_view name = {};
  std::string_view help = {};   // "the number of traffic sources"
  std::string_view range = {};  // what the help shows after it: "(a whole number, >= 1)"
  // Why a value is refused ("must be a whole number of sources, ..."), or the
  // empty text when it is accepted.
  std::string (*refusal)(double value) = nullptr;
  // The engine takes the value given divided by this (a percentage: 100).
  double perUnit = 1;
  // A curve of this value on a chart: prefix, the value, suffix ("t = 0.5",
  // "10 % retry", "50 sources").
  std::string_view legendPrefix = {};
  std::string_view legendSuffix = {};
  // A whole count, its legend written in full ("1000000 sources").
  bool count = false;
  // The one result that needs this value ("p_delay_beyond"), or empty: the
  // probability of given servers and load (blocking) then takes the value
  // optionally, and leaves that result out without it.
  std::string_view onlyFor = {};
};

// The most own parameters and results a row may have.
inline constexpr std::size_t kMostParameters = 3;
inline constexpr std::size_t kMostResults = 6;

// The engine's values of a row's own parameters, in the row's order.
using ModelValues = std::array<double, kMostParameters>;

// The values of a row's results, in the order of its result columns.
using ModelResults = std::array<double, kMostResults>;

// The verbs a row takes, as bits.
enum class ModelVerb : unsigned {
  kSize = 1U << 0U,
  kBlocking = 1U << 1U,
  kReverse = 1U << 2U,
  kTable = 1U << 3U,
  kPlot = 1U << 4U,
};
inline constexpr unsigned kEveryVerb = 0x1FU;
inline constexpr unsigned VerbBit(ModelVerb verb) { return static_cast<unsigned>(verb); }

// How the circuit table of a load walks its rows: each row evaluated, or
// Erlang B's recurrence with the load offered to and carried by the last
// circuit, as the screens print it.
enum class TableWalk { kEvaluated, kErlangBRecurrence };

struct EngineModel {
  std::string_view name;     // "erlang-b": the command line's name
  std::string_view title;    // "Erlang B": a chart's title
  std::string_view summary;  // "lost calls cleared, real circuit counts too": the help's list
  std::string_view probabilityLabel;   // a chart's axis: "Blocking probability"
  std::string_view probabilityColumn;  // its column: "blocking", "call_congestion"
  // What the sizings and reverse calculations meet: the grade of service
  // ("gos"), or Erlang C's target for P(delay > t); its rule is a probability's.
  std::string_view targetName;
  std::string_view targetHelp;
  std::span<const ModelParameter> parameters;
  std::span<const std::string_view> results;  // the columns of Results, in order
  unsigned verbs = kEveryVerb;
  // Takes --fractional: the real server count as a sizing's answer.
  bool fractional = true;
  // Its server counts are whole (Engset).
  bool wholeServers = false;
  TableWalk tableWalk = TableWalk::kEvaluated;
  // The circuit table of a load starts at this count (Poisson at none, as on
  // the screens), and ends at the first row at most the grade of service, or
  // below it with tableEndsBelow (Erlang B, as on the screens).
  double tableFirst = 1;
  bool tableEndsBelow = false;
  // Its servers are trunk channels, each carrying one call while busy (the
  // lost-calls models): the commands give what those calls take on the
  // network, at every channel busy and at the mean number busy, its
  // "carried_load" result, which such a row must have. Not Erlang C's: its
  // calls also wait on lines beyond its servers, without bound.
  bool trunkChannels = false;

  // The probability the target applies to, on servers offered load.
  double (*probability)(const ModelValues& values, double servers, double load) = nullptr;
  // The servers needed for target at load: whole, or real with kFractional
  // (a row without fractional counts whole ones always).
  Sizing (*serversNeeded)(const ModelValues& values, double load, double target,
                          ServerCount count) = nullptr;
  // The largest load the servers carry within target.
  double (*maxLoad)(const ModelValues& values, double servers, double target) = nullptr;
  // The results on servers offered load, in the order of results.
  ModelResults (*resultsAt)(const ModelValues& values, double servers, double load) = nullptr;
  // Where the model stops: loads from this one on have no value (Engset's
  // sources), and from this many servers on no call is ever lost, so that
  // every load below the first meets any target. Infinity for most rows.
  double (*loadCeiling)(const ModelValues& values) = nullptr;
  double (*serversCeiling)(const ModelValues& values) = nullptr;

  bool Takes(ModelVerb verb) const { return (verbs & VerbBit(verb)) != 0; }
};

// Every row, in the order of the help.
std::span<const EngineModel> EngineModels();

// The row of a command-line name, or null.
const EngineModel* FindEngineModel(std::string_view name);

// The engine's values of a row's own parameters from the values given
// (each divided by its perUnit).
ModelValues ValuesGiven(const EngineModel& model, std::span<const double> given);

}  // namespace zx::engine
