/*
 * Asks one-line questions and reads typed replies until one passes the caller's check. Both field
 * functions loop over the same two steps: the question is drawn on a blanked row with the cursor
 * left just after it, then the reply is read from wherever that cursor stands. The row must
 * therefore be drawn before each read.
 */
#include "shell/entry_field.h"

#include <cmath>

#include "console/keys.h"
#include "shell/reply_value.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

void AskQuestion(Program& program, int row, std::string_view question) {
  Screen& screen = program.GetScreen();
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  screen.BlankRow(row);
  WriteAt(screen, row, 1, question, role::kText);
  screen.MoveTo(row, static_cast<int>(question.size()) + 1);
}

}  // namespace

std::string ReadReply(Program& program) {
  Screen& screen = program.GetScreen();
  const int row = screen.CursorRow();
  const int start = screen.CursorCol();
  std::string reply;
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  screen.SetCursorVisible(true);
  for (;;) {
    const int key = program.console.ReadKey();
    if (key == key::kEnter) break;
    if (key == key::kBackspace || key == 127) {
      if (!reply.empty()) {
        reply.pop_back();
        // The column is worked out from the reply's length, as the cursor may already stand past
        // column 80 when the row is full.
        screen.MoveTo(row, start + static_cast<int>(reply.size()));
        screen.WriteChar(' ');
        screen.MoveTo(row, start + static_cast<int>(reply.size()));
      }
      continue;
    }
    const bool printable = key::IsCharacter(key) && key >= 32 && key != 127;
    // With a 37-character question the reply starts in column 38, so 43 characters fit and further
    // ones are dropped.
    if (!printable || start + static_cast<int>(reply.size()) > Screen::kCols) continue;
    reply.push_back(static_cast<char>(key));
    screen.WriteChar(static_cast<unsigned char>(key));
  }
  screen.SetCursorVisible(false);
  screen.NewLine();
  return reply;
}

EntryReply EntryField(Program& program, const EntryFieldRules& rules) {
  bool first = true;
  for (;;) {
    if (!first && !program.quietReask) ErrorTone(program);
    first = false;
    // Cleared before each question, so a closed calculator silences one refusal only: P, Enter,
    // Enter sounds one tone.
    program.quietReask = false;
    HintLine(program.GetScreen());
    AskQuestion(program, rules.row, rules.question);
    EntryReply reply{ReadReply(program), 0};
    if (reply.text == "E" || reply.text == "e") throw LeaveTo{rules.exit};
    if (reply.text == "P" || reply.text == "p") {
      if (program.popupCalculator) program.popupCalculator(program);
      // P then goes on to the check as the value 0, so the question is asked again only if the
      // check refuses 0.
      program.quietReask = true;
    }
    reply.value = ReplyValue(reply.text);
    if (rules.check(reply)) return reply;
  }
}

double PlainNumericField(Program& program, int row, std::string_view question,
                         const std::function<bool(double)>& check) {
  for (;;) {
    AskQuestion(program, row, question);
    const double value = ReplyValue(ReadReply(program));
    if (check(value)) return value;
    ErrorTone(program);
  }
}

bool Positive(const EntryReply& reply) { return reply.value > 0; }
bool Probability(const EntryReply& reply) { return reply.value > 0 && reply.value < 1; }
bool Percentage(const EntryReply& reply) { return reply.value > 0 && reply.value <= 100; }
// 3 passes; 3.5 fails because its floor is 3.
bool WholePositive(const EntryReply& reply) {
  return reply.value > 0 && std::floor(reply.value) == reply.value;
}

}  // namespace zx
