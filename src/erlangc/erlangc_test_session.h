#pragma once

// For the Erlang C tests: a session with the shell and Erlang C screens, its
// key script given at the start, and a count of the pop-up calculator's
// openings in place of the calculator.

#include <string>
#include <string_view>

#include "erlangc/erlangc_screens.h"
#include "screen_test.h"
#include "shell/shell_screens.h"

namespace zx::testing {

class ErlangCSession : public ScreenSession {
 public:
  explicit ErlangCSession(std::string_view keys = {})
      : ScreenSession({RegisterShellScreens, RegisterErlangCScreens}) {
    program.popupCalculator = [this](Program&) { ++calculatorOpened; };
    Type(keys);
  }

  int calculatorOpened = 0;
};

inline const std::string kErlangCMenuRow =
    U8("════════════════════════════════ ERLANG C MENU ════════════════════════════════");

}  // namespace zx::testing
