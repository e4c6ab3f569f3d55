#pragma once

// The Erlang C (lost calls delayed) analysis: its menu, the three entry
// screens with the t-value entry, the delay table, the reverse calculation
// and the two printouts; here the frame they share and their registration.

#include <string_view>

#include "shell/program.h"

namespace zx {

// The title of every Erlang C screen and printout.
inline constexpr std::string_view kErlangCTitle = "Erlang C Analysis";

// Row `row` as 79 red ─ with " Erlang C Analysis " in bright white from column
// 30. The entry and reverse screens use row 2, the result screen row 1.
void ErlangCTitleBar(Screen& screen, int row);

// The entry screen that Calculate Another returns to after an entry of kind.
ScreenId ErlangCEntryScreenId(EntryKind kind);

// Registers the Erlang C menu, entry screens, reverse calculation and printouts.
void RegisterErlangCScreens(Program& program);

}  // namespace zx
