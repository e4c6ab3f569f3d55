/*
 * Builds the printed delay table as text lines and hands it to PrintReport, walking the table
 * again from the stored load and thresholds instead of reusing rows from the screen.
 */
#include "erlangc/delay_table_report.h"

#include "analysis/print_report.h"
#include "analysis/report_builder.h"
#include "erlangc/delay_echo.h"
#include "erlangc/delay_table_text.h"
#include "erlangc/erlangc_screens.h"
#include "erlangc/model/erlangc_model.h"

namespace zx {

std::vector<std::string> DelayTableReport(const AnalysisValues& values, const TValues& thresholds) {
  ReportBuilder report;
  report.At(31, kErlangCTitle).Empty();
  report.Lines(DelayEchoPrinted(values)).Empty();
  report.Lines(DelayTableHeadLines(thresholds));
  ErlangCTableWalk table(values.load, thresholds);
  while (table.Next()) report.Add(DelayRowText(table.Row())).End();
  return report.Take();
}

ScreenId PrintDelayTable(Program& program) {
  // The table is computed under the printing context, like every step of it.
  program.screenContext = kErlangCPrintTableContext;
  const ScreenId next =
      PrintReport(program, kErlangCPrintTableContext, kErlangCTitle,
                  DelayTableReport(program.values, program.tValues),
                  {ErlangCEntryScreenId(program.values.entryKind), ScreenId::kErlangCMenu});
  // The report passed above is built from these thresholds, so they can be cleared only after
  // PrintReport; whichever screen follows then starts without them.
  program.tValues.Reset();
  return next;
}

}  // namespace zx
