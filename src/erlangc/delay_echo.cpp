/*
 * Lays out the entered traffic figures as labelled items with a row and column, and turns the same
 * items into printed lines. DelayEchoItems picks the set by entry kind, and DelayEchoPrinted sorts
 * it and feeds it to a ReportBuilder, so both forms share one source of labels and number formats.
 */
#include "erlangc/delay_echo.h"

#include <algorithm>

#include "analysis/report_builder.h"
#include "shell/number_text.h"

namespace zx {

namespace {

constexpr int kRightCol = 42;

DelayEchoItem Calls(const AnalysisValues& v) {
  return {3, 1, "# of Calls = ", PlainNumberText(v.calls)};
}
DelayEchoItem Days(const AnalysisValues& v) {
  return {4, 1, "Days in Period = ", PictureNumberText("####", v.days)};
}
DelayEchoItem BusyPercent(const AnalysisValues& v) {
  return {5, 1, "% of Calls in Busy Hour = ", PlainNumberText(v.busyPercent)};
}
// Seconds take precedence when above 0; otherwise minutes fill the same position.
DelayEchoItem Holding(const AnalysisValues& v) {
  if (v.holdingSeconds > 0) {
    return {3, kRightCol,
            "Holding Time in Seconds = ", PictureNumberText("#####", v.holdingSeconds)};
  }
  return {3, kRightCol,
          "Holding Time in Minutes = ", PictureNumberText("###.##", v.holdingMinutes)};
}
DelayEchoItem Load(const AnalysisValues& v, int row, int col) {
  return {row, col, "Traffic load in Erlangs = ", PictureNumberText("###.###", v.load)};
}
// One Erlang is 36 CCS, so 2.5 Erlangs show as 90.
DelayEchoItem Ccs(const AnalysisValues& v, int row, int col) {
  return {row, col, "Traffic load in CCS = ", PictureNumberText("#####.###", 36 * v.load)};
}

}  // namespace

std::vector<DelayEchoItem> DelayEchoItems(const AnalysisValues& v) {
  if (v.entryKind != EntryKind::kCalls) return {Load(v, 4, 1), Ccs(v, 5, 1)};
  // This order is not row order: Holding belongs to row 3 but comes last.
  return {Calls(v),  Load(v, 4, kRightCol), Days(v), Ccs(v, 5, kRightCol), BusyPercent(v),
          Holding(v)};
}

std::vector<std::string> DelayEchoPrinted(const AnalysisValues& v) {
  std::vector<DelayEchoItem> items = DelayEchoItems(v);
  // Lines are built top to bottom, so items sharing a row must be adjacent.
  std::stable_sort(items.begin(), items.end(), [](const DelayEchoItem& a, const DelayEchoItem& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  ReportBuilder report;
  int row = items.empty() ? 0 : items.front().row;
  for (const DelayEchoItem& item : items) {
    // A row change ends one line whatever the gap, so skipped rows leave no blank lines.
    if (item.row != row) {
      report.End();
      row = item.row;
    }
    report.At(item.col, item.Text());
  }
  report.End();
  return report.Take();
}

}  // namespace zx
