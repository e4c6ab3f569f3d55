#include "erlangb/circuit_table_screen.h"

#include "analysis/report_builder.h"
#include "erlangb/erlangb_screens.h"
#include "erlangb/model/erlangb_model.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

ScreenId CircuitTableScreen(Program& program, const LostCallsAnalysis& analysis) {
  LostCallsTableFrame(program, analysis, kCircuitTableHeading1, kCircuitTableHeading2);
  Screen& screen = program.GetScreen();
  const AnalysisValues& v = program.values;

  double pageLimit = 10;
  int row = kFirstCircuitTableRow;
  ErlangBTableWalk table(v.load, v.gos);
  while (table.Next()) {
    WritePlaced(screen, row, CircuitTableRowItems(table.Row()), role::kValue);
    ++row;
    // The page test comes before the end test: a last row that fills the page
    // still shows the Continue bar.
    if (table.Row().circuits > pageLimit) {
      ActionBar(screen, 32, {{"C", "ontinue"}, {"E", "xit"}});
      pageLimit += 11;
      if (KeyChoice(program, "CE") == 'E') return analysis.menuId;
      // 950 blanks from row 11: rows 11 to 21 and columns 1 to 70 of row 22.
      for (int r = 11; r <= 21; ++r) screen.BlankRow(r);
      screen.BlankRow(22, 1, 70);
      row = kFirstCircuitTableRow;
    }
  }
  return LostCallsTableEnd(program, analysis);
}

std::vector<std::string> CircuitTableReport(const AnalysisValues& values) {
  // One empty line after the title after calls entry, two otherwise.
  ReportBuilder report = LostCallsTableReportHead(ErlangBAnalysis(), values,
                                                  values.entryKind == EntryKind::kCalls ? 1 : 2,
                                                  kCircuitTableHeading1, kCircuitTableHeading2);
  ErlangBTableWalk table(values.load, values.gos);
  while (table.Next()) report.Place(CircuitTableRowItems(table.Row())).End();
  return report.Take();
}

}  // namespace zx
