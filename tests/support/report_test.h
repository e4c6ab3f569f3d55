#pragma once

// Analysis values as an entry screen leaves them, for the report tests of the
// lost-calls analyses.

#include "screen_test.h"
#include "shell/analysis_values.h"

namespace zx::testing {

// A load entered in Erlangs with its grade of service.
inline AnalysisValues ErlangsEntryValues(double load, double gos) {
  AnalysisValues v;
  v.entryKind = EntryKind::kErlangs;
  v.load = load;
  v.gos = gos;
  return v;
}

// 1000 calls in 5 days, 10 per cent in the busy hour, 3 minutes: 1 Erlang,
// at a grade of service of 0.01.
inline AnalysisValues CallsEntryValues() {
  AnalysisValues v;
  v.entryKind = EntryKind::kCalls;
  v.calls = 1000;
  v.days = 5;
  v.busyPercent = 10;
  v.holdingMinutes = 3;
  v.load = 1;
  v.gos = 0.01;
  return v;
}

}  // namespace zx::testing
