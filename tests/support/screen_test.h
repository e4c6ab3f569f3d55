#pragma once

// What the screen tests of every folder share: a session (a Program over a
// test console of its own, its key script and the run that must use the
// script up), the fixture built on it, a console that records what is shown
// while no key is read, and the texts expected rows are written with.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/test_console.h"
#include "shell/program.h"
#include "shell/screen_loop.h"

namespace zx::testing {

// n blanks, for expected rows: Spaces(30) + "Erlang B Analysis".
inline std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A row without its trailing blanks.
inline std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Tests write expected rows in UTF-8 with the box characters as they look:
// U8("══ MAIN MENU ══") is the code page 437 text of a row.
inline std::string U8(std::string_view utf8) { return cp437::FromUtf8(utf8); }

// Runs screens from start until the key script runs dry or the program ends,
// and returns true if it ended. A program that ends with keys of its script
// still unread fails the test: they were meant for screens that never ran.
inline bool RunScript(Program& program, const TestConsole& console, ScreenId start) {
  try {
    RunScreens(program, start);
  } catch (const ScriptExhausted&) {
    return false;
  }
  EXPECT_EQ(console.KeysLeft(), 0u) << "the program ended before its key script was used up";
  return true;
}

// A console that keeps the screen each time it is shown without a key read:
// what stands on the terminal while a search or a printout runs.
struct ShowRecorder : TestConsole {
  std::vector<Screen> shown;
  void Show() override { shown.push_back(GetScreen()); }
};

// Replies to the calls questions of an entry screen (calls, days, busy-hour
// percentage, holding time in seconds) as they are typed.
struct CallsReplies {
  std::string calls, days, busy, seconds;
};

// The widest replies the calls questions take, each filling its row to
// column 80 after its question, in mixes whose load every walk can answer:
// the widest calls, the widest holding time, and both beside narrow values.
inline std::vector<CallsReplies> WidestCallsReplies() {
  // After "What are the total number of calls per period? ", "How many days
  // are there per period? " and "What is the average call holding time in
  // Seconds? ".
  const std::string calls(80 - 48, '9');
  const std::string days(80 - 36, '9');
  const std::string seconds(80 - 51, '9');
  return {{calls, days, "100", "9999999999999"},
          {"1", days, ".000000000000001", seconds},
          {calls, days, "100", "1"}};
}

// One run of the program over a console of its own: the screens registered,
// a key script typed, the screens run from a given one until the script is
// used up, then rows and cells read. Keys typed for a run that never comes
// fail the test when the session ends.
template <typename ConsoleType>
class BasicScreenSession {
 public:
  using Registration = void (*)(Program&);

  explicit BasicScreenSession(std::initializer_list<Registration> registrations = {}) {
    for (const Registration registration : registrations) registration(program);
  }
  // The screens and the pop-up calculator that another program registered.
  explicit BasicScreenSession(const Program& like) {
    program.screens = like.screens;
    program.popupCalculator = like.popupCalculator;
  }
  BasicScreenSession(const BasicScreenSession&) = delete;
  BasicScreenSession& operator=(const BasicScreenSession&) = delete;
  virtual ~BasicScreenSession() {
    EXPECT_EQ(console.KeysLeft(), 0u) << "keys were typed for a run that never came";
  }

  BasicScreenSession& Type(std::string_view keys) {
    console.Type(keys);
    return *this;
  }
  BasicScreenSession& Press(int key) {
    console.Press(key);
    return *this;
  }
  // RunScript over this session's program.
  bool Run(ScreenId start) { return RunScript(program, console, start); }

  std::string Row(int row) const { return TrimRight(console.Row(row)); }
  std::string Text(int row, int col, int count) const { return console.Text(row, col, count); }
  int Fg(int row, int col) const { return console.Fg(row, col); }
  int Bg(int row, int col) const { return console.Bg(row, col); }
  int Tones(std::string_view name) const { return console.CountTones(name); }
  const std::vector<PrintJob>& Jobs() { return console.GetMemoryPrinter().Jobs(); }

  ConsoleType console;
  Program program{console};
};

using ScreenSession = BasicScreenSession<TestConsole>;

// A fixture over one session, whose SetUp registers the screens under test;
// RunFresh runs further sessions over the same screens.
class ScreenTest : public ::testing::Test, public ScreenSession {
 protected:
  using ScreenSession::Run;  // not the Run of ::testing::Test

  // A session of its own with the fixture's screens and calculator, its script
  // typed and run from start; its printer fails the first printerFailures jobs.
  std::unique_ptr<ScreenSession> RunFresh(ScreenId start, std::string_view keys,
                                          int printerFailures = 0) const {
    auto fresh = std::make_unique<ScreenSession>(program);
    fresh->console.GetMemoryPrinter().FailNext(printerFailures);
    fresh->Type(keys);
    fresh->Run(start);
    return fresh;
  }
};

}  // namespace zx::testing
