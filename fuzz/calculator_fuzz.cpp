// The calculator's state machine over any key stream (fuzz_keys.h). After
// every key the accumulator is finite, the display is its 17 characters, the
// entry line its 21 with the underscore inside it, and switching off leaves
// the state of a fresh opening.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_failure.h"
#include "fuzz_keys.h"
#include "misc/calculator.h"

namespace {

using zx::Calculator;
using zx::fuzz::Fail;

std::string Describe(const Calculator& calculator, std::size_t keysPressed) {
  return "after " + std::to_string(keysPressed) + " keys: display \"" + calculator.DisplayText() +
         "\" entry \"" + calculator.EntryLine().text + "\" accumulator " +
         std::to_string(calculator.Accumulator());
}

void CheckState(const Calculator& calculator, std::size_t keysPressed) {
  if (!std::isfinite(calculator.Accumulator())) {
    Fail("the accumulator is finite", Describe(calculator, keysPressed));
  }
  if (calculator.DisplayText().size() != Calculator::kDisplayPicture.size()) {
    Fail("the display is 17 characters", Describe(calculator, keysPressed));
  }
  const zx::CalculatorEntryLine line = calculator.EntryLine();
  if (line.text.size() != 21)
    Fail("the entry line is 21 characters", Describe(calculator, keysPressed));
  // The underscore stays left of the blank and the operator at the end.
  if (line.underscoreIndex < 1 || line.underscoreIndex > 19 ||
      line.text[static_cast<std::size_t>(line.underscoreIndex)] != '_') {
    Fail("the underscore stands inside the entry line", Describe(calculator, keysPressed));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Calculator calculator;
  const Calculator fresh;
  for (std::size_t i = 0; i < size; ++i) {
    const zx::CalculatorEffects effects = calculator.Press(zx::fuzz::KeyOfByte(data[i]));
    CheckState(calculator, i + 1);
    if (effects.off && (calculator.DisplayText() != fresh.DisplayText() ||
                        calculator.EntryLine().text != fresh.EntryLine().text ||
                        calculator.Accumulator() != 0 || !calculator.PendingOperator().empty())) {
      Fail("switching off resets the calculator", Describe(calculator, i + 1));
    }
  }
  return 0;
}
