#pragma once

// A fixture for screen tests: a Program over the test console. Script keys
// with console.Type / Press, run the screen loop from a screen until the
// script is used up, then read rows and cells.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/cp437_text.h"
#include "console/test_console.h"
#include "shell/program.h"
#include "shell/screen_loop.h"

namespace zx::testing {

// Runs screens from start until the key script runs dry or the program ends,
// and returns true if it ended. A program that ends with keys of its script
// still unread fails the test: they were meant for screens that never ran.
inline bool RunScript(Program& program, const TestConsole& console, ScreenId start) {
  try {
    RunScreens(program, start);
  } catch (const ScriptExhausted&) {
    return false;
  }
  EXPECT_EQ(console.keys_left(), 0u) << "the program ended before its key script was used up";
  return true;
}

class ScreenTest : public ::testing::Test {
 protected:
  // RunScript over the fixture's program.
  bool Run(ScreenId start) { return RunScript(program, console, start); }

  // Keys typed and never run fail the test as well.
  void TearDown() override {
    EXPECT_EQ(console.keys_left(), 0u) << "keys were typed for a run that never came";
  }

  std::string Row(int row) const { return TrimRight(console.Row(row)); }
  std::string Text(int row, int col, int count) const { return console.Text(row, col, count); }
  int Fg(int row, int col) const { return console.Fg(row, col); }
  int Bg(int row, int col) const { return console.Bg(row, col); }
  int Tones(std::string_view name) const { return console.CountTones(name); }

  static std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  TestConsole console;
  Program program{console};
};

// A console that keeps the screen each time it is shown without a key read:
// what stands on the terminal while a search or a printout runs.
struct ShowRecorder : TestConsole {
  std::vector<Screen> shown;
  void Show() override { shown.push_back(screen()); }
};

// Tests write expected rows in UTF-8 with the box characters as they look:
// U8("══ MAIN MENU ══") is the code page 437 text of a row.
inline std::string U8(std::string_view utf8) { return cp437::FromUtf8(utf8); }

}  // namespace zx::testing
