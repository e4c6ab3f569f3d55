/*
 * Asks for the load in one of three ways and leaves it in Erlangs in program.values, whichever way
 * was chosen. Each field goes through Ask, which stores nothing itself; the entry functions write
 * each answer as soon as it is accepted, so leaving halfway keeps the answers given so far. The
 * grade of service is asked by a shared step, and a row number of 0 turns that step off.
 */
#include "analysis/load_entry.h"

#include "shell/entry_field.h"
#include "shell/screen_kit.h"
#include "traffic/load_from_calls.h"

namespace zx {

namespace {

constexpr std::string_view kCallsQuestion = "What are the total number of calls per period? ";
constexpr std::string_view kDaysQuestion = "How many days are there per period? ";
constexpr std::string_view kBusyQuestion = "What percentage of calls occur during the busy hour? ";
constexpr std::string_view kMinutesQuestion = "What is the average call holding time in Minutes? ";
constexpr std::string_view kSecondsQuestion = "What is the average call holding time in Seconds? ";
constexpr std::string_view kCcsQuestion = "What is the traffic load in CCS? ";
constexpr std::string_view kErlangsQuestion = "What is the traffic load in Erlangs? ";
constexpr std::string_view kSpecificGosQuestion = "What is the desired Grade of Service? ";
constexpr std::string_view kLimitGosQuestion = "What is the desired grade of Service? ";

// A single-key question inside an entry screen: row 25 shows the bare rule
// while it waits.
char InlineKeyChoice(Program& program, int row, std::initializer_list<Segment> question,
                     std::string_view letters) {
  Screen& screen = program.GetScreen();
  BottomSingleRule(screen);
  // The row may still hold earlier text, so it is cleared before the question is written.
  screen.BlankRow(row);
  WriteSegments(screen, row, 1, question);
  return KeyChoice(program, letters);
}

double Ask(Program& program, int row, std::string_view question, bool (*check)(const EntryReply&),
           ScreenId exit) {
  return EntryField(program, {row, question, check, exit}).value;
}

}  // namespace

void GosEntry(Program& program, int row, ScreenId exit, bool capitalInBothModes) {
  const char mode = InlineKeyChoice(program, row,
                                    {{"Should Grade of Service be treated as a ", role::kText},
                                     {"L", role::kHotKey},
                                     {"imit or a ", role::kText},
                                     {"S", role::kHotKey},
                                     {"pecific probability?", role::kText}},
                                    "LS");
  AnalysisValues& v = program.values;
  v.gosMode = mode == 'L' ? GosMode::kLimit : GosMode::kSpecific;
  // The field that follows uses the same row, so the mode question is wiped first.
  program.GetScreen().BlankRow(row, 1, 79);
  // Only limit mode after Erlangs or CCS entry gets the small g; every other case has the capital.
  const bool capital = capitalInBothModes || v.gosMode == GosMode::kSpecific;
  v.gos = Ask(program, row, capital ? kSpecificGosQuestion : kLimitGosQuestion, Probability, exit);
}

void CallsEntry(Program& program, const LoadEntryRows& rows, ScreenId exit) {
  AnalysisValues& v = program.values;
  // The echo block takes a positive value here as a sign of entry in seconds. Without this reset,
  // an entry in minutes would show the seconds of an earlier one.
  v.holdingSeconds = 0;
  v.calls = Ask(program, rows.calls, kCallsQuestion, Positive, exit);
  // Set once the first answer is accepted, so the reply E in the calls field leaves the former
  // kind in place.
  v.entryKind = EntryKind::kCalls;
  v.days = Ask(program, rows.days, kDaysQuestion, Positive, exit);
  v.busyPercent = Ask(program, rows.busyPercent, kBusyQuestion, Percentage, exit);
  const char unit = InlineKeyChoice(program, rows.holding,
                                    {{"Will call holding time be entered in ", role::kText},
                                     {"S", role::kHotKey},
                                     {"econds or ", role::kText},
                                     {"M", role::kHotKey},
                                     {"inutes?", role::kText}},
                                    "SM");
  if (unit == 'M') {
    v.holdingMinutes = Ask(program, rows.holding, kMinutesQuestion, Positive, exit);
  } else {
    v.holdingSeconds = Ask(program, rows.holding, kSecondsQuestion, Positive, exit);
    // The load formula takes minutes, so seconds are converted: 90 seconds become 1.5 minutes. The
    // seconds are kept for the echo block.
    v.holdingMinutes = v.holdingSeconds / 60;
  }
  if (rows.callsGos != 0) GosEntry(program, rows.callsGos, exit, true);
  // Needs all four answers, so it comes last; the reply E in an earlier field throws past it and
  // the load keeps its former value.
  v.load = LoadFromCalls(v.calls, v.days, v.busyPercent, v.holdingMinutes);
}

void ErlangsEntry(Program& program, const LoadEntryRows& rows, ScreenId exit) {
  AnalysisValues& v = program.values;
  v.load = Ask(program, rows.load, kErlangsQuestion, Positive, exit);
  v.entryKind = EntryKind::kErlangs;
  if (rows.loadGos != 0) GosEntry(program, rows.loadGos, exit, false);
}

void CcsEntry(Program& program, const LoadEntryRows& rows, ScreenId exit) {
  AnalysisValues& v = program.values;
  v.ccsLoad = Ask(program, rows.load, kCcsQuestion, Positive, exit);
  v.entryKind = EntryKind::kCcs;
  // One Erlang is 36 CCS, so an entry of 360 CCS gives a load of 10 Erlangs.
  v.load = v.ccsLoad / 36;
  if (rows.loadGos != 0) GosEntry(program, rows.loadGos, exit, false);
}

void LoadEntry(Program& program, EntryKind kind, const LoadEntryRows& rows, ScreenId exit) {
  switch (kind) {
    case EntryKind::kCalls:
      CallsEntry(program, rows, exit);
      break;
    case EntryKind::kErlangs:
      ErlangsEntry(program, rows, exit);
      break;
    case EntryKind::kCcs:
      CcsEntry(program, rows, exit);
      break;
  }
}

}  // namespace zx
