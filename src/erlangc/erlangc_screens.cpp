/*
 * Binds the Erlang C screen ids to the functions that draw them and supplies the title bar they
 * share. Control passes by id: a screen returns one, and the function registered under it here
 * runs next. The thresholds in program.tValues are cleared on the way into the menu, not by the
 * entry wrappers.
 */
#include "erlangc/erlangc_screens.h"

#include <string>

#include "analysis/analysis_menu.h"
#include "console/cp437.h"
#include "erlangc/delay_table_screen.h"
#include "erlangc/erlangc_entry_screen.h"
#include "erlangc/erlangc_reverse_screen.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

// The runs are the rule lengths beside the title: 32 + 15 for the title with its two blanks + 32
// fills 79 columns.
constexpr AnalysisMenuLayout kMenu{.leftRun = 32,
                                   .title = "ERLANG C MENU",
                                   .rightRun = 32,
                                   .model = "LOST CALLS DELAYED ANALYSIS",
                                   .modelCol = 27,
                                   .fromCalls = ScreenId::kErlangCFromCalls,
                                   .fromErlangs = ScreenId::kErlangCFromErlangs,
                                   .fromCcs = ScreenId::kErlangCFromCcs,
                                   .reverse = ScreenId::kErlangCReverse};

ScreenId ErlangCMenu(Program& program) {
  // Every way into the menu forgets the thresholds of the last analysis.
  program.tValues.Reset();
  return AnalysisMenu(program, kMenu);
}
// The screen table takes functions of Program alone, so each wrapper fixes one entry kind.
ScreenId FromCalls(Program& program) { return ErlangCEntryScreen(program, EntryKind::kCalls); }
ScreenId FromErlangs(Program& program) { return ErlangCEntryScreen(program, EntryKind::kErlangs); }
ScreenId FromCcs(Program& program) { return ErlangCEntryScreen(program, EntryKind::kCcs); }

}  // namespace

void RegisterErlangCScreens(Program& program) {
  ScreenTable& s = program.screens;
  s.Add(ScreenId::kErlangCMenu, ErlangCMenu);
  s.Add(ScreenId::kErlangCFromCalls, FromCalls);
  s.Add(ScreenId::kErlangCFromErlangs, FromErlangs);
  s.Add(ScreenId::kErlangCFromCcs, FromCcs);
  s.Add(ScreenId::kErlangCPrintTable, PrintDelayTable);
  s.Add(ScreenId::kErlangCReverse, ErlangCReverseScreen);
  s.Add(ScreenId::kErlangCPrintReverse, PrintErlangCReverse);
}

void ErlangCTitleBar(Screen& screen, int row) {
  WriteRule(screen, row, 1, cp437::kSingleHorizontal, 79);
  // Written after the rule, whose columns 30 to 48 it replaces.
  WriteAt(screen, row, 30, " " + std::string(kErlangCTitle) + " ", role::kTitle);
}

ScreenId ErlangCEntryScreenId(EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return ScreenId::kErlangCFromCalls;
    case EntryKind::kCcs:
      return ScreenId::kErlangCFromCcs;
    case EntryKind::kErlangs:
      break;
  }
  // Erlangs leaves the switch by break, so every path returns an id.
  return ScreenId::kErlangCFromErlangs;
}

}  // namespace zx
