/*
 * Builds each echoed quantity as a label and a formatted value, then lays the same items out
 * twice: in two colour roles at fixed screen positions, and as plain report lines. The entry kind
 * picks the layout, with six items after calls entry and just the two loads otherwise.
 */
#include "erlangc/delay_echo.h"

#include "analysis/report_builder.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr int kRightCol = 42;

// A label and its value as they are shown.
struct EchoItem {
  std::string label;
  std::string value;
  std::string Text() const { return label + value; }
};

EchoItem Calls(const AnalysisValues& v) { return {"# of Calls = ", PlainNumberText(v.calls)}; }
EchoItem Days(const AnalysisValues& v) {
  return {"Days in Period = ", PictureNumberText("####", v.days)};
}
EchoItem BusyPercent(const AnalysisValues& v) {
  // Unlike the picture formats, this text has no fixed width, so a value such as 33.33333333333334
  // can run past column 42.
  return {"% of Calls in Busy Hour = ", PlainNumberText(v.busyPercent)};
}
EchoItem Holding(const AnalysisValues& v) {
  // Seconds above 0 mean the time is shown in seconds; 0 selects the minutes.
  if (v.holdingSeconds > 0) {
    return {"Holding Time in Seconds = ", PictureNumberText("#####", v.holdingSeconds)};
  }
  return {"Holding Time in Minutes = ", PictureNumberText("###.##", v.holdingMinutes)};
}
EchoItem Load(const AnalysisValues& v) {
  return {"Traffic load in Erlangs = ", PictureNumberText("###.###", v.load)};
}
EchoItem Ccs(const AnalysisValues& v) {
  // One Erlang is 3600 call-seconds per hour, or 36 hundreds: 2 Erlangs show as 72.000.
  return {"Traffic load in CCS = ", PictureNumberText("#####.###", 36 * v.load)};
}

void Write(Screen& screen, int row, int col, const EchoItem& item) {
  WriteSegments(screen, row, col, {{item.label, role::kText}, {item.value, role::kValue}});
}

}  // namespace

void DelayEcho(Screen& screen, const AnalysisValues& v) {
  if (v.entryKind != EntryKind::kCalls) {
    Write(screen, 4, 1, Load(v));
    Write(screen, 5, 1, Ccs(v));
    return;
  }
  // In this order: where a long item reaches the next one, the later covers it.
  Write(screen, 3, 1, Calls(v));
  Write(screen, 4, kRightCol, Load(v));
  Write(screen, 4, 1, Days(v));
  Write(screen, 5, kRightCol, Ccs(v));
  // Written after the CCS item, so a long percentage stays whole and hides the start of the CCS
  // label.
  Write(screen, 5, 1, BusyPercent(v));
  // Last in its row, so here the right item wins over a long number of calls.
  Write(screen, 3, kRightCol, Holding(v));
}

std::vector<std::string> DelayEchoPrinted(const AnalysisValues& v) {
  ReportBuilder report;
  if (v.entryKind != EntryKind::kCalls) {
    report.Add(Load(v).Text()).End();
    report.Add(Ccs(v).Text()).End();
    return report.Take();
  }
  // On paper nothing is covered: a left item that reaches column 42 pushes the right one to a new
  // line.
  report.Add(Calls(v).Text()).At(kRightCol, Holding(v).Text()).End();
  report.Add(Days(v).Text()).At(kRightCol, Load(v).Text()).End();
  report.Add(BusyPercent(v).Text()).At(kRightCol, Ccs(v).Text()).End();
  return report.Take();
}

}  // namespace zx
