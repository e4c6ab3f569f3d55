#include "erlangc/erlangc_entry_screen.h"

#include "erlangc/delay_table_screen.h"
#include "erlangc/erlangc_screens.h"
#include "erlangc/threshold_entry.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

void Subtitle(Screen& screen, EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      WriteAt(screen, 3, 29, "Calculated From Calls", role::kTitle);
      break;
    case EntryKind::kCcs:
      WriteAt(screen, 3, 30, "Calculated From CCS", role::kTitle);
      break;
    case EntryKind::kErlangs:
      WriteAt(screen, 3, 28, "Calculated From Erlangs", role::kTitle);
      break;
  }
}

}  // namespace

ScreenContext ErlangCEntryContext(EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return kErlangCFromCallsContext;
    case EntryKind::kCcs:
      return kErlangCFromCcsContext;
    case EntryKind::kErlangs:
      break;
  }
  return kErlangCFromErlangsContext;
}

ScreenId ErlangCEntryScreen(Program& program, EntryKind kind) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  if (kind == EntryKind::kCalls) program.values.holdingSeconds = 0;
  ErlangCTitleBar(screen, 2);
  BottomSingleRule(screen);
  Subtitle(screen, kind);
  program.values.entryKind = kind;
  program.screenContext = ErlangCEntryContext(kind);
  HintLine(screen);

  LoadEntry(program, kind, kErlangCEntryRows, ScreenId::kErlangCMenu);
  // No thresholds of an earlier analysis may reach this one; nothing reads
  // them between the first answer and here.
  program.tValues.Reset();
  // The explanatory text starts two rows below the last load question.
  const int lastRow =
      kind == EntryKind::kCalls ? kErlangCEntryRows.holding : kErlangCEntryRows.load;
  ThresholdEntry(program, lastRow + 2);
  return DelayTableScreen(program);
}

}  // namespace zx
