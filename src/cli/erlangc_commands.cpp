// The Erlang C commands: delay (the delay table) and reverse erlang-c (the
// staged search for a delay target).

#include <array>

#include "cli/command_table.h"
#include "cli/load_options.h"
#include "erlangb/report_builder.h"
#include "erlangc/delay_echo.h"
#include "erlangc/delay_table_report.h"
#include "erlangc/delay_table_text.h"
#include "erlangc/model/erlangc_reverse_search.h"
#include "erlangc/model/erlangc_table_walk.h"
#include "shell/number_text.h"

namespace zx {

namespace {

// The position in this array is the position of the t value, so the k-th name heads the k-th
// probability. The size follows TValues::kMax, and a name must exist for each slot up to it.
constexpr std::array<std::string_view, TValues::kMax> kBeyondNames = {
    "delay-beyond-1", "delay-beyond-2", "delay-beyond-3", "delay-beyond-4",
    "delay-beyond-5", "delay-beyond-6", "delay-beyond-7"};

constexpr Param kThresholds{"t", &kThreshold, "up to 7 rising t values, in mean holding times",
                            true};
constexpr Param kMultiple{"t", &kReverseMultiple, "the multiple t of the mean holding time"};
constexpr Param kTarget{"target", &kProbability, "the target probability of a delay longer than t"};

// Copies the load parameters into a new vector and appends t, so the list behind LoadParams() is
// left as it was.
std::vector<const Param*> DelayParams() {
  std::vector<const Param*> params(LoadParams().begin(), LoadParams().end());
  params.push_back(&kThresholds);
  return params;
}

// Gives five fixed columns and then one per t value: with 2 values there are 7 columns, the last
// being delay-beyond-2. Keep names and order in step with the fields that Delay builds for a row.
std::vector<ResultColumn> DelayResults(std::size_t thresholds) {
  std::vector<ResultColumn> results = {{"load", kLoadPicture},
                                       {"circuits", ""},
                                       {"delay-probability", ""},
                                       {"all-calls-delay", ""},
                                       {"delayed-calls-delay", ""}};
  for (std::size_t k = 0; k < thresholds && k < kBeyondNames.size(); ++k) {
    results.push_back({kBeyondNames[k], ""});
  }
  return results;
}

// The count is also the next free slot: after three values, slots 0 to 2 are filled and count is
// 3. The order given is kept, which is what ties a value to its column.
TValues Thresholds(const Case& c) {
  TValues t;
  for (const double x : c.thresholds) t.t[static_cast<std::size_t>(t.count++)] = x;
  return t;
}

// The heading goes out before the first row. The same thresholds feed the heading, the walk and
// the fields, so delayBeyond[k] belongs to the k-th t value throughout. The walk decides where the
// table ends; this loop has no limit of its own.
void Delay(const Case& c, ResultWriter& out) {
  const AnalysisValues v = LoadValues(c);
  const TValues thresholds = Thresholds(c);
  ReportBuilder head;
  head.Lines(DelayEchoPrinted(v)).Empty();
  head.Lines(DelayTableHeadLines(thresholds));
  out.Heading(head.Take());
  ErlangCTableWalk table(v.load, thresholds);
  while (table.Next()) {
    const ErlangCRow& row = table.Row();
    Fields fields = {
        LoadField(v.load),
        {"circuits", row.circuits, PictureNumberText("###", row.circuits)},
        {"delay-probability", row.delayProbability,
         PictureNumberText("###.####", row.delayProbability)},
        {"all-calls-delay", row.allCallsDelay, PictureNumberText("###.####", row.allCallsDelay)},
        {"delayed-calls-delay", row.delayedCallsDelay,
         PictureNumberText("###.####", row.delayedCallsDelay)}};
    // Stops at the number of t values given, so a row has as many of these fields as DelayResults
    // has columns for that count.
    for (std::size_t k = 0; k < static_cast<std::size_t>(thresholds.count); ++k) {
      fields.push_back(
          {kBeyondNames[k], row.delayBeyond[k], PictureNumberText("###.###", row.delayBeyond[k])});
    }
    out.Row(fields, DelayRowText(row));
  }
}

// The count is unused because these columns don't depend on t values; the parameter is there to
// give the function the same signature as DelayResults.
std::vector<ResultColumn> ReverseResults(std::size_t /*thresholds*/) {
  return {{"load", kLoadPicture}, {"load-ccs", kLoadCcsPicture}};
}

void ReverseErlangC(const Case& c, ResultWriter& out) {
  ReverseRow(out, ErlangCReverseSearch(c.At(kMultiple), c.At(kTarget), c.At(param::kCircuits)));
}

}  // namespace

const std::vector<Command>& ErlangCCommands() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const std::vector<Command> kCommands = {
      {"delay", "", DelayParams(), true, true, DelayResults, Delay},
      {"reverse",
       "erlang-c",
       {&kMultiple, &kTarget, &param::kCircuits},
       false,
       false,
       ReverseResults,
       ReverseErlangC},
  };
  return kCommands;
}

}  // namespace zx
