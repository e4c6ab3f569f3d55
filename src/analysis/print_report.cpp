/*
 * Takes a finished report to the printer between two message boxes, then turns the key pressed
 * into the next screen. PrintReport shows the printing notice before it calls the printer and
 * draws the finished notice only once Print has returned, so an exception from Print leaves the
 * first notice up and skips the wait for a key.
 */
#include "analysis/print_report.h"

#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr Colours kNotice{colour::kYellow, colour::kBlack};

void PrintingNotice(Screen& screen) {
  MessageBoxFrame(screen, 7, 15);
  WriteAt(screen, 11, 23, "     PRINTING IS IN PROGRESS", kNotice);
}

void FinishedNotice(Screen& screen) {
  MessageBoxFrame(screen, 7, 15);
  WriteAt(screen, 10, 23, "     OUTPUT HAS BEEN SPOOLED", kNotice);
  WriteAt(screen, 11, 23, "           OR PRINTED", kNotice);
  WriteSegments(screen, 14, 23,
                {{"     C", role::kHotKey},
                 {"alculate Another", role::kText},
                 {"  E", role::kHotKey},
                 {"xit", role::kText}});
}

}  // namespace

std::vector<std::string> FramedReport(const std::vector<std::string>& report) {
  std::vector<std::string> lines;
  lines.reserve(report.size() + 2);
  lines.emplace_back();
  lines.insert(lines.end(), report.begin(), report.end());
  // The form feed goes as a line of its own, so a report of 10 lines is sent as 12.
  lines.emplace_back("\f");
  return lines;
}

ScreenId PrintReport(Program& program, ScreenContext screenContext, std::string_view title,
                     const std::vector<std::string>& report, PrintTargets targets) {
  program.screenContext = screenContext;
  ClickTone(program);
  PrintingNotice(program.GetScreen());
  program.console.Show();
  program.console.GetPrinter().Print(PrintJob{std::string(title), FramedReport(report)});
  ClickTone(program);
  FinishedNotice(program.GetScreen());
  return KeyChoice(program, "CE") == 'C' ? targets.again : targets.menu;
}

}  // namespace zx
