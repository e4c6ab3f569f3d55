/*
 * Shows and prints the load a reverse search finds, in both units. ReverseAnswer has to show the
 * screen before it runs the search, or the WAIT marks would not be seen meanwhile. The report
 * functions format the load through the same two helpers, so paper and screen agree.
 */
#include "analysis/reverse_answer.h"

#include <string>

#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

std::string ErlangsText(double load) { return PictureNumberText("###.###", load); }
// One Erlang is 36 CCS, so 1.360 Erlangs give 48.960; the load is multiplied before it is rounded.
std::string CcsText(double load) { return PictureNumberText("#####.###", 36 * load); }

}  // namespace

double ReverseAnswer(Program& program, const std::function<double()>& search) {
  Screen& screen = program.GetScreen();
  constexpr Colours kWait{colour::kBlack + colour::kBlink, colour::kLightGrey};
  WriteAt(screen, 12, 7, kErlangsCarriedSentence, role::kText);
  WriteAt(screen, 12, 64, " WAIT ", kWait);
  WriteAt(screen, 14, 7, kCcsCarriedSentence, role::kText);
  WriteAt(screen, 14, 60, " WAIT ", kWait);
  program.console.Show();
  const double load = search();
  WriteAt(screen, 12, 64, ErlangsText(load), role::kHotKey);
  WriteAt(screen, 14, 60, CcsText(load), role::kHotKey);
  return load;
}

ReportBuilder ReverseReportHead(int titleCol, std::string_view title) {
  ReportBuilder report;
  report.At(titleCol, title).End();
  report.At(30, kReverseSubtitle).End();
  report.Empty(3);
  return report;
}

void AddReverseAnswer(ReportBuilder& report, double load) {
  report.Empty(4);
  report.Add(std::string(kErlangsCarriedSentence) + " " + ErlangsText(load)).End();
  report.Empty();
  // This last line stays open; ReportBuilder::Take ends it.
  report.Add(std::string(kCcsCarriedSentence) + " " + CcsText(load));
}

}  // namespace zx
