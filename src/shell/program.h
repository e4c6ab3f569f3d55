#pragma once

// Program: everything the program keeps program-wide — the analysis values,
// the screen context the error trap reads, QuietReask, the Erlang C delay
// thresholds — and the console it runs on and the table of its screens.
// Nothing else is global.

#include <array>
#include <functional>

#include "console/console.h"
#include "shell/analysis_values.h"
#include "shell/screen_context.h"
#include "shell/screen_id.h"
#include "traffic/t_values.h"

namespace zx {

struct Program;
using ScreenFn = ScreenId (*)(Program&);

// Which entry point runs for each screen id. Each subsystem registers its own.
class ScreenTable {
 public:
  void Add(ScreenId id, ScreenFn fn) { fns[static_cast<int>(id)] = fn; }
  bool Has(ScreenId id) const { return fns[static_cast<int>(id)] != nullptr; }
  ScreenFn Get(ScreenId id) const { return fns[static_cast<int>(id)]; }

 private:
  std::array<ScreenFn, static_cast<int>(ScreenId::kCount)> fns{};
};

struct Program {
  explicit Program(Console& c) : console(c) {}

  Console& console;
  Screen& GetScreen() { return console.GetScreen(); }

  AnalysisValues values;
  ReverseValues reverse;
  TValues tValues;
  int screenContext = kNoScreenContext;  // a ScreenContext, or any number for the unknown error
  // The cause of the fault the error trap is handling, for its advice.
  FaultCause trappedCause = FaultCause::kGeneral;
  bool quietReask = false;  // set when the calculator closes

  // Opens the pop-up calculator over the current screen and returns when it
  // is closed. Empty until the calculator is registered: the reply P then
  // behaves as if the calculator had been opened and closed at once.
  std::function<void(Program&)> popupCalculator;

  ScreenTable screens;
};

// Thrown by an entry field on the reply E: the loop that runs screens goes on
// at target, the menu of the analysis. Not a fault.
struct LeaveTo {
  ScreenId target;
};

}  // namespace zx
