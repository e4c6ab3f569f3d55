/*
 * Builds the echo of the entered load once, as rows of label and value, for two users: the screens
 * colour the items themselves, while LoadEchoPrinted joins them into plain lines. The entry kind
 * decides between the four calls rows and the three load rows.
 */
#include "analysis/load_echo.h"

#include "analysis/report_builder.h"
#include "shell/number_text.h"

namespace zx {

namespace {

std::string GosValue(const AnalysisValues& v) { return "p" + PictureNumberText(".#######", v.gos); }
std::string LoadValue(const AnalysisValues& v) { return PictureNumberText("###.###", v.load); }
std::string CcsValue(const AnalysisValues& v) {
  // One Erlang is 36 CCS (3600 call seconds an hour, in hundreds), so a load of 10 shows as 360.
  return PictureNumberText("#####.###", 36 * v.load);
}

LoadEchoItem HoldingItem(const AnalysisValues& v) {
  // A positive seconds value selects the seconds wording; zero falls through to minutes.
  if (v.holdingSeconds > 0) {
    return {"Holding Time in Seconds = ", PictureNumberText("#####", v.holdingSeconds)};
  }
  return {"Holding Time in Minutes = ", PictureNumberText("###.##", v.holdingMinutes)};
}

}  // namespace

std::vector<LoadEchoRow> LoadEchoItems(const AnalysisValues& v) {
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

int LoadEchoRows(const AnalysisValues& values) {
  // Must agree with the rows LoadEchoItems builds, since the forward result screen places its
  // headings by this count.
  return values.entryKind == EntryKind::kCalls ? 4 : 3;
}

std::vector<std::string> LoadEchoPrinted(const AnalysisValues& values) {
  ReportBuilder report;
  for (const LoadEchoRow& row : LoadEchoItems(values)) {
    report.Add(row.left.label + row.left.value);
    if (!row.right.label.empty()) report.At(kLoadEchoRightCol, row.right.label + row.right.value);
    report.End();
  }
  return report.Take();
}

}  // namespace zx
