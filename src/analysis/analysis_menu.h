#pragma once

// The menu of an analysis (Erlang B, Poisson, Erlang C): entry from calls,
// Erlangs or CCS, the reverse calculation and the way back to the main menu.

#include <string_view>

#include "shell/program.h"

namespace zx {

struct AnalysisMenuLayout {
  int leftRun;             // ═ before the title
  std::string_view title;  // "ERLANG B MENU"
  int rightRun;            // ═ after the title
  std::string_view model;  // "LOST CALLS CLEARED ANALYSIS"
  int modelCol;
  ScreenId fromCalls;
  ScreenId fromErlangs;
  ScreenId fromCcs;
  ScreenId reverse;
};

// Draws the menu and returns the screen its key chooses.
ScreenId AnalysisMenu(Program& program, const AnalysisMenuLayout& layout);

}  // namespace zx
