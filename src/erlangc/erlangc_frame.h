#pragma once

// What every Erlang C screen shares: the title bar, the entry screen of each
// way of entry and the title of the printouts.

#include <string_view>

#include "shell/program.h"

namespace zx {

inline constexpr std::string_view kErlangCTitle = "Erlang C Analysis";

// Row `row` as 79 red ─ with " Erlang C Analysis " in bright white from column
// 30. The entry and reverse screens use row 2, the result screen row 1.
void ErlangCTitleBar(Screen& screen, int row);

// The entry screen that Calculate Another returns to after an entry of kind.
ScreenId ErlangCEntryScreenId(EntryKind kind);

}  // namespace zx
