#pragma once

// The pieces every screen is built from: coloured text, title bars and rules,
// menu items with hot letters, action bars, the message-box frame and the
// hint line, and the three tones.

#include <initializer_list>
#include <span>
#include <string_view>

#include "shell/colours.h"
#include "shell/placed_text.h"
#include "shell/program.h"

namespace zx {

struct Segment {
  std::string_view text;
  Colours colours;
};

// Writes text at row, col; the colours are set back to light grey on black.
// A text that would run past column 80 starts further left, so that it ends
// in column 80 and covers what it reaches: a number in its overflow form
// ("%" and all its digits) is never cut into a different number.
void WriteAt(Screen& screen, int row, int col, std::string_view text, Colours colours);
// Writes the segments one after another from row, col; moved left as one
// text, like WriteAt, when they would run past column 80.
void WriteSegments(Screen& screen, int row, int col, std::initializer_list<Segment> segments);
// Writes each text at its column of row, in colours, one after another (a text
// moved left at column 80 covers what it reaches, as WriteAt does).
void WritePlaced(Screen& screen, int row, std::span<const PlacedText> texts, Colours colours);
// A text with one hot letter: before (green), hot (bright white), after (green).
void WriteHot(Screen& screen, int row, int col, std::string_view before, std::string_view hot,
              std::string_view after = {});
// count copies of one character in the rule colours from row, col.
void WriteRule(Screen& screen, int row, int col, unsigned char ch, int count);

// Clears the screen and plays ClickTone: the start of every screen.
void NewScreen(Program& program);

// A menu's title bar on row 2: left ═ run, the title in black on light grey
// with a blank each side, right ═ run.
void MenuTitleBar(Screen& screen, int leftRun, std::string_view title, int rightRun);
// An analysis title bar on row 2: left ─ run, the title in bright white with a
// blank each side, right ─ run.
void AnalysisTitleBar(Screen& screen, int leftRun, std::string_view title, int rightRun);
// Row 25 as the bare single rule of 79 ─.
void BottomSingleRule(Screen& screen);
// Row 25 as 79 ═.
void BottomDoubleRule(Screen& screen);
// " Quibbex = P <─┘   Exit = E <─┘ " over the single rule of row 25.
void HintLine(Screen& screen);

struct BarChoice {
  std::string_view hot;   // "P"
  std::string_view rest;  // "rint"
};
// Row 25: a run of leftRun ─, the choices (a blank before the first, two
// blanks after each but the last, one after it), then ─ to column 79.
void ActionBar(Screen& screen, int leftRun, std::span<const BarChoice> choices);
// The choices alone from column col of row 25, over whatever the row shows.
void BarChoices(Screen& screen, int col, std::span<const BarChoice> choices);
void BarChoices(Screen& screen, int col, std::initializer_list<BarChoice> choices);
void ActionBar(Screen& screen, int leftRun, std::initializer_list<BarChoice> choices);

// The red double frame of a message box, 35 columns from column 22, rows top
// to bottom, inner rows blanked.
void MessageBoxFrame(Screen& screen, int top, int bottom);

void ClickTone(Program& program);
void ErrorTone(Program& program);
void AlarmTone(Program& program);

// Reads keys until one equals a letter of `letters` in either case; any other
// key plays ErrorTone. Returns the accepted letter in upper case.
char KeyChoice(Program& program, std::string_view letters);

}  // namespace zx
