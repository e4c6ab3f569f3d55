#include "analysis/lost_calls_screens.h"

#include "analysis/load_entry.h"
#include "analysis/print_report.h"
#include "analysis/report_builder.h"
#include "analysis/reverse_texts.h"
#include "console/cp437.h"
#include "shell/entry_field.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

// The circuit count as "####." at column 19, the carried load and the
// blocking as "#####.#####" at columns 32 and 52.
std::vector<PlacedText> ForwardResultItems(const ForwardResult& result) {
  return {{19, PictureNumberText("####.", result.circuits)},
          {32, PictureNumberText("#####.#####", result.carriedLoad)},
          {52, PictureNumberText("#####.#####", result.blocking)}};
}

int EchoTop(const LostCallsAnalysis& a, const AnalysisValues& v) {
  return v.entryKind == EntryKind::kCalls ? a.echo_top_calls : a.echo_top_other;
}

ScreenId ForwardResultScreen(Program& program, const LostCallsAnalysis& a,
                             const ForwardResult& result) {
  NewScreen(program);
  Screen& screen = program.screen();
  LostCallsTitleBar(screen, a);
  BottomSingleRule(screen);
  const AnalysisValues& v = program.values;
  const int echo = EchoTop(a, v);
  LoadEcho(screen, v, echo, a.echo_style);
  const int heading = echo + LoadEchoRows(v) + 2;
  WritePlaced(screen, heading, a.heading1, role::kTitle);
  WritePlaced(screen, heading + 1, a.heading2, role::kTitle);
  const int values = heading + 3;
  WritePlaced(screen, values, ForwardResultItems(result), role::kValue);
  WriteSegments(screen, values + 3, 1,
                {{"You will need", role::kText},
                 {PlainNumberText(result.circuits), role::kHotKey},
                 {"circuits for this traffic load.", role::kText}});
  ActionBar(screen, 24, {{"P", "rint"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return a.forward_print;
    case 'C':
      return EntryScreenId(a, v.entryKind);
    default:
      return a.menu_id;
  }
}

ScreenContext EntryContext(const LostCallsAnalysis& a, EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return a.calls_context;
    case EntryKind::kCcs:
      return a.ccs_context;
    case EntryKind::kErlangs:
      break;
  }
  return a.erlangs_context;
}

}  // namespace

void LostCallsTitleBar(Screen& screen, const LostCallsAnalysis& a) {
  AnalysisTitleBar(screen, a.title_left, a.title, a.title_right);
}

ReportBuilder LostCallsTableReportHead(const LostCallsAnalysis& a, const AnalysisValues& values,
                                       int empty_lines, std::span<const PlacedText> heading1,
                                       std::span<const PlacedText> heading2) {
  ReportBuilder report;
  report.At(a.report_title_col, a.report_title).End();
  report.Empty(empty_lines);
  report.Lines(LoadEchoPrinted(values));
  report.Empty();
  report.Place(heading1).End();
  report.Place(heading2).End();
  report.Empty();
  return report;
}

