#pragma once

// One-line entry fields: a question at column 1 of a row, a typed reply, and
// a check. The reply E leaves for the exit target; the reply P opens the
// pop-up calculator and the question is asked again.

#include <functional>
#include <string>
#include <string_view>

#include "shell/program.h"

namespace zx {

struct EntryReply {
  std::string text;  // as typed (code page 437 bytes)
  double value;      // ReplyValue(text)
};

struct EntryFieldRules {
  int row;
  std::string_view question;  // ends in "? "
  std::function<bool(const EntryReply&)> check;
  ScreenId exit;  // where the reply E leads: the menu that owns the screen
};

// Asks until a reply passes the check and returns it. A failed check asks
// again with ErrorTone, silently just after the calculator has closed. Shows
// the hint line on row 25 while the reply is typed. On the reply E throws
// LeaveTo{rules.exit}.
EntryReply EntryField(Program& program, const EntryFieldRules& rules);

// A plain numeric field without hint line, E or P: a reply outside the check
// gives ErrorTone, is blanked and asked again.
double PlainNumericField(Program& program, int row, std::string_view question,
                         const std::function<bool(double)>& check);

// Reads one reply from the cursor: characters echoed in light grey, Backspace
// deletes, Enter ends; the reply never runs past column 80. The cursor then
// moves to column 1 of the next row.
std::string ReadReply(Program& program);

// Checks for the usual fields.
bool Positive(const EntryReply& reply);
bool Probability(const EntryReply& reply);  // 0 < value < 1
bool Percentage(const EntryReply& reply);   // 0 < value <= 100
// A whole number above 0: a circuit count.
bool WholePositive(const EntryReply& reply);

}  // namespace zx
