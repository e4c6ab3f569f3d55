/*
 * Turns a fault that has ended a screen into a message box with two keys and the id of the screen
 * to go on with. The screen context stored in the program picks a route, which holds the kind of
 * box and both target screens; the fault's cause can then reword the advice in that box, but never
 * changes its keys or targets. Route and text are settled before the tone sounds and the box is
 * drawn over whatever the screen shows.
 */
#include "shell/error_trap.h"

#include <array>
#include <string_view>

#include "shell/screen_kit.h"

namespace zx {

namespace {

using S = ScreenId;
constexpr TrapBox kPrint = TrapBox::kPrinter;
constexpr TrapBox kCalc = TrapBox::kCalculation;

// The route of every screen context; any other number is the unknown error.
struct ContextRoute {
  ScreenContext context;
  TrapRoute route;
};
// The size has to match the number of rows. A spare element would be zero-initialised to context 0
// with the printer box, so context 0 would no longer reach the unknown error.
constexpr std::array<ContextRoute, 20> kRoutes = {{
    {kErlangBFromCallsContext, {kCalc, S::kErlangBFromCalls, S::kErlangBMenu}},
    {kErlangBFromCcsContext, {kCalc, S::kErlangBFromCcs, S::kErlangBMenu}},
    {kErlangBFromErlangsContext, {kCalc, S::kErlangBFromErlangs, S::kErlangBMenu}},
    {kErlangBPrintForwardContext, {kPrint, S::kErlangBPrintForward, S::kErlangBMenu}},
    {kErlangBPrintTableContext, {kPrint, S::kErlangBPrintTable, S::kErlangBMenu}},
    {kErlangBReverseContext, {kCalc, S::kErlangBReverse, S::kErlangBMenu}},
    {kErlangBPrintReverseContext, {kPrint, S::kErlangBPrintReverse, S::kErlangBMenu}},
    {kPoissonFromCallsContext, {kCalc, S::kPoissonFromCalls, S::kPoissonMenu}},
    {kPoissonFromCcsContext, {kCalc, S::kPoissonFromCcs, S::kPoissonMenu}},
    {kPoissonFromErlangsContext, {kCalc, S::kPoissonFromErlangs, S::kPoissonMenu}},
    {kPoissonPrintForwardContext, {kPrint, S::kPoissonPrintForward, S::kPoissonMenu}},
    {kPoissonPrintTableContext, {kPrint, S::kPoissonPrintTable, S::kPoissonMenu}},
    {kPoissonReverseContext, {kCalc, S::kPoissonReverse, S::kPoissonMenu}},
    {kPoissonPrintReverseContext, {kPrint, S::kPoissonPrintReverse, S::kPoissonMenu}},
    {kErlangCFromCallsContext, {kCalc, S::kErlangCFromCalls, S::kErlangCMenu}},
    {kErlangCFromCcsContext, {kCalc, S::kErlangCFromCcs, S::kErlangCMenu}},
    {kErlangCFromErlangsContext, {kCalc, S::kErlangCFromErlangs, S::kErlangCMenu}},
    {kErlangCPrintTableContext, {kPrint, S::kErlangCPrintTable, S::kErlangCMenu}},
    {kErlangCReverseContext, {kCalc, S::kErlangCReverse, S::kErlangCMenu}},
    {kErlangCPrintReverseContext, {kPrint, S::kErlangCPrintReverse, S::kErlangCMenu}},
}};

// The views point at string literals, so a box can be copied and its lines replaced without any
// ownership to care for. Text starts in column 23 and the right border stands in column 56, which
// leaves 33 characters a line.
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
  // The capitals at the ends of hot1 and hot2, which KeyChoice is given as its choices. E has to
  // stay the exit letter in each box, because ErrorTrap tests for it by name.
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
// One row taller than the other boxes: line3 fills row 13, so the keys move to row 15 and row 14
// stays blank above them.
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
      // Works on a copy, since the constant keeps the general advice for other causes.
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
        // Replaces the last line only, so it must still complete the sentence begun by "Please use
        // a" on line2.
        box.line3 = "  larger grade of service.";
      }
      return box;
    }
    // Shares the return after the switch, which also catches a value outside the enumeration.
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
  // Row 13 is left as the frame drew it when the box has just two lines of advice.
  if (!box.line3.empty()) WriteAt(screen, 13, 23, box.line3, role::kText);
  // The segments follow one another from column 23, so the blanks in hot1 and hot2 do the
  // centring. In the printer box 11 blanks put P in column 34, "rint" fills 35 to 38 and two more
  // blanks put E in column 41.
  WriteSegments(screen, box.bottom - 1, 23,
                {{box.hot1, role::kHotKey},
                 {box.rest1, role::kText},
                 {box.hot2, role::kHotKey},
                 {box.rest2, role::kText}});
}

}  // namespace

// Looks the context up by value, so the order of the rows in kRoutes does not matter. A context
// without a row, such as 0 or 21, restarts at the title or quits.
TrapRoute TrapRouteFor(int screenContext) {
  for (const ContextRoute& r : kRoutes) {
    if (r.context == screenContext) return r.route;
  }
  return {TrapBox::kUnknown, ScreenId::kTitle, ScreenId::kQuit};
}

ScreenId ErrorTrap(Program& program) {
  const TrapRoute route = TrapRouteFor(program.screenContext);
  const BoxText box = BoxFor(route.box, program.trappedCause);
  AlarmTone(program);
  program.GetScreen().SetCursorVisible(false);
  DrawBox(program.GetScreen(), box);
  const char key = KeyChoice(program, box.letters);
  // Only E is tested; the other letter, which is P, R or T depending on the box, means retry.
  return key == 'E' ? route.exit : route.retry;
}

}  // namespace zx
