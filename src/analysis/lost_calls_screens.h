#pragma once

// The lost-calls screens described as data: what the Erlang B and Poisson
// analyses (the two lost-calls models) differ in besides their circuit tables
// (titles, rows, headings, screen contexts, the model and the report texts),
// and the entry screens, the forward result screen and the reverse
// calculation screen written once over that description.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_menu.h"
#include "analysis/load_echo.h"
#include "analysis/report_builder.h"
#include "console/screen.h"
#include "shell/placed_text.h"
#include "shell/program.h"
#include "traffic/forward_result.h"

namespace zx {

struct LoadEchoStyle {
  // Poisson writes the blank between "GOS limit =" and "p" in the value colour.
  bool blankBeforePAsValue = false;
};

// Writes the echo block (load_echo.h) from row top.
void LoadEcho(Screen& screen, const AnalysisValues& values, int top, LoadEchoStyle style = {});

struct LostCallsAnalysis {
  // The title bar of every analysis screen: a ─ run, " title ", a ─ run.
  int titleLeft;
  std::string_view title;
  int titleRight;
  AnalysisMenuLayout menu;
  ScreenId menuId;

  // Contexts of the entry screens (calls, CCS, Erlangs), the reverse screen
  // and the three printouts (forward, table, reverse).
  ScreenContext callsContext, ccsContext, erlangsContext, reverseContext;
  ScreenContext forwardPrintContext, tablePrintContext, reversePrintContext;
  ScreenId forwardPrint, tablePrint, reversePrint;

  // Subtitle columns of the entry screens (calls, CCS, Erlangs) and the
  // reverse calculation screen.
  int callsSubtitleCol, ccsSubtitleCol, erlangsSubtitleCol, reverseSubtitleCol;

  // The forward result: where the echo block starts after calls entry and
  // after Erlangs or CCS entry, and the two heading rows.
  int echoTopCalls, echoTopOther;
  LoadEchoStyle echoStyle;
  std::vector<PlacedText> heading1, heading2;

  // The reverse result's label for the circuit count on screen.
  std::string_view circuitsLabel;

  ForwardResult (*circuitsNeeded)(double load, double gos);
  double (*reverseSearch)(double gos, double circuits);
  // The circuit table shown for a grade of service treated as a limit, and
  // the lines of its printout.
  ScreenId (*tableScreen)(Program& program, const LostCallsAnalysis& analysis);
  std::vector<std::string> (*tableReport)(const AnalysisValues& values);

  // The report title and its column.
  std::string_view reportTitle;
  int reportTitleCol;
};

// The entry screen of an analysis for a way of entry.
ScreenId EntryScreenId(const LostCallsAnalysis& analysis, EntryKind kind);

// The entry screen: frame, entry, then the forward result or the table.
ScreenId LostCallsEntryScreen(Program& program, const LostCallsAnalysis& analysis, EntryKind kind);

// The lines of the forward result report for the analysis values and result.
std::vector<std::string> LostCallsForwardReport(const LostCallsAnalysis& analysis,
                                                const AnalysisValues& values,
                                                const ForwardResult& result);
// Prints the forward result of the analysis values.
ScreenId LostCallsPrintForward(Program& program, const LostCallsAnalysis& analysis);
// Prints the circuit table of the analysis values.
ScreenId LostCallsPrintTable(Program& program, const LostCallsAnalysis& analysis);

// The reverse calculation screen: two fields, the staged search, the result.
ScreenId LostCallsReverseScreen(Program& program, const LostCallsAnalysis& analysis);
// The lines of the reverse result report.
std::vector<std::string> LostCallsReverseReport(const LostCallsAnalysis& analysis,
                                                const ReverseValues& reverse);
ScreenId LostCallsPrintReverse(Program& program, const LostCallsAnalysis& analysis);

// Draws the title bar of the analysis on row 2.
void LostCallsTitleBar(Screen& screen, const LostCallsAnalysis& analysis);

// The head of a circuit table report: the title, emptyLines empty lines,
// the echo block, an empty line, the two heading lines and an empty line.
ReportBuilder LostCallsTableReportHead(const LostCallsAnalysis& analysis,
                                       const AnalysisValues& values, int emptyLines,
                                       std::span<const PlacedText> heading1,
                                       std::span<const PlacedText> heading2);

// A circuit table screen afresh: the title bar, the bare rule, the echo block
// from row 4 and the two heading lines on rows 9 and 10. Its rows start at
// kFirstCircuitTableRow.
inline constexpr int kFirstCircuitTableRow = 12;
void LostCallsTableFrame(Program& program, const LostCallsAnalysis& analysis,
                         std::span<const PlacedText> heading1,
                         std::span<const PlacedText> heading2);

// The end of a circuit table: the limit message, the Print Table bar and its
// keys.
ScreenId LostCallsTableEnd(Program& program, const LostCallsAnalysis& analysis);

// Registers the menu, entry, reverse and printing screens of the analysis
// that Analysis() returns.
template <const LostCallsAnalysis& (*Analysis)()>
void RegisterLostCallsScreens(Program& program) {
  const LostCallsAnalysis& a = Analysis();
  ScreenTable& s = program.screens;
  s.Add(a.menuId, [](Program& p) { return AnalysisMenu(p, Analysis().menu); });
  s.Add(a.menu.fromCalls,
        [](Program& p) { return LostCallsEntryScreen(p, Analysis(), EntryKind::kCalls); });
  s.Add(a.menu.fromErlangs,
        [](Program& p) { return LostCallsEntryScreen(p, Analysis(), EntryKind::kErlangs); });
  s.Add(a.menu.fromCcs,
        [](Program& p) { return LostCallsEntryScreen(p, Analysis(), EntryKind::kCcs); });
  s.Add(a.menu.reverse, [](Program& p) { return LostCallsReverseScreen(p, Analysis()); });
  s.Add(a.forwardPrint, [](Program& p) { return LostCallsPrintForward(p, Analysis()); });
  s.Add(a.tablePrint, [](Program& p) { return LostCallsPrintTable(p, Analysis()); });
  s.Add(a.reversePrint, [](Program& p) { return LostCallsPrintReverse(p, Analysis()); });
}

}  // namespace zx
