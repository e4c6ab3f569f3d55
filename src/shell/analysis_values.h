#pragma once

// The analysis values: one program-wide record that every load entry
// overwrites. Nothing is reset when an analysis ends and nothing is offered as
// a default.

namespace zx {

enum class EntryKind { kCalls, kErlangs, kCcs };
enum class GosMode { kLimit, kSpecific };

struct AnalysisValues {
  EntryKind entryKind = EntryKind::kErlangs;
  double calls = 0;
  double days = 0;
  double busyPercent = 0;
  double holdingMinutes = 0;
  double holdingSeconds = 0;  // as typed in seconds; 0 when typed in minutes
  double ccsLoad = 0;
  double load = 0;  // the offered load A in Erlangs
  double gos = 0;
  GosMode gosMode = GosMode::kSpecific;
};

// What a reverse calculation was asked and answered, kept so that its
// printout can be sent again from its start.
struct ReverseValues {
  double gos = 0;       // Erlang B and Poisson
  double tValue = 0;    // Erlang C: the multiple of the holding time
  double target = 0;    // Erlang C: the target probability of waiting longer than t
  double circuits = 0;  // a whole number
  double load = 0;      // the answer: the largest load carried
};

}  // namespace zx
