#pragma once

// The engine's table of models (engine/model_table.h) as the commands take
// it: for each row, its own params (with the rules and help of the row), the
// param its sizings and reverse calculations meet (--gos, or Erlang C's
// --target), the circuits it takes, and what a case asks of it. size,
// blocking, reverse, table and plot read these faces of the rows, one loop
// over them each; nothing here names a model.
//
// carried_load is every model's mean number of busy circuits: A (1 - B) for
// Erlang B, the mean of the occupancy for Engset, T (1 - B) for Extended
// Erlang B, the load itself for Erlang C (every call is served). Poisson's
// is A (1 - P), the load less the load of the calls that find P's circuits
// busy, as the screens define it.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/framework/call_options.h"
#include "cli/framework/command_table.h"
#include "engine/model_table.h"
#include "engine/sizing.h"

namespace zx {

namespace param {

// Circuit counts the engine takes, up to its bound: real ones, and whole ones
// (Engset).
inline constexpr Param kRealCircuits{"circuits", &kPositiveCircuitCount, "the number of circuits"};
inline constexpr Param kAnyCircuits{"circuits", &kCircuitCount, "the number of circuits"};
inline constexpr Param kPositiveWholeCircuits{"circuits", &kWholePositiveCircuitCount,
                                              "the number of circuits"};
inline constexpr Param kAnyWholeCircuits{"circuits", &kWholeCircuitCount, "the number of circuits"};

}  // namespace param

// One row of the engine's table with the params of its commands.
class ModelFace {
 public:
  explicit ModelFace(const engine::EngineModel& row);
  ModelFace(const ModelFace&) = delete;
  ModelFace& operator=(const ModelFace&) = delete;
  ~ModelFace() = default;

  const engine::EngineModel& Row() const { return row; }
  std::string_view Name() const { return row.name; }

  // The row's own params (sources, retry_percent, t), in its order.
  std::span<const Param* const> OwnParams() const { return own; }
  // What its sizings and reverse calculations meet: --gos, or its own target.
  const Param& Target() const { return *target; }
  // The circuits of a reverse or printed table case (above 0), and of a
  // blocking case or a table's rows (0 too): whole ones for Engset.
  const Param& PositiveCircuits() const;
  const Param& AnyCircuits() const;

  // The engine's values of the row's own params in a case; an own param the
  // case leaves out (one optional in blocking) is 0.
  engine::ModelValues Values(const CaseValues& c) const;

  double Probability(const CaseValues& c, double servers, double load) const;
  // The circuits needed for the case's target at the load, real ones when
  // the case is fractional and the row takes them.
  engine::Sizing ServersNeeded(const CaseValues& c, double load) const;
  // The largest load the servers carry at the case's target. Throws
  // std::invalid_argument naming the circuits and the target given when it
  // lies beyond the engine's bound, where no result can be evaluated.
  double MaxLoad(const CaseValues& c, double servers) const;

  // Whether its circuits are trunk channels: its commands take --codec.
  bool TakesCalls() const { return row.trunkChannels; }
  // The numbers of a call its cases may give (codec_kbps, ptime), none when
  // its circuits are not trunk channels.
  std::span<const Param* const> CallParams() const;

  // The row's result columns, those of its own params the case may leave out
  // shown only when given, and those of a call's bandwidth only with --codec.
  std::vector<ResultColumn> Results() const;
  // The results on servers offered load, as Results names them.
  void AddFields(const CaseValues& c, double servers, double load, Fields& fields) const;
  // With --codec, what the calls of servers trunk channels take on the
  // network: kbps_per_call (one call, one direction), peak_kbps (every
  // channel busy) and mean_kbps (carried, the mean number busy). Throws
  // std::invalid_argument for a call that cannot be sent so (an iLBC ptime).
  void AddCallFields(const CaseValues& c, double servers, double carried, Fields& fields) const;

 private:
  const engine::EngineModel& row;
  std::vector<std::unique_ptr<Rule>> rules;
  std::vector<std::unique_ptr<Param>> params;
  std::vector<const Param*> own;
  const Param* target = nullptr;
};

// A face for every row of the engine's table, in its order.
std::span<const std::unique_ptr<ModelFace>> ModelFaces();

// The face of a model's name, or null.
const ModelFace* FindModelFace(std::string_view name);

// The load of a case in Erlangs: --erlangs, --ccs / 36 or the calls formula.
// Throws std::invalid_argument when the calls formula overflows or gives
// more than the engine's bound.
double EngineLoad(const CaseValues& c);

// Results of the engine, shown in six digits in the text form.
std::vector<ResultColumn> ReadableResults(std::initializer_list<std::string_view> names);

// The sentence of every command's help that states the engine's bound.
std::string BoundSentence();

// The program's MODEL lines: every row by name with its own options, and the
// verbs a row does not take ("MODEL is erlang-b, poisson, engset (--sources
// LIST), ..."), filled to lines of at most 79 columns.
std::string ModelLines();
// The same for one verb: the rows that take it only.
std::string ModelLinesOf(engine::ModelVerb verb);

// The models whose circuit counts are whole, for the help: "engset".
std::string WholeCircuitModels();

// A verb's list of models in its help: each row that takes it with its
// summary, carried_load's meaning and the bound, filled likewise.
std::string ModelsFooter(engine::ModelVerb verb);

// The words of text filled into lines of at most width columns.
std::string Filled(std::string_view text, std::size_t width = 79);

}  // namespace zx
