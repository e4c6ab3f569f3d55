#include "misc/calculator.h"

#include <cmath>

#include "console/keys.h"
#include "shell/number_text.h"
#include "shell/reply_value.h"

namespace zx {
namespace {

// An entry holds at most this many characters; one more rings the bell.
constexpr std::size_t kLongestEntry = 16;
// Results beyond this magnitude show ERROR.
constexpr double kLargestShown = 99999999999.9999;
constexpr std::size_t kEntryLineWidth = 21;

bool IsDigit(int key) { return key >= '0' && key <= '9'; }
bool IsOperator(int key) {
  return key == '+' || key == '-' || key == '*' || key == '/' || key == 'C' || key == 'c';
}
bool IsOff(int key) { return key == 'O' || key == 'o'; }

double Sign(double value) {
  if (value > 0) return 1;
  if (value < 0) return -1;
  return 0;
}

// Four decimals, the last one rounded up from 0.499 of its unit on. Adding
// 0.0 turns a negative zero into 0 so the display never shows "-0.0000".
double RoundToFourDecimals(double value) {
  return std::trunc(value * 10000 + Sign(value) * 0.501) / 10000 + 0.0;
}

}  // namespace

CalculatorEffects Calculator::Press(int key) {
  if (!firstKeyTaken) {
    firstKeyTaken = true;
    return FirstKey(key);
  }
  return FurtherKey(key);
}

CalculatorEffects Calculator::FirstKey(int key) {
  if (key == '-') {
    negative = true;  // shown once a character follows
    return {};
  }
  if (key == 'C' || key == 'c') return OperatorStep('C');
  if (IsOff(key)) return SwitchOff();
  if (key == '.' || IsDigit(key)) return Append(static_cast<char>(key));
  return {};  // an operator, Enter or anything else starts nothing
}

CalculatorEffects Calculator::FurtherKey(int key) {
  if (IsOperator(key)) return OperatorStep(static_cast<char>(key));
  if (IsOff(key)) return SwitchOff();
  if (key == key::kEnter || key == '=') return OperatorStep('=');
  // Of the codes 42 to 57 only ",", "." and the digits are left here.
  if (key >= 42 && key <= 57) return Append(static_cast<char>(key));
  return {};
}

CalculatorEffects Calculator::Append(char character) {
  entryText += character;
  if (entryText.size() <= kLongestEntry) return {};
  StartEntry();  // the too long entry is dropped; the rest stays
  return {.bell = true};
}

CalculatorEffects Calculator::OperatorStep(char key) {
  if (failed) return FailedStep(key);

  double entryValue = ReplyValue(entryText);
  if (negative) entryValue = -entryValue;

  if (accumulator == 0) {
    // Nothing accumulated yet: the entry starts the calculation, whatever
    // the operators.
    accumulator = entryValue;
  } else {
    const std::string pending = pendingOperator;
    double result = accumulator;
    if (pending == "+") result = accumulator + entryValue;
    if (pending == "-") result = accumulator - entryValue;
    if (pending == "*") result = accumulator * entryValue;
    if (pending == "/") {
      if (entryValue == 0) {
        // Refused: the display and the pending operator stay as they were;
        // a "C" still clears the accumulator.
        if (key == 'C' || key == 'c') accumulator = 0;
        StartEntry();
        return {.errorTone = true};
      }
      result = accumulator / entryValue;
    }
    if (key == 'C' || key == 'c') {
      accumulator = 0;  // whatever the result was
    } else if (std::isfinite(result)) {
      accumulator = result;
    } else {
      // An overflow: the true result is lost, and no later step could
      // bring it back.
      failed = true;
      return FailedStep(key);
    }
  }

  CalculatorEffects effects;
  if (accumulator >= -kLargestShown && accumulator <= kLargestShown) {
    // Every intermediate result is kept rounded, so 1 / 3 * 3 gives 0.9999.
    accumulator = RoundToFourDecimals(accumulator);
    shownValue = accumulator;
    shownError = false;
  } else {
    shownError = true;
    effects.errorTone = true;
  }

  pendingOperator = std::string(1, key);
  if (key == '=') accumulator = 0;  // the result stays shown; the next number starts afresh
  StartEntry();
  return effects;
}

CalculatorEffects Calculator::FailedStep(char key) {
  pendingOperator = std::string(1, key);
  StartEntry();
  if (key == 'C' || key == 'c') {
    failed = false;
    accumulator = 0;
    shownValue = 0;
    shownError = false;
    return {};
  }
  shownError = true;
  return {.errorTone = true};
}

CalculatorEffects Calculator::SwitchOff() {
  *this = Calculator{};
  return {.off = true};
}

void Calculator::StartEntry() {
  entryText.clear();
  firstKeyTaken = false;
  negative = false;
}

CalculatorEntryLine Calculator::EntryLine() const {
  std::string echo = entryText;
  if (negative && !echo.empty()) echo.insert(0, "-");

  CalculatorEntryLine line{.text = ">" + echo + "_",
                           .underscoreIndex = static_cast<int>(echo.size()) + 1,
                           .underscoreBlinks = echo.empty()};
  line.text.resize(kEntryLineWidth - 1, ' ');
  line.text += pendingOperator.empty() ? " " : pendingOperator;
  return line;
}

std::string Calculator::DisplayText() const {
  if (shownError) return std::string(kErrorDisplay);
  return PictureNumberText(kDisplayPicture, shownValue);
}

}  // namespace zx
