// The Erlang B and Poisson commands: size (the forward result), table (the
// circuit table) and reverse (the staged reverse search).

#include "cli/command_table.h"
#include "cli/load_options.h"
#include "erlangb/circuit_table_rows.h"
#include "erlangb/load_echo.h"
#include "erlangb/model/erlangb_circuits_needed.h"
#include "erlangb/model/erlangb_reverse_search.h"
#include "erlangb/model/erlangb_table_walk.h"
#include "erlangb/report_builder.h"
#include "poisson/model/poisson_circuits_needed.h"
#include "poisson/model/poisson_reverse_search.h"
#include "poisson/model/poisson_table_walk.h"
#include "poisson/poisson_table_rows.h"
#include "shell/number_text.h"

namespace zx {

namespace {

// The load params come first and gos last, and the output shows the entered values in this order.
// All three ways of giving the load are listed, though a case uses one.
std::vector<const Param*> LoadAndGos() {
  std::vector<const Param*> params(LoadParams().begin(), LoadParams().end());
  params.push_back(&param::kGos);
  return params;
}

// Adds the gos to the load, so that the echo lines above a table and the walk that fills it work
// from the same values.
AnalysisValues TableValues(const Case& c) {
  AnalysisValues v = LoadValues(c);
  v.gos = c.At(param::kGos);
  v.gosMode = GosMode::kLimit;
  return v;
}

// The echo lines, an empty line, the heading lines and an empty line, as the
// lost-calls table reports have them after their title.
std::vector<std::string> LostCallsTableHead(const std::vector<std::string>& echo,
                                            std::span<const PlacedText> heading1,
                                            std::span<const PlacedText> heading2) {
  ReportBuilder report;
  report.Lines(echo).Empty();
  // At places texts on the current line and End closes it, so each heading must be finished before
  // the next one starts.
  for (const PlacedText& h : heading1) report.At(h.col, h.text);
  report.End();
  for (const PlacedText& h : heading2) report.At(h.col, h.text);
  report.End();
  report.Empty();
  return report.Take();
}

// The items placed at their columns, as the report places them: one line, or
// more when an item in its overflow form reaches the next one's column.
std::string PlacedLine(const std::vector<RowItem>& items) {
  // The lines are joined with \n between them and none at the end, since the row is handed to the
  // writer as a single line argument.
  ReportBuilder report;
  for (const RowItem& item : items) report.At(item.col, item.text);
  std::string joined;
  for (const std::string& line : report.Take()) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

// --- size

// The pictures of the forward result screen's value row.
constexpr std::string_view kCircuitsPicture = "####.";
// Pictures shape only the text of a field; the number travels beside it unrounded. A blocking of
// 0.008287368467342977 is shown as 0.00829 in the text form and in full in csv.
constexpr std::string_view kCarriedPicture = "#####.#####";
constexpr std::string_view kBlockingPicture = "#####.#####";

// Names and order must agree with the fields that ForwardRow writes. The columns are the same for
// every case, so the argument is not used.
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

// The load is brought to Erlangs first, so the search does not depend on how it was entered. For 5
// Erlangs and a gos of 0.01 the answer is 11 circuits, with a blocking of about 0.0083.
void SizeErlangB(const Case& c, ResultWriter& out) {
  const double load = LoadValues(c).load;
  const ErlangBForwardResult r = ErlangBCircuitsNeeded(load, c.At(param::kGos));
  ForwardRow(out, load, r.circuits, r.carriedLoad, r.blocking);
}

// Differs from SizeErlangB only in the search it calls; the row has the same form.
void SizePoisson(const Case& c, ResultWriter& out) {
  const double load = LoadValues(c).load;
  const PoissonForwardResult r = PoissonCircuitsNeeded(load, c.At(param::kGos));
  ForwardRow(out, load, r.circuits, r.carriedLoad, r.blocking);
}

// --- table

std::vector<ResultColumn> ErlangBTableResults(std::size_t /*thresholds*/) {
  return {{"load", kLoadPicture},     {"circuits", ""},     {"offered-to-circuit", ""},
          {"carried-by-circuit", ""}, {"carried-load", ""}, {"blocking", ""}};
}

// The heading goes out once, before the rows. Each row is then written as soon as the walk reaches
// it, so the table is never held in memory as a whole.
void TableErlangB(const Case& c, ResultWriter& out) {
  const AnalysisValues v = TableValues(c);
  out.Heading(LostCallsTableHead(LoadEchoPrinted(v), kCircuitTableHeading1, kCircuitTableHeading2));
  ErlangBTableWalk table(v.load, v.gos);
  // Next comes before the first Row as well: it moves the walk on and tells whether there is a row
  // to read.
  while (table.Next()) {
    const ErlangBWalk& row = table.Row();
    // The items are matched to the fields by position: circuits, offered, carried by the circuit,
    // carried in all, blocking. A change of their order would put texts under the wrong names. The
    // same items, placed at their columns, make up the report line.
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

// Works as TableErlangB does, but a row has three items, without the two values for the single
// circuit.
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

// The gos goes in first and the circuits second, the order of the params in the command list
// below.
void ReverseErlangB(const Case& c, ResultWriter& out) {
  ReverseRow(out, ErlangBReverseSearch(c.At(param::kGos), c.At(param::kCircuits)));
}

void ReversePoisson(const Case& c, ResultWriter& out) {
  ReverseRow(out, PoissonReverseSearch(c.At(param::kGos), c.At(param::kCircuits)));
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. In these entries the first flag is true just where the params include the load, and
// the second just where the command writes a table under a heading. Reverse lists gos before
// circuits, which is why its output rows start with the gos, as in "0.01,5,".
const std::vector<Command>& LostCallsCommands() {
  static const std::vector<Command> kCommands = {
      {"size", "erlang-b", LoadAndGos(), true, false, SizeResults, SizeErlangB},
      {"size", "poisson", LoadAndGos(), true, false, SizeResults, SizePoisson},
      {"table", "erlang-b", LoadAndGos(), true, true, ErlangBTableResults, TableErlangB},
      {"table", "poisson", LoadAndGos(), true, true, PoissonTableResults, TablePoisson},
      {"reverse",
       "erlang-b",
       {&param::kGos, &param::kCircuits},
       false,
       false,
       ReverseResults,
       ReverseErlangB},
      {"reverse",
       "poisson",
       {&param::kGos, &param::kCircuits},
       false,
       false,
       ReverseResults,
       ReversePoisson},
  };
  return kCommands;
}

}  // namespace zx
