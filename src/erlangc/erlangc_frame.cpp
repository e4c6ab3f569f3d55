/*
 * Draws the title bar that the Erlang C screens share and maps each way of entry back to the
 * screen that asks for it.
 */
#include "erlangc/erlangc_frame.h"

#include <string>

#include "console/cp437.h"
#include "shell/screen_kit.h"

namespace zx {

void ErlangCTitleBar(Screen& screen, int row) {
  WriteRule(screen, row, 1, cp437::kSingleHorizontal, 79);
  // Column 30 takes the leading space, so the title itself starts at 31.
  WriteAt(screen, row, 30, " " + std::string(kErlangCTitle) + " ", role::kTitle);
}

ScreenId ErlangCEntryScreenId(EntryKind kind) {
  switch (kind) {
    case EntryKind::kCalls:
      return ScreenId::kErlangCFromCalls;
    case EntryKind::kCcs:
      return ScreenId::kErlangCFromCcs;
    case EntryKind::kErlangs:
      break;
  }
  return ScreenId::kErlangCFromErlangs;
}

}  // namespace zx
