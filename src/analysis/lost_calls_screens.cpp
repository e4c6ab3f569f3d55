/*
 * Runs the screens and printouts of a lost-calls analysis from its LostCallsAnalysis description,
 * which supplies the texts, positions, contexts, screen ids and calculation functions. An entry
 * screen fills program.values, then leads to the circuit table for a limit or to a single result
 * for a specific grade of service. The reverse screen works through program.reverse instead.
 * Screens hand over by returning the next ScreenId, and the print screens take their input from
 * those two stored sets of values, so an entry or reverse calculation has to come first.
 */
#include "analysis/lost_calls_screens.h"

#include "analysis/load_entry.h"
#include "analysis/print_report.h"
#include "analysis/report_builder.h"
#include "analysis/reverse_answer.h"
#include "console/cp437.h"
#include "shell/entry_field.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

void LoadEcho(Screen& screen, const AnalysisValues& values, int top, LoadEchoStyle style) {
  const std::vector<LoadEchoRow> rows = LoadEchoItems(values);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = top + static_cast<int>(i);
    const LoadEchoItem& left = rows[i].left;
    // Both branches put the same characters on the row; only the colour of the blank before "p"
    // differs. The case is limited to the first row after Erlangs or CCS entry, because after
    // calls entry that row starts with the number of calls and the grade of service stands in the
    // right column.
    if (style.blankBeforePAsValue && values.entryKind != EntryKind::kCalls && i == 0) {
      // "GOS limit =" in the label colour, " p" and the value in the value colour.
      WriteSegments(screen, row, 1,
                    {{"GOS limit =", role::kText}, {" " + left.value, role::kValue}});
    } else {
      WriteSegments(screen, row, 1, {{left.label, role::kText}, {left.value, role::kValue}});
    }
    const LoadEchoItem& right = rows[i].right;
    if (!right.label.empty()) {
      WriteSegments(screen, row, kLoadEchoRightCol,
                    {{right.label, role::kText}, {right.value, role::kValue}});
    }
  }
}

namespace {

// The circuit count as "####." at column 19, the carried load and the
// blocking as "#####.#####" at columns 32 and 52.
std::vector<PlacedText> ForwardResultItems(const ForwardResult& result) {
  // The screen and the printed report both place these items, so a column changed here moves in
  // both and has to stay in line with heading1 and heading2.
  return {{19, PictureNumberText("####.", result.circuits)},
          {32, PictureNumberText("#####.#####", result.carriedLoad)},
          {52, PictureNumberText("#####.#####", result.blocking)}};
}

// The block has four rows after calls entry and three otherwise, and the description gives each
// case its own starting row.
int EchoTop(const LostCallsAnalysis& a, const AnalysisValues& v) {
  return v.entryKind == EntryKind::kCalls ? a.echoTopCalls : a.echoTopOther;
}

ScreenId ForwardResultScreen(Program& program, const LostCallsAnalysis& a,
                             const ForwardResult& result) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  LostCallsTitleBar(screen, a);
  BottomSingleRule(screen);
  const AnalysisValues& v = program.values;
  const int echo = EchoTop(a, v);
  LoadEcho(screen, v, echo, a.echoStyle);
  // Two blank rows separate the echo from the headings. With an echo from row 5 after calls entry,
  // it fills rows 5 to 8, the headings take rows 11 and 12, the values row 14 and the closing
  // sentence row 17. A larger echo top pushes all of these down towards the action bar on row 24.
  const int heading = echo + LoadEchoRows(v) + 2;
  WritePlaced(screen, heading, a.heading1, role::kTitle);
  WritePlaced(screen, heading + 1, a.heading2, role::kTitle);
  const int values = heading + 3;
  WritePlaced(screen, values, ForwardResultItems(result), role::kValue);
  // The texts on either side of the count carry no blanks of their own, so any spacing around the
  // number has to come from PlainNumberText. The report sentence is joined the same way.
  WriteSegments(screen, values + 3, 1,
                {{"You will need", role::kText},
                 {PlainNumberText(result.circuits), role::kHotKey},
                 {"circuits for this traffic load.", role::kText}});
  ActionBar(screen, 24, {{"P", "rint"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return a.forwardPrint;
    case 'C':
      return EntryScreenId(a, v.entryKind);
    default:
      return a.menuId;
  }
}

ScreenContext EntryContext(const LostCallsAnalysis& a, EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return a.callsContext;
    case EntryKind::kCcs:
      return a.ccsContext;
    case EntryKind::kErlangs:
      // Erlangs leaves the switch for the return below it, which also gives the function a result
      // on every path. EntryScreenId is built alike, and a new entry kind needs a case in both.
      break;
  }
  return a.erlangsContext;
}

}  // namespace