ScreenId LostCallsTableEnd(Program& program, const LostCallsAnalysis& a) {
  Screen& screen = program.screen();
  WriteAt(screen, 23, 10, "The analysis has reached the Grade of Service limit selected.",
          role::kTitle);
  BarChoices(screen, 21, {{"P", "rint Table"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return a.table_print;
    case 'C':
      return EntryScreenId(a, program.values.entryKind);
    default:
      return a.menu_id;
  }
}

ScreenId EntryScreenId(const LostCallsAnalysis& a, EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return a.menu.from_calls;
    case EntryKind::kCcs:
      return a.menu.from_ccs;
    case EntryKind::kErlangs:
      break;
  }
  return a.menu.from_erlangs;
}

ScreenId LostCallsEntryScreen(Program& program, const LostCallsAnalysis& a, EntryKind kind) {
  NewScreen(program);
  Screen& screen = program.screen();
  LostCallsTitleBar(screen, a);
  switch (kind) {
    case EntryKind::kCalls:
      WriteAt(screen, 3, a.calls_subtitle_col, "Calculated From Calls", role::kTitle);
      break;
    case EntryKind::kErlangs:
      WriteAt(screen, 3, a.erlangs_subtitle_col, "Calculated From Erlangs", role::kTitle);
      break;
    case EntryKind::kCcs:
      WriteAt(screen, 3, a.ccs_subtitle_col, "Calculated From CCS", role::kTitle);
      break;
  }
  program.screenContext = EntryContext(a, kind);
  BottomSingleRule(screen);
  HintLine(screen);
  LoadEntry(program, kind, kLostCallsEntryRows, a.menu_id);
  if (program.values.gosMode == GosMode::kLimit) return a.table_screen(program, a);
  // The calculation runs while the entry screen is still shown.
  const ForwardResult result = a.circuits_needed(program.values.load, program.values.gos);
  return ForwardResultScreen(program, a, result);
}

std::vector<std::string> LostCallsForwardReport(const LostCallsAnalysis& a,
                                                const AnalysisValues& values,
                                                const ForwardResult& result) {
  ReportBuilder report;
  report.At(a.report_title_col, a.report_title).Empty();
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
  program.screenContext = a.forward_print_context;
  const ForwardResult result = a.circuits_needed(v.load, v.gos);
  return PrintReport(program, a.forward_print_context, a.report_title,
                     LostCallsForwardReport(a, v, result),
                     {EntryScreenId(a, v.entryKind), a.menu_id});
}

ScreenId LostCallsPrintTable(Program& program, const LostCallsAnalysis& a) {
  const AnalysisValues& v = program.values;
  // The context is stored before the table is walked again for the report.
  program.screenContext = a.table_print_context;
  return PrintReport(program, a.table_print_context, a.report_title, a.table_report(v),
                     {EntryScreenId(a, v.entryKind), a.menu_id});
}

ScreenId LostCallsReverseScreen(Program& program, const LostCallsAnalysis& a) {
  NewScreen(program);
  Screen& screen = program.screen();
  LostCallsTitleBar(screen, a);
  WriteAt(screen, 3, a.reverse_subtitle_col, kReverseSubtitle, role::kTitle);
  program.screenContext = a.reverse_context;
  BottomSingleRule(screen);
  HintLine(screen);
  ReverseValues& r = program.reverse;
  r.gos = EntryField(program, {10, "What is the Grade of Service? ", Probability, a.menu_id}).value;
  program.values.gos = r.gos;
  // Only a whole number of circuits has a load it can carry.
  r.circuits =
      EntryField(program, {12, "How many circuits are there? ", WholePositive, a.menu_id}).value;

  NewScreen(program);
  LostCallsTitleBar(screen, a);
  WriteAt(screen, 3, a.reverse_subtitle_col, kReverseSubtitle, role::kTitle);
  BottomSingleRule(screen);
  WriteSegments(
      screen, 6, 1,
      {{"GOS = ", role::kText}, {"p" + PictureNumberText(".#######", r.gos), role::kValue}});
  WriteSegments(screen, 7, 1,
                {{a.circuits_label, role::kText}, {PlainNumberText(r.circuits), role::kValue}});
  constexpr Colours kWait{colour::kBlack + colour::kBlink, colour::kLightGrey};
  WriteAt(screen, 12, 7, kErlangsCarriedSentence, role::kText);
  WriteAt(screen, 12, 64, " WAIT ", kWait);
  WriteAt(screen, 14, 7, kCcsCarriedSentence, role::kText);
  WriteAt(screen, 14, 60, " WAIT ", kWait);
  program.console.Show();
  r.load = a.reverse_search(r.gos, r.circuits);
  WriteAt(screen, 12, 64, PictureNumberText("###.###", r.load), role::kHotKey);
  WriteAt(screen, 14, 60, PictureNumberText("#####.###", 36 * r.load), role::kHotKey);
  ActionBar(screen, 24, {{"P", "rint"}, {"C", "alculate Another"}, {"E", "xit"}});
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return a.reverse_print;
    case 'C':
      return a.menu.reverse;
    default:
      return a.menu_id;
  }
}

std::vector<std::string> LostCallsReverseReport(const LostCallsAnalysis& a,
                                                const ReverseValues& r) {
  ReportBuilder report;
  report.At(a.report_title_col, a.report_title).End();
  report.At(30, kReverseSubtitle).End();
  report.Empty(3);
  report.Add("GOS = p" + PictureNumberText(".#######", r.gos)).End();
  report.Add("Number of Circuits =" + PlainNumberText(r.circuits)).End();
  report.Empty(4);
  report.Add(std::string(kErlangsCarriedSentence) + " " + PictureNumberText("###.###", r.load))
      .End();
  report.Empty();
  report.Add(std::string(kCcsCarriedSentence) + " " + PictureNumberText("#####.###", 36 * r.load));
  return report.Take();
}

ScreenId LostCallsPrintReverse(Program& program, const LostCallsAnalysis& a) {
  return PrintReport(program, a.reverse_print_context, a.report_title,
                     LostCallsReverseReport(a, program.reverse), {a.menu.reverse, a.menu_id});
}

}  // namespace zx
