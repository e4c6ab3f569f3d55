/*
 * Runs TerminalProblem over a table of terminal flags and TERM values and compares the exact
 * reason text; the flags are passed in, so no real terminal is needed, but the terminfo entries
 * for xterm, linux and dumb must be installed.
 */
#include "console/terminal/terminfo.h"

#include <gtest/gtest.h>

namespace zx::terminal {
namespace {

TEST(TerminalCheckTest, RefusesWhatCannotRunFullScreen) {
  // The last TERM literal is split after \x9B because a hex escape takes in every hex digit that
  // follows: joined, it would read \x9B2.
  struct Case {
    bool inputTty, outputTty;
    const char* term;
    const char* reason;  // empty: usable
  } cases[] = {
      {true, true, "xterm", ""},
      {true, true, "linux", ""},
      {false, true, "xterm", "standard input is not a terminal"},
      {true, false, "xterm", "standard output is not a terminal"},
      {true, true, nullptr, "TERM is not set, so the terminal type is unknown"},
      {true, true, "", "TERM is not set, so the terminal type is unknown"},
      {true, true, "dumb", "the terminal type \"dumb\" cannot move the cursor"},
      {true, true, "no-such-terminal-zx", "the terminal type \"no-such-terminal-zx\" is unknown"},
      // A hostile TERM cannot retitle or recolour the terminal it is shown on.
      {true, true, "x\x1B]2;PWNED\x07\x1B[41mRED",
       "the terminal type \"x\\x1B]2;PWNED\\x07\\x1B[41mRED\" is unknown"},
      {true, true,
       "\xC2\x9B"
       "2J\xFF",
       "the terminal type \"\\xC2\\x9B2J\\xFF\" is unknown"},
  };
  // A mismatch does not stop the loop, so the remaining rows are still checked.
  for (const Case& c : cases)
    EXPECT_EQ(TerminalProblem(c.inputTty, c.outputTty, c.term), c.reason)
        << (c.term != nullptr ? c.term : "(unset)");
}

}  // namespace
}  // namespace zx::terminal
