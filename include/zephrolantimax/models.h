#pragma once

// The traffic models of the Zephrolantimax library: Erlang B, Poisson,
// Engset, Extended Erlang B and Erlang C, each a Model found by the name the
// command line gives it. A model answers four questions at any load: the
// probability of a number of servers (circuits) offered a load, the servers
// needed for a grade of service (whole, or real), the largest load a number
// of servers carries within it, and every result the command line shows on
// servers offered a load (the load carried, the congestions, the delays).
//
// Loads are in Erlangs, from above 0 to 1e9; server counts up to 1e9, real
// ones too except for a model whose counts are whole (Engset); grades of
// service and targets above 0 and below 1. A model's own parameters (Engset's
// sources, Extended Erlang B's retry_percent, Erlang C's delay threshold t in
// mean holding times) are given in the order of Parameters(), in the units
// the command line takes them. Every function is pure and thread-safe; every
// probability lies in [0, 1] to a relative error of at most 1e-12.
//
//   const zephrolantimax::Model& erlangB = zephrolantimax::FindModel("erlang-b");
//   double circuits = erlangB.ServersNeeded(2000, 0.01).servers;  // 2028

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "zephrolantimax/errors.h"
#include "zephrolantimax/version.h"

namespace zephrolantimax {

// What a model's own parameter is, as the command line's help shows it.
struct Parameter {
  std::string_view name;   // "retry_percent": the option --retry-percent
  std::string_view help;   // "the percentage of blocked calls that try again"
  std::string_view range;  // "(>= 0, < 100)"
  // The one result that needs it ("p_delay_beyond"), or empty: a probability
  // without it may leave that result aside.
  std::string_view onlyFor;
};

// The questions a model answers, as the command line's verbs.
enum class Verb { kSize, kBlocking, kReverse, kTable, kPlot };

// How a sizing counts its servers: the smallest whole count that meets the
// grade of service, or the real count at which the probability equals it.
enum class ServerCount { kWhole, kFractional };

struct Sizing {
  double servers = 0;      // whole, or real with ServerCount::kFractional
  double probability = 0;  // the probability the grade of service applies to, at servers
};

struct ModelRow;  // the library's own description of a model

class ZEPHROLANTIMAX_API Model {
 public:
  explicit Model(const ModelRow& described) : row(&described) {}

  std::string_view Name() const;     // "erlang-b"
  std::string_view Title() const;    // "Erlang B"
  std::string_view Summary() const;  // "lost calls cleared, real circuit counts too"
  // The result its grade of service applies to: "blocking", "call_congestion",
  // Erlang C's "p_delay_beyond".
  std::string_view ProbabilityName() const;
  // What sizings and reverse calculations meet: "gos", or Erlang C's "target".
  std::string_view TargetName() const;
  std::string_view TargetHelp() const;
  std::span<const Parameter> Parameters() const;
  // The names of Results, in order: "carried_load", "blocking".
  std::span<const std::string_view> ResultNames() const;
  bool Takes(Verb verb) const;
  // Takes real server counts as a sizing's answer; its counts are whole.
  bool Fractional() const;
  bool WholeServers() const;

  // The probability the grade of service applies to, on servers offered load.
  double Probability(double servers, double load, std::span<const double> parameters = {}) const;
  // The servers needed at load for target (whole for a model without
  // Fractional, whatever count asks).
  Sizing ServersNeeded(double load, double target, std::span<const double> parameters = {},
                       ServerCount count = ServerCount::kWhole) const;
  // The largest load servers (above 0) carry within target. Throws DomainError
  // when it is above the bound on loads.
  double MaxLoad(double servers, double target, std::span<const double> parameters = {}) const;
  // Every result on servers offered load, in the order of ResultNames(), into
  // results (of that size). A mean delay of a queue that grows without end
  // (Erlang C at a load of the servers or more) is infinite.
  void Results(double servers, double load, std::span<const double> parameters,
               std::span<double> results) const;
  std::vector<double> Results(double servers, double load,
                              std::span<const double> parameters = {}) const;

 private:
  const ModelRow* row;
};

// Every model, in the order of the command line's help.
ZEPHROLANTIMAX_API std::span<const Model> Models();

// The model of a command-line name ("erlang-b"); throws InvalidArgument for
// another name.
ZEPHROLANTIMAX_API const Model& FindModel(std::string_view name);

}  // namespace zephrolantimax
