#pragma once

// The models of the engine as the commands name them: erlang-b, poisson,
// engset (with --sources), extended-erlang-b (with --retry-percent) and
// erlang-c (with --t and --target), and what the commands ask of each: the
// probability a grade of service applies to on a number of circuits, the
// circuits needed for a grade of service, the largest load for one, and the
// results it shows for a load on a number of circuits.
//
// carried_load is every model's mean number of busy circuits: A (1 - B) for
// Erlang B, the mean of the occupancy for Engset, T (1 - B) for Extended
// Erlang B, the load itself for Erlang C (every call is served). Poisson's
// is A (1 - P), the load less the load of the calls that find P's circuits
// busy, as the screens define it.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "cli/framework/command_table.h"
#include "engine/model_dispatch.h"
#include "engine/sizing.h"

namespace zx {

namespace param {

inline constexpr Param kSources{"sources", &kWholeSources, "the number of traffic sources"};
inline constexpr Param kRetryPercent{"retry_percent", &zx::kRetryPercent,
                                     "the percentage of blocked calls that try again"};
inline constexpr Param kDelayT{"t", &kNotNegative, "the delay threshold t, in mean holding times"};
inline constexpr Param kTarget{"target", &kProbability,
                               "the target probability of a delay longer than t"};

// Circuit counts the engine takes: real ones, and Engset's whole ones.
inline constexpr Param kRealCircuits{"circuits", &kPositive, "the number of circuits"};
inline constexpr Param kAnyCircuits{"circuits", &kNotNegative, "the number of circuits"};
inline constexpr Param kEngsetCircuits{"circuits", &kWholeCircuits, "the number of circuits"};
inline constexpr Param kEngsetAnyCircuits{"circuits", &kWholeNotNegative, "the number of circuits"};

}  // namespace param

// The model's own params beside the load, the circuits and the grade of
// service (sources, retry_percent, t), in the order a command lists them.
std::vector<const Param*> ModelParams(engine::Model model);

// What the model's sizings and reverse calculations meet: the grade of
// service, or for Erlang C the target for P(delay > t).
const Param& TargetParam(engine::Model model);

// The load of a case in Erlangs: --erlangs, --ccs / 36 or the calls formula.
// Throws std::invalid_argument when the calls formula overflows.
double EngineLoad(const Case& c);

// The probability the model's grade of service applies to, on servers offered
// load: the blocking, Engset's call congestion, P(delay > t) for Erlang C.
double ModelProbability(engine::Model model, const Case& c, double servers, double load);

// The circuits needed for the case's target at the load, real ones when the
// case is fractional (never for Engset).
engine::Sizing ModelServersNeeded(engine::Model model, const Case& c, double load);

// The largest load the servers carry at the case's target.
double ModelMaxLoad(engine::Model model, const Case& c, double servers);

// Results of the engine, shown in six digits in the text form.
std::vector<ResultColumn> ReadableResults(std::initializer_list<std::string_view> names);

// The results the model shows for a load on servers, and their values.
std::vector<ResultColumn> ModelResults(engine::Model model);
void AddModelFields(engine::Model model, const Case& c, double servers, double load,
                    Fields& fields);

}  // namespace zx
