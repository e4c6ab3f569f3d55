#pragma once

// The three Erlang C entry screens (from calls, CCS or Erlangs): the load
// questions on rows 5 to 8, no grade of service, then the t-value entry and
// the delay table.

#include "analysis/load_entry.h"
#include "shell/program.h"

namespace zx {

// The rows of the Erlang C load questions; no grade of service is asked.
inline constexpr LoadEntryRows kErlangCEntryRows{5, 6, 7, 8, 0, 7, 0};

// The screen context each entry screen stores.
ScreenContext ErlangCEntryContext(EntryKind kind);

// Draws the entry screen of kind afresh, asks the load and the thresholds and
// goes on to the delay table. The reply E in any field leads to the Erlang C
// menu.
ScreenId ErlangCEntryScreen(Program& program, EntryKind kind);

}  // namespace zx
