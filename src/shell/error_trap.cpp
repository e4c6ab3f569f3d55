#include "shell/error_trap.h"

#include <array>
#include <string_view>

#include "shell/screen_kit.h"

namespace zx {

namespace {

using S = ScreenId;
constexpr TrapBox kPrint = TrapBox::kPrinter;
constexpr TrapBox kCalc = TrapBox::kCalculation;

// Indexed by screen context 1 to 20.
constexpr std::array<TrapRoute, 20> kRoutes = {{
    {kCalc, S::kErlangBFromCalls, S::kErlangBMenu},
    {kCalc, S::kErlangBFromCcs, S::kErlangBMenu},
    {kCalc, S::kErlangBFromErlangs, S::kErlangBMenu},
    {kPrint, S::kErlangBPrintForward, S::kErlangBMenu},
    {kPrint, S::kErlangBPrintTable, S::kErlangBMenu},
    {kCalc, S::kErlangBReverse, S::kErlangBMenu},
    {kPrint, S::kErlangBPrintReverse, S::kErlangBMenu},
    {kCalc, S::kPoissonFromCalls, S::kPoissonMenu},
    {kCalc, S::kPoissonFromCcs, S::kPoissonMenu},
    {kCalc, S::kPoissonFromErlangs, S::kPoissonMenu},
    {kPrint, S::kPoissonPrintForward, S::kPoissonMenu},
    {kPrint, S::kPoissonPrintTable, S::kPoissonMenu},
    {kCalc, S::kPoissonReverse, S::kPoissonMenu},
    {kPrint, S::kPoissonPrintReverse, S::kPoissonMenu},
    {kCalc, S::kErlangCFromCalls, S::kErlangCMenu},
    {kCalc, S::kErlangCFromCcs, S::kErlangCMenu},
    {kCalc, S::kErlangCFromErlangs, S::kErlangCMenu},
    {kPrint, S::kErlangCPrintTable, S::kErlangCMenu},
    {kCalc, S::kErlangCReverse, S::kErlangCMenu},
    {kPrint, S::kErlangCPrintReverse, S::kErlangCMenu},
}};

struct BoxText {
  int bottom;
  std::string_view heading;
  std::string_view line1;
  std::string_view line2;
  std::string_view line3;
  std::string_view hot1;  // with its leading blanks
  std::string_view rest1;
  std::string_view hot2;
  std::string_view rest2;
  std::string_view letters;
};

constexpr BoxText kPrinterBox{15,
                              "        PRINTER NOT READY",
                              "   Please check power, on-line",
                              "      status, and/or paper",
                              "",
                              "           P",
                              "rint",
                              "  E",
                              "xit",
                              "PE"};
constexpr BoxText kUnknownBox{15,
                              "  AN UNKNOWN ERROR HAS OCCURRED",
                              "    Please examine your input",
                              "      for a possible cause",
                              "",
                              "          R",
                              "estart",
                              "  E",
                              "xit",
                              "RE"};
constexpr BoxText kCalculationBox{16,
                                  "    CALCULATION NOT POSSIBLE",
                                  "  The calculation cannot be done",
                                  "  for these values. Please use a",
                                  "  smaller load or circuit count.",
                                  "         T",
                                  "ry Again",
                                  "  E",
                                  "xit",
                                  "TE"};

// The box for a route, its advice sharpened where the fault's cause says
// more than the box's general words.
BoxText BoxFor(TrapBox kind, FaultCause cause) {
  switch (kind) {
    case TrapBox::kPrinter: {
      BoxText box = kPrinterBox;
      if (cause == FaultCause::kPrinterIsTheTerminal) {
        box.line1 = "  The printer setting names the";
        box.line2 = "  terminal the program runs on";
      }
      return box;
    }
    case TrapBox::kCalculation: {
      BoxText box = kCalculationBox;
      if (cause == FaultCause::kGradeOfServiceBelowResolution) {
        box.line3 = "  larger grade of service.";
      }
      return box;
    }
    case TrapBox::kUnknown:
      break;
  }
  return kUnknownBox;
}

void DrawBox(Screen& screen, const BoxText& box) {
  MessageBoxFrame(screen, 7, box.bottom);
  WriteAt(screen, 9, 23, box.heading, role::kBoxHeading);
  WriteAt(screen, 11, 23, box.line1, role::kText);
  WriteAt(screen, 12, 23, box.line2, role::kText);
  if (!box.line3.empty()) WriteAt(screen, 13, 23, box.line3, role::kText);
  WriteSegments(screen, box.bottom - 1, 23,
                {{box.hot1, role::kHotKey},
                 {box.rest1, role::kText},
                 {box.hot2, role::kHotKey},
                 {box.rest2, role::kText}});
}

}  // namespace

TrapRoute TrapRouteFor(int screen_context) {
  if (screen_context < 1 || screen_context > 20) {
    return {TrapBox::kUnknown, ScreenId::kTitle, ScreenId::kQuit};
  }
  return kRoutes[static_cast<std::size_t>(screen_context - 1)];
}

ScreenId ErrorTrap(Program& program) {
  const TrapRoute route = TrapRouteFor(program.screenContext);
  const BoxText box = BoxFor(route.box, program.trappedCause);
  AlarmTone(program);
  program.screen().set_cursor_visible(false);
  DrawBox(program.screen(), box);
  const char key = KeyChoice(program, box.letters);
  return key == 'E' ? route.exit : route.retry;
}

}  // namespace zx
