#pragma once

// The Quibbex calculator as pure state: a one-line entry, a 16-digit display
// and a single accumulator. Keys go in one at a time through Press(); what
// the window must draw is read back from the state afterwards, and what it
// must play (ErrorTone, the console bell, the closing) comes back from Press()
// as data. The pop-up and the full-screen forms share this one machine; it
// draws nothing and touches no console.
//
// Columns below are given relative to the window's left frame column C; the
// entry line is row R+1 and the display row R+2 of the window.

#include <string>
#include <string_view>

namespace zx {

// What one key asks the window to do besides redrawing from the state.
struct CalculatorEffects {
  bool errorTone = false;  // a refused division or an ERROR result
  bool bell = false;       // the 17th character of an entry: it was discarded
  bool off = false;        // switched off; the state is already reset

  bool operator==(const CalculatorEffects&) const = default;
};

// The entry line as it stands, columns C+1 to C+21.
struct CalculatorEntryLine {
  // 21 characters: ">" at C+1, the echo of the entry from C+2 (with its "-"
  // once a character follows it), the underscore, blanks, and the pending
  // operator (or a blank) at C+21. The last two cells are drawn in yellow,
  // the rest in light grey.
  std::string text;
  int underscoreIndex;    // the underscore stands at column C+1+underscoreIndex
  bool underscoreBlinks;  // a fresh entry: blinking light grey (23) at C+2
};

class Calculator {
 public:
  // The display's picture; the text goes at column C+5 of the display row.
  static constexpr std::string_view kDisplayPicture = "############.####";
  static constexpr std::string_view kErrorDisplay = "            ERROR";

  // Takes one key of the keyboard (console/keys.h: a character code, Enter
  // 13, codes from 256 for keys without a character). Keys the calculator
  // does not use change nothing and return no effect.
  CalculatorEffects Press(int key);

  CalculatorEntryLine EntryLine() const;
  // The operator that completed the previous entry, as typed: "+", "-", "*",
  // "/", "C", "c", "=" or empty.
  const std::string& PendingOperator() const { return pendingOperator; }
  // The 17 characters of the display: the last shown result in
  // kDisplayPicture, or kErrorDisplay; "           0.0000" when opened.
  // A result beyond the display shows ERROR and the calculation goes on; a
  // result beyond the double range (an overflow) is an error state: ERROR
  // with ErrorTone for every operator and "=" until "C" clears it.
  std::string DisplayText() const;
  // The running result; 0 also means nothing has been accumulated yet.
  double Accumulator() const { return accumulator; }

 private:
  CalculatorEffects FirstKey(int key);
  CalculatorEffects FurtherKey(int key);
  CalculatorEffects Append(char character);
  CalculatorEffects OperatorStep(char key);
  // An operator step after a result that was not finite.
  CalculatorEffects FailedStep(char key);
  CalculatorEffects SwitchOff();
  void StartEntry();

  double accumulator = 0;
  std::string entryText;  // the characters typed for this entry, without its sign
  bool firstKeyTaken = false;
  bool negative = false;  // the entry's first key was "-"
  std::string pendingOperator;
  double shownValue = 0;  // what the display shows, unless shownError
  bool shownError = false;
  // A result was not finite (an overflow): every step answers ERROR until "C".
  bool failed = false;
};

}  // namespace zx
