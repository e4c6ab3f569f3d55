#pragma once

// The engine's models by name, and what every user of them asks of each: the
// probability a grade of service applies to, the servers needed for one and
// the largest load within one. Erlang B and Poisson take nothing more; Engset
// its sources, Extended Erlang B the share of blocked calls that retry,
// Erlang C the threshold t (in mean holding times) of P(delay > t), whose
// target takes the place of the grade of service. Pure.

#include <optional>
#include <string_view>

#include "engine/sizing.h"

namespace zx::engine {

enum class Model { kErlangB, kPoisson, kEngset, kExtendedErlangB, kErlangC };

inline constexpr Model kModels[] = {Model::kErlangB, Model::kPoisson, Model::kEngset,
                                    Model::kExtendedErlangB, Model::kErlangC};

// The model's command-line name: "erlang-b", "poisson", "engset",
// "extended-erlang-b", "erlang-c".
std::string_view ModelName(Model model);

// The model of its command-line name; nothing for another name.
std::optional<Model> ModelNamed(std::string_view name);

// The values of a model beyond the servers, the load and the target.
struct ModelValues {
  double sources = 0;  // Engset
  double retry = 0;    // Extended Erlang B: the share of blocked calls, 0 <= r < 1
  double t = 0;        // Erlang C: holding times
};

// The probability on servers offered load: the blocking, Engset's call
// congestion, P(delay > t) for Erlang C.
double ModelProbability(Model model, const ModelValues& values, double servers, double load);

// The servers needed for target at load; real ones with kFractional (Engset
// always counts whole ones).
Sizing ModelServersNeeded(Model model, const ModelValues& values, double load, double target,
                          ServerCount count = ServerCount::kWhole);

// The largest load the servers carry within target.
double ModelMaxLoad(Model model, const ModelValues& values, double servers, double target);

}  // namespace zx::engine
