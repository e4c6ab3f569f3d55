/*
 * Draws the shared parts of a screen (placed texts, rules, title bars, the bottom row, message box
 * frames) and handles tones and single-key menu replies. Most texts go through WriteSegments,
 * which pulls a text that is too long back to the left; rules and bars write exactly where they
 * are told. Helpers build on one another through the screen's cursor: a rule leaves it after its
 * last cell, and the title or choices carry on from there. Each helper that changes the colours
 * ends by putting back the kValue pair, so callers can write values without setting colours first.
 */
#include "shell/screen_kit.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "console/cp437.h"

namespace zx {

namespace {

void Reset(Screen& screen) { screen.SetColours(role::kValue.fg, role::kValue.bg); }

// The column a text of this width starts at when it is placed at col: col
// itself, or further left so that it ends in the last column (never left of
// the first).
int FittedColumn(int col, std::size_t width) {
  // Signed arithmetic, because a text wider than the screen makes this zero or negative, where an
  // unsigned subtraction would wrap to a huge column. With 80 columns, a 10-character text placed
  // at 75 has lastStart 71 and so fills columns 71 to 80.
  const auto lastStart =
      static_cast<std::ptrdiff_t>(Screen::kCols + 1) - static_cast<std::ptrdiff_t>(width);
  if (col <= lastStart) return col;
  return static_cast<int>(std::max<std::ptrdiff_t>(1, lastStart));
}

}  // namespace

void WriteAt(Screen& screen, int row, int col, std::string_view text, Colours colours) {
  WriteSegments(screen, row, col, {{text, colours}});
}

void WriteSegments(Screen& screen, int row, int col, std::initializer_list<Segment> segments) {
  // The fit uses the total width, so the segments shift left together and stay adjacent.
  std::size_t width = 0;
  for (const Segment& s : segments) width += s.text.size();
  screen.MoveTo(row, FittedColumn(col, width));
  for (const Segment& s : segments) {
    screen.SetColours(s.colours.fg, s.colours.bg);
    screen.Write(s.text);
  }
  Reset(screen);
}

// Each text is fitted on its own, so one moved left can cover the end of the text before it.
void WritePlaced(Screen& screen, int row, std::span<const PlacedText> texts, Colours colours) {
  for (const PlacedText& placed : texts) WriteAt(screen, row, placed.col, placed.text, colours);
}

void WriteHot(Screen& screen, int row, int col, std::string_view before, std::string_view hot,
              std::string_view after) {
  WriteSegments(screen, row, col,
                {{before, role::kText}, {hot, role::kHotKey}, {after, role::kText}});
}

void WriteRule(Screen& screen, int row, int col, unsigned char ch, int count) {
  screen.MoveTo(row, col);
  screen.SetColours(role::kRule.fg, role::kRule.bg);
  screen.Repeat(ch, count);
  Reset(screen);
}

void NewScreen(Program& program) {
  Reset(program.GetScreen());
  program.GetScreen().Clear();
  ClickTone(program);
}

// The caller must choose leftRun and rightRun so that both runs, the title and its two blanks fit
// the row, as nothing here is shortened or moved.
void MenuTitleBar(Screen& screen, int leftRun, std::string_view title, int rightRun) {
  WriteRule(screen, 2, 1, cp437::kDoubleHorizontal, leftRun);
  screen.SetColours(role::kMenuTitle.fg, role::kMenuTitle.bg);
  screen.WriteChar(' ');
  screen.Write(title);
  screen.WriteChar(' ');
  screen.SetColours(role::kRule.fg, role::kRule.bg);
  screen.Repeat(cp437::kDoubleHorizontal, rightRun);
  Reset(screen);
}

void AnalysisTitleBar(Screen& screen, int leftRun, std::string_view title, int rightRun) {
  WriteRule(screen, 2, 1, cp437::kSingleHorizontal, leftRun);
  screen.SetColours(role::kTitle.fg, role::kTitle.bg);
  screen.WriteChar(' ');
  screen.Write(title);
  screen.WriteChar(' ');
  screen.SetColours(role::kRule.fg, role::kRule.bg);
  screen.Repeat(cp437::kSingleHorizontal, rightRun);
  Reset(screen);
}

void BottomSingleRule(Screen& screen) { WriteRule(screen, 25, 1, cp437::kSingleHorizontal, 79); }

void BottomDoubleRule(Screen& screen) { WriteRule(screen, 25, 1, cp437::kDoubleHorizontal, 79); }

void HintLine(Screen& screen) {
  static constexpr char kEnterKey[] = {'<', static_cast<char>(cp437::kSingleHorizontal),
                                       static_cast<char>(cp437::kSingleBottomRight), ' ', '\0'};
  // The view's length is found from the closing '\0', so the array must keep it.
  const std::string_view enter(kEnterKey);
  WriteAt(screen, 25, 21, " Quibbex = ", role::kText);
  // Column 32 is 21 plus the 11 characters of the label before it; 53 below is likewise 45 plus 8.
  // Changing a label means moving its key.
  WriteSegments(screen, 25, 32, {{"P ", role::kHotKey}, {enter, role::kHotKey}});
  WriteAt(screen, 25, 45, " Exit = ", role::kText);
  WriteSegments(screen, 25, 53, {{"E ", role::kHotKey}, {enter, role::kHotKey}});
}

void BarChoices(Screen& screen, int col, std::span<const BarChoice> choices) {
  screen.MoveTo(25, col);
  std::size_t index = 0;
  for (const BarChoice& choice : choices) {
    screen.SetColours(role::kHotKey.fg, role::kHotKey.bg);
    if (index == 0) screen.WriteChar(' ');
    screen.Write(choice.hot);
    screen.SetColours(role::kText.fg, role::kText.bg);
    screen.Write(choice.rest);
    // Two blanks separate choices and one follows the last, so the cursor ends just past the bar,
    // where ActionBar resumes its rule.
    screen.Write(++index == choices.size() ? " " : "  ");
  }
  Reset(screen);
}

void BarChoices(Screen& screen, int col, std::initializer_list<BarChoice> choices) {
  BarChoices(screen, col, std::span<const BarChoice>(choices.begin(), choices.size()));
}

void ActionBar(Screen& screen, int leftRun, std::span<const BarChoice> choices) {
  WriteRule(screen, 25, 1, cp437::kSingleHorizontal, leftRun);
  BarChoices(screen, leftRun + 1, choices);
  // Fills up to column 79: with the cursor at 60 the count is 20, covering 60 to 79.
  WriteRule(screen, 25, screen.CursorCol(), cp437::kSingleHorizontal, 80 - screen.CursorCol());
}

void ActionBar(Screen& screen, int leftRun, std::initializer_list<BarChoice> choices) {
  ActionBar(screen, leftRun, std::span<const BarChoice>(choices.begin(), choices.size()));
}

void MessageBoxFrame(Screen& screen, int top, int bottom) {
  screen.SetColours(role::kRule.fg, role::kRule.bg);
  screen.MoveTo(top, 22);
  screen.WriteChar(cp437::kDoubleTopLeft);
  screen.Repeat(cp437::kDoubleHorizontal, 33);
  screen.WriteChar(cp437::kDoubleTopRight);
  for (int row = top + 1; row < bottom; ++row) {
    screen.MoveTo(row, 22);
    screen.SetColours(role::kRule.fg, role::kRule.bg);
    screen.WriteChar(cp437::kDoubleVertical);
    // The inside is blanked in the kValue colours, wiping what was under the box; the border
    // occupies columns 22 and 56.
    Reset(screen);
    screen.Repeat(' ', 33);
    screen.SetColours(role::kRule.fg, role::kRule.bg);
    screen.WriteChar(cp437::kDoubleVertical);
  }
  screen.MoveTo(bottom, 22);
  screen.WriteChar(cp437::kDoubleBottomLeft);
  screen.Repeat(cp437::kDoubleHorizontal, 33);
  screen.WriteChar(cp437::kDoubleBottomRight);
  Reset(screen);
}

void ClickTone(Program& program) { program.console.Play(kClickTone); }
void ErrorTone(Program& program) { program.console.Play(kErrorTone); }
void AlarmTone(Program& program) { program.console.Play(kAlarmTone); }

// The letters must be given in upper case, since the key is raised before the search: 'y' matches
// "YN" and returns 'Y'. Any other key sounds the error tone and the wait goes on, so an empty list
// would never return.
char KeyChoice(Program& program, std::string_view letters) {
  for (;;) {
    const int key = program.console.ReadKey();
    // Keeps codes outside ASCII away from toupper and isalpha, which are undefined for most
    // negative or large values.
    if (key >= 0 && key < 128) {
      const char upper = static_cast<char>(std::toupper(key));
      if (std::isalpha(key) != 0 && letters.find(upper) != std::string_view::npos) return upper;
    }
    ErrorTone(program);
  }
}

}  // namespace zx
