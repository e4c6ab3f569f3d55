/*
 * Shows the entered load again, on the screen and in printed reports. Both forms take their labels
 * and values from one list of rows built from the analysis values, so they can't differ in
 * content, only in colour and output. The kind of entry decides which rows exist.
 */
#include "analysis/load_echo.h"

#include "analysis/report_builder.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

struct EchoItem {
  std::string label;
  std::string value;
};

// The items of the echo block, row by row: left column, then right column
// (empty where there is none).
struct EchoRow {
  EchoItem left;
  EchoItem right;
};

std::string GosValue(const AnalysisValues& v) { return "p" + PictureNumberText(".#######", v.gos); }
std::string LoadValue(const AnalysisValues& v) { return PictureNumberText("###.###", v.load); }
// Worked out from the load in Erlangs, because calls and Erlangs entry don't set ccsLoad. A load
// of 10 Erlangs shows as 360 CCS.
std::string CcsValue(const AnalysisValues& v) {
  return PictureNumberText("#####.###", 36 * v.load);
}

EchoItem HoldingItem(const AnalysisValues& v) {
  // A positive holdingSeconds marks an entry made in seconds. CallsEntry sets it to zero first, so
  // after an entry in minutes the second form is used.
  if (v.holdingSeconds > 0) {
    return {"Holding Time in Seconds = ", PictureNumberText("#####", v.holdingSeconds)};
  }
  return {"Holding Time in Minutes = ", PictureNumberText("###.##", v.holdingMinutes)};
}

std::vector<EchoRow> EchoRows(const AnalysisValues& v) {
  if (v.entryKind == EntryKind::kCalls) {
    return {
        {{"# of Calls = ", PlainNumberText(v.calls)}, {"GOS limit = ", GosValue(v)}},
        {{"Days in Period = ", PictureNumberText("####", v.days)},
         {"Traffic load in Erlangs = ", LoadValue(v)}},
        {{"% of Calls in Busy Hour = ", PlainNumberText(v.busyPercent)},
         {"Traffic load in CCS = ", CcsValue(v)}},
        {HoldingItem(v), {}},
    };
  }
  return {
      {{"GOS limit = ", GosValue(v)}, {}},
      {{"Traffic load in Erlangs = ", LoadValue(v)}, {}},
      {{"Traffic load in CCS = ", CcsValue(v)}, {}},
  };
}

}  // namespace

// Must agree with the number of rows EchoRows builds, since callers place the headings below the
// block by this count.
int LoadEchoRows(const AnalysisValues& values) {
  return values.entryKind == EntryKind::kCalls ? 4 : 3;
}

void LoadEcho(Screen& screen, const AnalysisValues& values, int top, LoadEchoStyle style) {
  const std::vector<EchoRow> rows = EchoRows(values);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = top + static_cast<int>(i);
    const EchoItem& left = rows[i].left;
    // Only without calls entry is row 0's left item the grade of service. The label is written
    // here without its closing blank, which moves into the value segment.
    if (style.blankBeforePAsValue && values.entryKind != EntryKind::kCalls && i == 0) {
      // "GOS limit =" in the label colour, " p" and the value in the value colour.
      WriteSegments(screen, row, 1,
                    {{"GOS limit =", role::kText}, {" " + left.value, role::kValue}});
    } else {
      WriteSegments(screen, row, 1, {{left.label, role::kText}, {left.value, role::kValue}});
    }
    const EchoItem& right = rows[i].right;
    if (!right.label.empty()) {
      WriteSegments(screen, row, 42, {{right.label, role::kText}, {right.value, role::kValue}});
    }
  }
}

std::vector<std::string> LoadEchoPrinted(const AnalysisValues& values) {
  ReportBuilder report;
  for (const EchoRow& row : EchoRows(values)) {
    report.Add(row.left.label + row.left.value);
    // Column 42 matches the right column on the screen; rows without a right item end after the
    // left one.
    if (!row.right.label.empty()) report.At(42, row.right.label + row.right.value);
    report.End();
  }
  return report.Take();
}

}  // namespace zx
