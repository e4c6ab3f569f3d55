#pragma once

// The load entry shared by the three analyses: the questions of each way of
// entry, their checks and the load formula. Each analysis gives the rows its
// screens ask them on and the menu the reply E leads to.

#include "shell/program.h"

namespace zx {

struct LoadEntryRows {
  int calls;
  int days;
  int busyPercent;
  int holding;   // the Seconds/Minutes question, then the holding-time field
  int callsGos;  // the grade of service after calls entry; 0: none asked
  int load;      // the Erlangs or CCS field
  int loadGos;   // the grade of service after Erlangs or CCS entry; 0: none asked
};

// The rows of the Erlang B and Poisson entry screens.
inline constexpr LoadEntryRows kLostCallsEntryRows{6, 8, 10, 12, 14, 8, 10};

// Each fills the analysis values and ends with load (and gos, where asked)
// set. The reply E in any field throws LeaveTo{exit}.
void CallsEntry(Program& program, const LoadEntryRows& rows, ScreenId exit);
void ErlangsEntry(Program& program, const LoadEntryRows& rows, ScreenId exit);
void CcsEntry(Program& program, const LoadEntryRows& rows, ScreenId exit);

// The Limit/Specific question and the grade-of-service field on one row.
// After calls entry the field asks with a capital G in both modes.
void GosEntry(Program& program, int row, ScreenId exit, bool capitalInBothModes);

// Runs the entry of the given kind.
void LoadEntry(Program& program, EntryKind kind, const LoadEntryRows& rows, ScreenId exit);

}  // namespace zx
