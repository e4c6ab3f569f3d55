// The Erlang B and Poisson commands: size (the forward result), table (the
// circuit table) and reverse (the staged reverse search).

#include "analysis/load_echo.h"
#include "cli/command.h"
#include "cli/load_options.h"
#include "cli/table_lines.h"
#include "erlangb/circuit_table_rows.h"
#include "erlangb/model/erlangb_circuits_needed.h"
#include "erlangb/model/erlangb_reverse_search.h"
#include "erlangb/model/erlangb_table_walk.h"
#include "poisson/model/poisson_circuits_needed.h"
#include "poisson/model/poisson_reverse_search.h"
#include "poisson/model/poisson_table_walk.h"
#include "poisson/poisson_table_rows.h"
#include "shell/number_text.h"

namespace zx {

namespace {

const ParamRule kGosRule{Param::kGos, Rule::kProbability, "the grade of service"};
const ParamRule kCircuitsRule{Param::kCircuits, Rule::kWholeCircuits, "the number of circuits"};

std::vector<ParamRule> LoadAndGos() {
  std::vector<ParamRule> rules = LoadRules();
  rules.push_back(kGosRule);
  return rules;
}

AnalysisValues TableValues(const Case& c) {
  AnalysisValues v = LoadValues(c);
  v.gos = c.At(Param::kGos);
  v.gosMode = GosMode::kLimit;
  return v;
}

// --- size

// The pictures of the forward result screen's value row.
constexpr std::string_view kCircuitsPicture = "####.";
constexpr std::string_view kCarriedPicture = "#####.#####";
constexpr std::string_view kBlockingPicture = "#####.#####";

std::vector<ResultColumn> SizeResults(std::size_t /*thresholds*/) {
  return {{"load", kLoadPicture},
          {"circuits", kCircuitsPicture},
          {"carried-load", kCarriedPicture},
          {"blocking", kBlockingPicture}};
}

// The value row of the forward result screen.
void ForwardRow(ResultWriter& out, double load, double circuits, double carried, double blocking) {
  out.Row({LoadField(load),
           {"circuits", circuits, PictureNumberText(kCircuitsPicture, circuits)},
           {"carried-load", carried, PictureNumberText(kCarriedPicture, carried)},
           {"blocking", blocking, PictureNumberText(kBlockingPicture, blocking)}},
          "");
}

void SizeErlangB(const Case& c, ResultWriter& out) {
  const double load = LoadValues(c).load;
  const ErlangBForwardResult r = ErlangBCircuitsNeeded(load, c.At(Param::kGos));
  ForwardRow(out, load, r.circuits, r.carriedLoad, r.blocking);
}

void SizePoisson(const Case& c, ResultWriter& out) {
  const double load = LoadValues(c).load;
  const PoissonForwardResult r = PoissonCircuitsNeeded(load, c.At(Param::kGos));
  ForwardRow(out, load, r.circuits, r.carriedLoad, r.blocking);
}

// --- table

std::vector<ResultColumn> ErlangBTableResults(std::size_t /*thresholds*/) {
  return {{"load", kLoadPicture},     {"circuits", ""},     {"offered-to-circuit", ""},
          {"carried-by-circuit", ""}, {"carried-load", ""}, {"blocking", ""}};
}

void TableErlangB(const Case& c, ResultWriter& out) {
  const AnalysisValues v = TableValues(c);
  out.Heading(LostCallsTableHead(LoadEchoPrinted(v), kCircuitTableHeading1, kCircuitTableHeading2));
  ErlangBTableWalk table(v.load, v.gos);
  while (table.Next()) {
    const ErlangBWalk& row = table.Row();
    const std::vector<RowItem> items = CircuitTableRowItems(row);
    out.Row({LoadField(v.load),
             {"circuits", row.circuits, items[0].text},
             {"offered-to-circuit", row.offeredToCircuit, items[1].text},
             {"carried-by-circuit", row.carriedByCircuit, items[2].text},
             {"carried-load", row.carriedLoad, items[3].text},
             {"blocking", row.blocking, items[4].text}},
            PlacedLine(items));
  }
}

std::vector<ResultColumn> PoissonTableResults(std::size_t /*thresholds*/) {
  return {{"load", kLoadPicture}, {"circuits", ""}, {"carried-load", ""}, {"blocking", ""}};
}

void TablePoisson(const Case& c, ResultWriter& out) {
  const AnalysisValues v = TableValues(c);
  out.Heading(LostCallsTableHead(LoadEchoPrinted(v), kPoissonTableHeading1, kPoissonTableHeading2));
  PoissonTableWalk table(v.load, v.gos);
  while (table.Next()) {
    const PoissonWalk& row = table.Row();
    const std::vector<RowItem> items = PoissonTableRowItems(row);
    out.Row({LoadField(v.load),
             {"circuits", row.circuits, items[0].text},
             {"carried-load", row.carriedLoad, items[1].text},
             {"blocking", row.blocking, items[2].text}},
            PlacedLine(items));
  }
}

// --- reverse

std::vector<ResultColumn> ReverseResults(std::size_t /*thresholds*/) {
  return {{"load", kLoadPicture}, {"load-ccs", kLoadCcsPicture}};
}

void ReverseErlangB(const Case& c, ResultWriter& out) {
  ReverseRow(out, ErlangBReverseSearch(c.At(Param::kGos), c.At(Param::kCircuits)));
}

void ReversePoisson(const Case& c, ResultWriter& out) {
  ReverseRow(out, PoissonReverseSearch(c.At(Param::kGos), c.At(Param::kCircuits)));
}

}  // namespace

std::vector<Command> LostCallsCommands() {
  return {
      {"size", "erlang-b", LoadAndGos(), true, false, SizeResults, SizeErlangB},
      {"size", "poisson", LoadAndGos(), true, false, SizeResults, SizePoisson},
      {"table", "erlang-b", LoadAndGos(), true, true, ErlangBTableResults, TableErlangB},
      {"table", "poisson", LoadAndGos(), true, true, PoissonTableResults, TablePoisson},
      {"reverse",
       "erlang-b",
       {kGosRule, kCircuitsRule},
       false,
       false,
       ReverseResults,
       ReverseErlangB},
      {"reverse",
       "poisson",
       {kGosRule, kCircuitsRule},
       false,
       false,
       ReverseResults,
       ReversePoisson},
  };
}

}  // namespace zx
