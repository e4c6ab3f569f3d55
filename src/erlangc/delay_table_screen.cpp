/*
 * Shows the load and the paged delay table, asks what to do next, and also builds and prints the
 * same table as report lines. Both paths walk the table from the stored load and thresholds, so
 * the thresholds must stay in the program until the last walk is done. Leaving for a new entry or
 * the menu resets them, whereas choosing the printout keeps them for PrintDelayTable.
 */
#include "erlangc/delay_table_screen.h"

#include "analysis/print_report.h"
#include "analysis/report_builder.h"
#include "erlangc/delay_echo.h"
#include "erlangc/delay_table_text.h"
#include "erlangc/erlangc_screens.h"
#include "erlangc/model/erlangc_model.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr int kThresholdRow = 9;
constexpr int kFirstTableRow = 10;
constexpr int kLastTableRow = 22;
// Rows 10 to 22 hold thirteen lines, so this count must change together with the two row limits.
constexpr double kCountsPerPage = 13;

void Headings(Screen& screen) {
  WritePlaced(screen, 7, kDelayHeading1, role::kTitle);
  WritePlaced(screen, 8, kDelayHeading2, role::kTitle);
  WriteAt(screen, 8, kThresholdRuleCol, ThresholdRule(true), role::kTitle);
}

void ThresholdRow(Screen& screen, const TValues& thresholds) {
  WritePlaced(screen, kThresholdRow, ThresholdItems(thresholds), role::kTitle);
}

// Leaving the result for a new entry or the menu: the thresholds of this
// analysis must not come back in the next one.
ScreenId Leave(Program& program, ScreenId next) {
  program.tValues.Reset();
  return next;
}

}  // namespace

ScreenId DelayTableScreen(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  ErlangCTitleBar(screen, 1);
  BottomSingleRule(screen);
  const AnalysisValues& v = program.values;
  for (const DelayEchoItem& item : DelayEchoItems(v)) {
    WriteSegments(screen, item.row, item.col,
                  {{item.label, role::kText}, {item.value, role::kValue}});
  }
  Headings(screen);
  ThresholdRow(screen, program.tValues);

  // Page k shows the counts N with load + 13 (k - 1) < N <= load + 13 k.
  double page = 1;
  int row = kFirstTableRow;
  ErlangCTableWalk table(v.load, program.tValues);
  while (table.Next()) {
    // With a load of 100 the first page takes counts 101 to 113; 114 exceeds 100 + 13 and waits
    // for a key. The walk still stands on that row, so after Continue it becomes the first line of
    // the new page.
    if (table.Row().circuits > v.load + kCountsPerPage * page) {
      BarChoices(screen, 32, {{"C", "ontinue"}, {"E", "xit"}});
      if (KeyChoice(program, "CE") == 'E') return Leave(program, ScreenId::kErlangCMenu);
      // A shorter last page would otherwise leave old rows below it. The clearing includes the
      // threshold row, which is why that is written again.
      for (int r = kThresholdRow; r <= kLastTableRow; ++r) screen.BlankRow(r);
      ThresholdRow(screen, program.tValues);
      row = kFirstTableRow;
      ++page;
    }
    WriteAt(screen, row++, 1, DelayRowText(table.Row()), role::kValue);
  }

  WriteAt(screen, 23, 22, " The analysis has reached its limit. ", role::kTitle);
  BarChoices(screen, 21, {{"P", "rint Table"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return ScreenId::kErlangCPrintTable;
    case 'C':
      return Leave(program, ErlangCEntryScreenId(v.entryKind));
    default:
      return Leave(program, ScreenId::kErlangCMenu);
  }
}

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
  // Cleared after PrintReport, because the report lines are built from these thresholds.
  program.tValues.Reset();
  return next;
}

}  // namespace zx