void LostCallsTitleBar(Screen& screen, const LostCallsAnalysis& a) {
  AnalysisTitleBar(screen, a.titleLeft, a.title, a.titleRight);
}

// Returns the builder still open, so that the caller can append the table rows before taking the
// lines.
ReportBuilder LostCallsTableReportHead(const LostCallsAnalysis& a, const AnalysisValues& values,
                                       int emptyLines, std::span<const PlacedText> heading1,
                                       std::span<const PlacedText> heading2) {
  ReportBuilder report;
  report.At(a.reportTitleCol, a.reportTitle).End();
  report.Empty(emptyLines);
  report.Lines(LoadEchoPrinted(values));
  report.Empty();
  report.Place(heading1).End();
  report.Place(heading2).End();
  report.Empty();
  return report;
}

void LostCallsTableFrame(Program& program, const LostCallsAnalysis& a,
                         std::span<const PlacedText> heading1,
                         std::span<const PlacedText> heading2) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  LostCallsTitleBar(screen, a);
  BottomSingleRule(screen);
  // From row 4 the longest echo, four rows after calls entry, ends on row 7 and leaves row 8 blank
  // above the headings. Moving either the echo or the headings has to keep that gap.
  LoadEcho(screen, program.values, 4, a.echoStyle);
  WritePlaced(screen, 9, heading1, role::kTitle);
  WritePlaced(screen, 10, heading2, role::kTitle);
}

// Draws onto the table page already showing: without a NewScreen the last circuit rows stay
// visible, so they must end above the choices on row 21.
ScreenId LostCallsTableEnd(Program& program, const LostCallsAnalysis& a) {
  Screen& screen = program.GetScreen();
  WriteAt(screen, 23, 10, "The analysis has reached the Grade of Service limit selected.",
          role::kTitle);
  BarChoices(screen, 21, {{"P", "rint Table"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return a.tablePrint;
    case 'C':
      return EntryScreenId(a, program.values.entryKind);
    default:
      return a.menuId;
  }
}

ScreenId EntryScreenId(const LostCallsAnalysis& a, EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return a.menu.fromCalls;
    case EntryKind::kCcs:
      return a.menu.fromCcs;
    case EntryKind::kErlangs:
      break;
  }
  return a.menu.fromErlangs;
}

ScreenId LostCallsEntryScreen(Program& program, const LostCallsAnalysis& a, EntryKind kind) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  LostCallsTitleBar(screen, a);
  switch (kind) {
    case EntryKind::kCalls:
      WriteAt(screen, 3, a.callsSubtitleCol, "Calculated From Calls", role::kTitle);
      break;
    case EntryKind::kErlangs:
      WriteAt(screen, 3, a.erlangsSubtitleCol, "Calculated From Erlangs", role::kTitle);
      break;
    case EntryKind::kCcs:
      WriteAt(screen, 3, a.ccsSubtitleCol, "Calculated From CCS", role::kTitle);
      break;
  }
  // Stored before the first question, so it is already in place if a reply of E throws LeaveTo out
  // of LoadEntry and skips the rest of this function.
  program.screenContext = EntryContext(a, kind);
  BottomSingleRule(screen);
  HintLine(screen);
  LoadEntry(program, kind, kLostCallsEntryRows, a.menuId);
  // A limit asks for the whole table up to that grade of service, which tableScreen walks and ends
  // itself; otherwise one circuit count is calculated for exactly the load and grade entered.
  if (program.values.gosMode == GosMode::kLimit) return a.tableScreen(program, a);
  // The calculation runs while the entry screen is still shown.
  const ForwardResult result = a.circuitsNeeded(program.values.load, program.values.gos);
  return ForwardResultScreen(program, a, result);
}

