/*
 * Shows the Poisson circuit table on screen in pages, and builds the same table as the lines of a
 * printed report. Both functions walk their own PoissonTableWalk from the stored load and grade of
 * service and take each row's text from PoissonTableRowItems, so the two agree in content. Only
 * the screen stops between pages to ask whether to go on.
 */
#include "poisson/poisson_table_screen.h"

#include "analysis/report_builder.h"
#include "poisson/model/poisson_model.h"
#include "poisson/poisson_screens.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr int kRowsPerPage = 11;

}  // namespace

ScreenId PoissonTableScreen(Program& program, const LostCallsAnalysis& analysis) {
  LostCallsTableFrame(program, analysis, kPoissonTableHeading1, kPoissonTableHeading2);
  Screen& screen = program.GetScreen();
  const AnalysisValues& v = program.values;

  // Circuits count from 0, so page one ends at 10: the row for 11 exceeds the limit, asks first,
  // then moves it to 21.
  double pageLimit = kRowsPerPage - 1;
  int row = kFirstCircuitTableRow;
  PoissonTableWalk table(v.load, v.gos);
  // Next() gives a further row only when the row before did not meet the
  // grade of service, so a page breaks only when another row is due.
  while (table.Next()) {
    if (table.Row().circuits > pageLimit) {
      BarChoices(screen, 32, {{"C", "ontinue"}, {"E", "xit"}});
      pageLimit += kRowsPerPage;
      if (KeyChoice(program, "CE") == 'E') return analysis.menuId;
      for (int r = 11; r <= 22; ++r) screen.BlankRow(r);
      row = kFirstCircuitTableRow;
    }
    WritePlaced(screen, row, PoissonTableRowItems(table.Row()), role::kValue);
    ++row;
  }
  return LostCallsTableEnd(program, analysis);
}

std::vector<std::string> PoissonTableReport(const AnalysisValues& values) {
  ReportBuilder report = LostCallsTableReportHead(PoissonAnalysis(), values, 1,
                                                  kPoissonTableHeading1, kPoissonTableHeading2);
  PoissonTableWalk table(values.load, values.gos);
  while (table.Next()) report.Place(PoissonTableRowItems(table.Row())).End();
  return report.Take();
}

}  // namespace zx
