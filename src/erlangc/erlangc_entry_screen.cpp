#include "erlangc/erlangc_entry_screen.h"

#include <array>
#include <string_view>

#include "erlangc/delay_table_screen.h"
#include "erlangc/erlangc_screens.h"
#include "erlangc/threshold_reply.h"
#include "shell/entry_field.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr int kFirstThresholdRow = 16;

constexpr std::array<std::string_view, TValues::kMax> kThresholdQuestions = {
    "What is the first value for t? ",   "What is the second value for t? ",
    "What is the third value for t? ",   "What is the fourth value for t? ",
    "What is the fifth value for t? ",   "What is the sixth value for t? ",
    "What is the seventh value for t? ",
};

void ExplanatoryText(Screen& screen, int top) {
  WriteAt(screen, top, 1, "   You must now input choices for P(t), the probability of delay",
          role::kText);
  WriteAt(screen, top + 1, 1,
          "   greater than t holding times. You can enter upto 7 choices for t.", role::kText);
  WriteAt(screen, top + 2, 1, "   Enter the values in ascending order (e.g. .1, .2, .5, etc.).",
          role::kText);
  WriteSegments(screen, top + 4, 1,
                {{"   To end input, press", role::kText},
                 {" ENTER", role::kHotKey},
                 {" or", role::kText},
                 {" RETURN", role::kHotKey},
                 {" without entering a value for t.", role::kText}});
}

// The t-value entry that follows the load on the three entry screens: the
// explanatory text on the five rows from textTop, then up to seven delay
// thresholds, in mean holding times, one field to a row from row 16, filling
// program.tValues (which the caller has reset). The first threshold is
// required; Enter alone (or 0) on a later one ends the entry. The reply E in
// any field throws LeaveTo{ScreenId::kErlangCMenu}.
void ThresholdEntry(Program& program, int textTop) {
  ExplanatoryText(program.GetScreen(), textTop);
  TValues& tv = program.tValues;
  for (int k = 0; k < TValues::kMax; ++k) {
    const double previous = k == 0 ? 0 : tv.t[static_cast<std::size_t>(k - 1)];
    const auto verdict = [k, previous](const EntryReply& reply) {
      return ExamineThreshold(reply.text, k, previous);
    };
    const EntryReply reply = EntryField(
        program,
        {kFirstThresholdRow + k, kThresholdQuestions[static_cast<std::size_t>(k)],
         [&verdict](const EntryReply& r) { return verdict(r) != ThresholdVerdict::kRefused; },
         ScreenId::kErlangCMenu});
    if (verdict(reply) == ThresholdVerdict::kEnds) return;
    tv.t[static_cast<std::size_t>(k)] = reply.value;
    tv.count = k + 1;
  }
}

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
