/*
 * Draws the framed calculator box and feeds it keys until Off, over an entry field's screen or on
 * a screen of its own. Both forms draw the whole window at their corner, then enter a loop that
 * passes each key to a Calculator, repaints the two rows that change and plays the sounds asked
 * for. The arithmetic and the text of those rows come from Calculator; the code here places and
 * colours them. Both forms set quietReask once the loop has ended.
 */
#include "misc/calculator_window.h"

#include <optional>
#include <string>

#include "console/cp437.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

// The legend rows under the display: key cap and what the key does.
struct LegendRow {
  std::string_view cap;
  std::string_view text;
};
// Five entries fill rows 4 to 8 of the window, between the tee rule at 3 and the bottom frame at
// 9. A sixth would be drawn over by the bottom frame unless kWindowHeight grows with it.
constexpr LegendRow kLegend[] = {{" + ", " Addition"},
                                 {" - ", " Subtraction"},
                                 {" * ", " Multiplication"},
                                 {" / ", " Division"},
                                 {" C ", " Clear"}};

constexpr int kInnerWidth = kWindowWidth - 2;
// The display shows its 17 characters from this column of the window.
constexpr int kDisplayOffset = 5;
// The pending operator is drawn in its own colour from here: a blank, then
// the operator.
constexpr int kPendingOffset = 20;

// A frame row: the left character, the inner run, the right character.
void FrameRow(Screen& screen, int row, int col, std::uint8_t left, std::uint8_t inner,
              std::uint8_t right) {
  screen.MoveTo(row, col);
  screen.SetColours(role::kRule.fg, role::kRule.bg);
  screen.WriteChar(left);
  screen.Repeat(inner, kInnerWidth);
  screen.WriteChar(right);
  screen.SetColours(role::kValue.fg, role::kValue.bg);
}

// A row between the side bars, its inside blank.
void InnerRow(Screen& screen, int row, int col) {
  FrameRow(screen, row, col, cp437::kDoubleVertical, ' ', cp437::kDoubleVertical);
  // FrameRow wrote these 21 blanks in the rule's colours and then switched to kValue, which this
  // second pass gives them.
  screen.BlankRow(row, col + 1, col + kInnerWidth);
}

void DrawDisplay(Screen& screen, WindowCorner corner, const std::string& text) {
  const int row = corner.row + 2;
  screen.SetColours(role::kCalculatorDisplay.fg, role::kCalculatorDisplay.bg);
  // The text starts at offset 5 and its 17 characters end at 21, so offsets 1 to 4 remain to be
  // filled in the display's colours.
  screen.BlankRow(row, corner.col + 1, corner.col + kDisplayOffset - 1);
  WriteAt(screen, row, corner.col + kDisplayOffset, text, role::kCalculatorDisplay);
}

void DrawEntryLine(Screen& screen, WindowCorner corner, const CalculatorEntryLine& line) {
  const int row = corner.row + 1;
  const std::string_view text = line.text;
  // The 21 characters of the line go to offsets 1 to 21: the first 19 here, the last two below.
  // The text needs at least 19 characters, since substr throws when its start lies past the end.
  WriteAt(screen, row, corner.col + 1, text.substr(0, kPendingOffset - 1), role::kValue);
  // Nothing is drawn in the operator's colour until there is an operator.
  const std::string_view pending = text.substr(kPendingOffset - 1);
  WriteAt(screen, row, corner.col + kPendingOffset, pending,
          pending == "  " ? role::kValue : role::kCalculatorLegend);
  const Colours underscore{colour::kLightGrey + (line.underscoreBlinks ? colour::kBlink : 0),
                           colour::kBlack};
  // Drawn last because it replaces a character already written. Index 0 is the '>' prompt, so an
  // empty entry has index 1 and its underscore lands at offset 2.
  WriteAt(screen, row, corner.col + 1 + line.underscoreIndex, "_", underscore);
}

// The next key, polled: the console's poll rests briefly when it finds none.
int NextKey(Console& console) {
  for (;;) {
    if (const std::optional<int> key = console.PollKey()) return *key;
  }
}

}  // namespace

void DrawCalculatorWindow(Screen& screen, WindowCorner corner) {
  const int row = corner.row;
  const int col = corner.col;
  FrameRow(screen, row, col, cp437::kDoubleTopLeft, cp437::kDoubleHorizontal,
           cp437::kDoubleTopRight);
  WriteAt(screen, row, col + 7, " Quibbex ", role::kCalculatorDisplay);
  for (int inner = row + 1; inner <= row + kWindowHeight - 2; ++inner) InnerRow(screen, inner, col);
  // Replaces the plain row the loop has just put at offset 3, so it has to come after the loop.
  FrameRow(screen, row + 3, col, cp437::kDoubleTeeLeft, cp437::kDoubleHorizontal,
           cp437::kDoubleTeeRight);
  int legendRow = row + 4;
  for (const LegendRow& legend : kLegend) {
    WriteSegments(screen, legendRow++, col + 3,
                  {{legend.cap, role::kCalculatorDisplay}, {legend.text, role::kCalculatorLegend}});
  }
  FrameRow(screen, row + kWindowHeight - 1, col, cp437::kDoubleBottomLeft, cp437::kDoubleHorizontal,
           cp437::kDoubleBottomRight);
  WriteSegments(screen, row + kWindowHeight - 1, col + 9,
                {{" O", role::kHotKey}, {"ff ", role::kText}});
  DrawCalculatorState(screen, corner, Calculator{});
}

void DrawCalculatorState(Screen& screen, WindowCorner corner, const Calculator& calculator) {
  DrawEntryLine(screen, corner, calculator.EntryLine());
  DrawDisplay(screen, corner, calculator.DisplayText());
}

void RunCalculator(Program& program, WindowCorner corner) {
  Screen& screen = program.GetScreen();
  Calculator calculator;
  DrawCalculatorState(screen, corner, calculator);
  for (;;) {
    const CalculatorEffects effects = calculator.Press(NextKey(program.console));
    // Off returns before any redraw or sound, leaving the last state on the screen for the caller
    // to deal with.
    if (effects.off) return;
    DrawCalculatorState(screen, corner, calculator);
    if (effects.errorTone) ErrorTone(program);
    if (effects.bell) program.console.Bell();
  }
}

void PopupCalculator(Program& program) {
  Screen& screen = program.GetScreen();
  ClickTone(program);
  DrawCalculatorWindow(screen, kPopupCorner);
  BottomSingleRule(screen);  // the hint line's replies mean nothing here
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  RunCalculator(program, kPopupCorner);

  program.quietReask = true;
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  // With the corner at 15, 54 this blanks rows 15 to 24 and columns 54 to 76; row 25 belongs to
  // the hint line.
  for (int row = kPopupCorner.row; row < kPopupCorner.row + kWindowHeight; ++row) {
    screen.BlankRow(row, kPopupCorner.col, kPopupCorner.col + kWindowWidth - 1);
  }
  ClickTone(program);
  HintLine(screen);
}

ScreenId FullScreenCalculator(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  AnalysisTitleBar(screen, 31, "Quibbex Calculator", 28);
  BottomSingleRule(screen);
  DrawCalculatorWindow(screen, kFullScreenCorner);
  screen.SetColours(role::kValue.fg, role::kValue.bg);
  RunCalculator(program, kFullScreenCorner);
  program.quietReask = true;
  return ScreenId::kMiscellaneousMenu;
}

}  // namespace zx