std::vector<std::string> LostCallsForwardReport(const LostCallsAnalysis& a,
                                                const AnalysisValues& values,
                                                const ForwardResult& result) {
  ReportBuilder report;
  report.At(a.reportTitleCol, a.reportTitle).Empty();
  report.Lines(LoadEchoPrinted(values));
  report.Empty(2);
  report.Place(a.heading1).End();
  report.Place(a.heading2).End();
  report.Empty();
  report.Place(ForwardResultItems(result)).End();
  report.Empty(2);
  report.Add("You will need" + PlainNumberText(result.circuits) +
             "circuits for this traffic load.");
  return report.Take();
}

ScreenId LostCallsPrintForward(Program& program, const LostCallsAnalysis& a) {
  const AnalysisValues& v = program.values;
  program.screenContext = a.forwardPrintContext;
  // The forward result is not kept in the program, so it is calculated again from the stored load
  // and grade of service. It matches the screen as long as circuitsNeeded gives the same answer
  // for the same input and nothing has changed the values in between.
  const ForwardResult result = a.circuitsNeeded(v.load, v.gos);
  return PrintReport(program, a.forwardPrintContext, a.reportTitle,
                     LostCallsForwardReport(a, v, result),
                     {EntryScreenId(a, v.entryKind), a.menuId});
}

ScreenId LostCallsPrintTable(Program& program, const LostCallsAnalysis& a) {
  const AnalysisValues& v = program.values;
  // The context is stored before the table is walked again for the report.
  program.screenContext = a.tablePrintContext;
  return PrintReport(program, a.tablePrintContext, a.reportTitle, a.tableReport(v),
                     {EntryScreenId(a, v.entryKind), a.menuId});
}

ScreenId LostCallsReverseScreen(Program& program, const LostCallsAnalysis& a) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  LostCallsTitleBar(screen, a);
  WriteAt(screen, 3, a.reverseSubtitleCol, kReverseSubtitle, role::kTitle);
  program.screenContext = a.reverseContext;
  BottomSingleRule(screen);
  HintLine(screen);
  // A reference into the program, not a copy: the answers and the load found must outlive this
  // screen, because LostCallsPrintReverse reads them from there.
  ReverseValues& r = program.reverse;
  r.gos = EntryField(program, {10, "What is the Grade of Service? ", Probability, a.menuId}).value;
  // This replaces the grade of service left by an earlier load entry, while the other analysis
  // values stay as they were.
  program.values.gos = r.gos;
  // Only a whole number of circuits has a load it can carry.
  r.circuits =
      EntryField(program, {12, "How many circuits are there? ", WholePositive, a.menuId}).value;

  // The answers are shown again on a fresh frame, this time without the hint line, as no field is
  // left to fill in.
  NewScreen(program);
  LostCallsTitleBar(screen, a);
  WriteAt(screen, 3, a.reverseSubtitleCol, kReverseSubtitle, role::kTitle);
  BottomSingleRule(screen);
  WriteSegments(
      screen, 6, 1,
      {{"GOS = ", role::kText}, {"p" + PictureNumberText(".#######", r.gos), role::kValue}});
  WriteSegments(screen, 7, 1,
                {{a.circuitsLabel, role::kText}, {PlainNumberText(r.circuits), role::kValue}});
  // The search is passed as a callable, so ReverseAnswer controls when it runs. Its result is
  // stored before the key is read, since P leads straight to the printout of r.load.
  r.load = ReverseAnswer(program, [&] { return a.reverseSearch(r.gos, r.circuits); });
  ActionBar(screen, 24, {{"P", "rint"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return a.reversePrint;
    case 'C':
      return a.menu.reverse;
    default:
      return a.menuId;
  }
}

// Uses the load already found and runs no search, so the printed answer is the stored one, unlike
// the forward report, whose result is calculated again for printing.
std::vector<std::string> LostCallsReverseReport(const LostCallsAnalysis& a,
                                                const ReverseValues& r) {
  ReportBuilder report = ReverseReportHead(a.reportTitleCol, a.reportTitle);
  report.Add("GOS = p" + PictureNumberText(".#######", r.gos)).End();
  report.Add("Number of Circuits =" + PlainNumberText(r.circuits)).End();
  AddReverseAnswer(report, r.load);
  return report.Take();
}

ScreenId LostCallsPrintReverse(Program& program, const LostCallsAnalysis& a) {
  return PrintReport(program, a.reversePrintContext, a.reportTitle,
                     LostCallsReverseReport(a, program.reverse), {a.menu.reverse, a.menuId});
}

}  // namespace zx
