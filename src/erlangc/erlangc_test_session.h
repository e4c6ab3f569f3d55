#pragma once

// For the Erlang C tests: one run of the program over the test console, with
// the shell and Erlang C screens registered, from a given screen with a key
// script, until the script runs dry.

#include <string>
#include <string_view>
#include <vector>

#include "console/test_console.h"
#include "erlangc/erlangc_screens.h"
#include "screen_test.h"
#include "shell/screen_loop.h"
#include "shell/shell_screens.h"

namespace zx::testing {

class ErlangCSession {
 public:
  explicit ErlangCSession(std::string_view keys = {}) {
    RegisterShellScreens(program);
    RegisterErlangCScreens(program);
    program.popupCalculator = [this](Program&) { ++calculatorOpened; };
    console.Type(keys);
  }
  ErlangCSession(const ErlangCSession&) = delete;
  ErlangCSession& operator=(const ErlangCSession&) = delete;

  ErlangCSession& Run(ScreenId start) {
    testing::RunScript(program, console, start);
    return *this;
  }

  // A row without its trailing blanks.
  std::string Row(int row) const {
    std::string text = console.Row(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  std::string Text(int row, int col, int count) const { return console.Text(row, col, count); }
  int Fg(int row, int col) const { return console.Fg(row, col); }
  int Bg(int row, int col) const { return console.Bg(row, col); }
  int Tones(std::string_view name) const { return console.CountTones(name); }
  const std::vector<PrintJob>& Jobs() { return console.memory_printer().jobs(); }

  TestConsole console;
  Program program{console};
  int calculatorOpened = 0;
};

inline std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline const std::string kErlangCMenuRow =
    U8("════════════════════════════════ ERLANG C MENU ════════════════════════════════");

}  // namespace zx::testing
