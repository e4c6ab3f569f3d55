/*
 * Takes three numbers from the user, searches for the load that fits them, and shows or prints the
 * result. All four values live in program.reverse: the questions fill the first three, the search
 * adds the load, and the printout only formats what is stored. Printing therefore has to follow a
 * finished calculation. Screens are left by returning the id of the next one.
 */
#include "erlangc/erlangc_reverse_screen.h"

#include "analysis/print_report.h"
#include "analysis/report_builder.h"
#include "analysis/reverse_answer.h"
#include "erlangc/erlangc_screens.h"
#include "erlangc/model/erlangc_model.h"
#include "erlangc/threshold_reply.h"
#include "shell/entry_field.h"
#include "shell/number_text.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

void Frame(Screen& screen) {
  ErlangCTitleBar(screen, 2);
  WriteAt(screen, 3, 30, kReverseSubtitle, role::kTitle);
  BottomSingleRule(screen);
}

std::string MultipleText(double t) { return PictureNumberText("#.###", t); }
// The picture has no digit before the point, so a target of .05 reads ".0500", while a multiple of
// .1 reads "0.100".
std::string TargetText(double target) { return PictureNumberText(".####", target); }

}  // namespace

ScreenId ErlangCReverseScreen(Program& program) {
  NewScreen(program);
  Screen& screen = program.GetScreen();
  Frame(screen);
  program.screenContext = kErlangCReverseContext;
  HintLine(screen);
  ReverseValues& r = program.reverse;
  r.tValue = EntryField(program,
                        {10, "What is the multiple of the call holding time = t? ",
                         [](const EntryReply& reply) { return AcceptReverseMultiple(reply.text); },
                         ScreenId::kErlangCMenu})
                 .value;
  r.target =
      EntryField(program, {12, "What is the Probability of Delay > t? ",
                           [](const EntryReply& reply) { return AcceptReverseTarget(reply.text); },
                           ScreenId::kErlangCMenu})
          .value;
  // Only a whole number of circuits has a load it can carry.
  r.circuits = EntryField(program, {14, "How many circuits are there? ", WholePositive,
                                    ScreenId::kErlangCMenu})
                   .value;

  // Clears the questions away; the context set above stays in force for the answer.
  NewScreen(program);
  Frame(screen);
  WriteSegments(screen, 6, 1, {{"t = ", role::kText}, {MultipleText(r.tValue), role::kValue}});
  WriteSegments(screen, 7, 1,
                {{"Delay > t = ", role::kText}, {TargetText(r.target), role::kValue}});
  WriteSegments(
      screen, 8, 1,
      {{"Number of Circuits = ", role::kText}, {PlainNumberText(r.circuits), role::kValue}});
  // The load is stored as well as shown, because the printout reads it from program.reverse.
  r.load =
      ReverseAnswer(program, [&] { return ErlangCReverseSearch(r.tValue, r.target, r.circuits); });
  ActionBar(screen, 24, {{"P", "rint"}, {"C", "alculate Another"}, {"E", "xit"}});
  // Lower-case keys arrive here as capitals; E is the default.
  switch (KeyChoice(program, "PCE")) {
    case 'P':
      return ScreenId::kErlangCPrintReverse;
    case 'C':
      return ScreenId::kErlangCReverse;
    default:
      return ScreenId::kErlangCMenu;
  }
}

std::vector<std::string> ErlangCReverseReport(const ReverseValues& r) {
  ReportBuilder report = ReverseReportHead(31, kErlangCTitle);
  report.Add("t = " + MultipleText(r.tValue)).End();
  report.Add("Delay > t = " + TargetText(r.target)).End();
  // PlainNumberText brings its own leading blank, so this prints "= 10"; the screen's label adds a
  // second one.
  report.Add("Number of Circuits =" + PlainNumberText(r.circuits)).End();
  AddReverseAnswer(report, r.load);
  return report.Take();
}

ScreenId PrintErlangCReverse(Program& program) {
  return PrintReport(program, kErlangCPrintReverseContext, kErlangCTitle,
                     ErlangCReverseReport(program.reverse),
                     {ScreenId::kErlangCReverse, ScreenId::kErlangCMenu});
}

}  // namespace zx
