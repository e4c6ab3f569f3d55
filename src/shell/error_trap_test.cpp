#include "shell/error_trap.h"

#include <gtest/gtest.h>

#include <utility>

#include "fault/run_time_fault.h"
#include "screen_test.h"
#include "shell/screen_kit.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::TrimRight;
using testing::U8;

// The screen the fault interrupts: a recognisable row, then the fault of the
// context stored in the program.
int faultContext = 0;
// Chooses the type of the exception only; the box still follows faultContext.
bool printerFault = false;
FaultCause faultCause = FaultCause::kGeneral;
// Ends by throwing on both paths, so it returns no ScreenId. Row 10 lies within the rows of the
// box, so its x's show what the box covers and what it leaves alone.
ScreenId FaultingScreen(Program& program) {
  NewScreen(program);
  WriteAt(program.GetScreen(), 10, 1, std::string(80, 'x'), role::kValue);
  // Has to be stored before the throw, since the trap finds its route through this value.
  program.screenContext = faultContext;
  if (printerFault) throw PrinterFault("offline", faultCause);
  throw ArithmeticFault("overflow", faultCause);
}

// Every other screen only records that the trap resumed there.
ScreenId resumedAt = ScreenId::kCount;
// The id is a template argument because a screen function is handed only the Program and could not
// tell under which id it was registered.
template <int id>
ScreenId Resumed(Program&) {
  resumedAt = static_cast<ScreenId>(id);
  return ScreenId::kExit;
}
// Adds one instance of Resumed for each id in the sequence, by a fold over the comma operator.
template <int... ids>
void RegisterResumed(Program& program, std::integer_sequence<int, ids...>) {
  (program.screens.Add(static_cast<ScreenId>(ids), Resumed<ids>), ...);
}

class ErrorTrapTest : public testing::ScreenTest {
 protected:
  // The faulting screen is added after the shell's own screens so that it takes the place of the
  // real miscellaneous menu. This prepares the fixture's program only; a test that opens its own
  // ScreenSession must add the screen again.
  void SetUp() override {
    RegisterShellScreens(program);
    program.screens.Add(ScreenId::kMiscellaneousMenu, FaultingScreen);
    printerFault = false;
    faultCause = FaultCause::kGeneral;
  }
};

TEST(TrapRoute, EveryContextHasItsBoxAndTargets) {
  struct Case {
    // Written as bare numbers, not enumerator names, so that the test also pins the numeric value
    // of each context. The last three rows try the values just outside the range, 0 and 21, and a
    // negative one.
    int context;
    TrapBox box;
    ScreenId retry, exit;
  } cases[] = {
      {1, TrapBox::kCalculation, ScreenId::kErlangBFromCalls, ScreenId::kErlangBMenu},
      {2, TrapBox::kCalculation, ScreenId::kErlangBFromCcs, ScreenId::kErlangBMenu},
      {3, TrapBox::kCalculation, ScreenId::kErlangBFromErlangs, ScreenId::kErlangBMenu},
      {4, TrapBox::kPrinter, ScreenId::kErlangBPrintForward, ScreenId::kErlangBMenu},
      {5, TrapBox::kPrinter, ScreenId::kErlangBPrintTable, ScreenId::kErlangBMenu},
      {6, TrapBox::kCalculation, ScreenId::kErlangBReverse, ScreenId::kErlangBMenu},
      {7, TrapBox::kPrinter, ScreenId::kErlangBPrintReverse, ScreenId::kErlangBMenu},
      {8, TrapBox::kCalculation, ScreenId::kPoissonFromCalls, ScreenId::kPoissonMenu},
      {9, TrapBox::kCalculation, ScreenId::kPoissonFromCcs, ScreenId::kPoissonMenu},
      {10, TrapBox::kCalculation, ScreenId::kPoissonFromErlangs, ScreenId::kPoissonMenu},
      {11, TrapBox::kPrinter, ScreenId::kPoissonPrintForward, ScreenId::kPoissonMenu},
      {12, TrapBox::kPrinter, ScreenId::kPoissonPrintTable, ScreenId::kPoissonMenu},
      {13, TrapBox::kCalculation, ScreenId::kPoissonReverse, ScreenId::kPoissonMenu},
      {14, TrapBox::kPrinter, ScreenId::kPoissonPrintReverse, ScreenId::kPoissonMenu},
      {15, TrapBox::kCalculation, ScreenId::kErlangCFromCalls, ScreenId::kErlangCMenu},
      {16, TrapBox::kCalculation, ScreenId::kErlangCFromCcs, ScreenId::kErlangCMenu},
      {17, TrapBox::kCalculation, ScreenId::kErlangCFromErlangs, ScreenId::kErlangCMenu},
      {18, TrapBox::kPrinter, ScreenId::kErlangCPrintTable, ScreenId::kErlangCMenu},
      {19, TrapBox::kCalculation, ScreenId::kErlangCReverse, ScreenId::kErlangCMenu},
      {20, TrapBox::kPrinter, ScreenId::kErlangCPrintReverse, ScreenId::kErlangCMenu},
      {0, TrapBox::kUnknown, ScreenId::kTitle, ScreenId::kQuit},
      {21, TrapBox::kUnknown, ScreenId::kTitle, ScreenId::kQuit},
      {-1, TrapBox::kUnknown, ScreenId::kTitle, ScreenId::kQuit},
  };
  for (const Case& c : cases) {
    const TrapRoute route = TrapRouteFor(c.context);
    EXPECT_EQ(route.box, c.box) << c.context;
    EXPECT_EQ(route.retry, c.retry) << c.context;
    EXPECT_EQ(route.exit, c.exit) << c.context;
  }
}

// No key is typed, so the box is still standing when the rows are read.
TEST_F(ErrorTrapTest, PrinterBoxOverTheScreen) {
  faultContext = 4;
  printerFault = true;
  EXPECT_FALSE(Run(ScreenId::kMiscellaneousMenu));
  EXPECT_EQ(Tones("AlarmTone"), 1);
  const std::string pad(21, 'x');
  EXPECT_EQ(Row(7), U8("                     ╔═════════════════════════════════╗"));
  EXPECT_EQ(Row(8), U8("                     ║                                 ║"));
  EXPECT_EQ(Row(9), U8("                     ║        PRINTER NOT READY        ║"));
  // The box spans columns 22 to 56, so 21 x's survive on its left and 80 - 56 = 24 on its right,
  // and the interior is blanked.
  EXPECT_EQ(Row(10), U8(pad + "║                                 ║" + std::string(24, 'x')));
  EXPECT_EQ(Row(11), U8("                     ║   Please check power, on-line   ║"));
  EXPECT_EQ(Row(12), U8("                     ║      status, and/or paper       ║"));
  EXPECT_EQ(Row(14), U8("                     ║           Print  Exit           ║"));
  EXPECT_EQ(Row(15), U8("                     ╚═════════════════════════════════╝"));
  // The bottom border is on row 15, and nothing may be drawn below it.
  EXPECT_EQ(Row(16), "");
  EXPECT_EQ(Fg(7, 22), 4);
  EXPECT_EQ(Fg(9, 31), 30);
  EXPECT_EQ(Fg(11, 26), 2);
  EXPECT_EQ(Fg(14, 34), 15);  // P
  EXPECT_EQ(Fg(14, 35), 2);   // rint
  EXPECT_EQ(Fg(14, 41), 15);  // E
  EXPECT_EQ(Fg(14, 42), 2);   // xit
  EXPECT_EQ(console.GetScreen().Fg(), 7);
}

TEST_F(ErrorTrapTest, UnknownAndCalculationBoxes) {
  faultContext = 0;
  EXPECT_FALSE(Run(ScreenId::kMiscellaneousMenu));
  EXPECT_EQ(Row(9), U8("                     ║  AN UNKNOWN ERROR HAS OCCURRED  ║"));
  EXPECT_EQ(Row(11), U8("                     ║    Please examine your input    ║"));
  EXPECT_EQ(Row(12), U8("                     ║      for a possible cause       ║"));
  EXPECT_EQ(Row(14), U8("                     ║          Restart  Exit          ║"));
  EXPECT_EQ(Fg(14, 33), 15);  // R
  EXPECT_EQ(Fg(14, 34), 2);   // estart

  // A second session gives the calculation box a fresh screen and console, with nothing left over
  // from the unknown box.
  testing::ScreenSession session;
  session.program.screens.Add(ScreenId::kMiscellaneousMenu, FaultingScreen);
  // SetUp left printerFault false, so this is an ArithmeticFault in a calculation context.
  faultContext = 6;
  session.Run(ScreenId::kMiscellaneousMenu);
  const TestConsole& c = session.console;
  EXPECT_EQ(TrimRight(c.Row(7)), U8("                     ╔═════════════════════════════════╗"));
  EXPECT_EQ(c.Fg(9, 27), 30);
  EXPECT_EQ(TrimRight(c.Row(15)), U8("                     ║         Try Again  Exit         ║"));
  EXPECT_EQ(TrimRight(c.Row(16)), U8("                     ╚═════════════════════════════════╝"));
  EXPECT_EQ(c.Fg(15, 32), 15);
  EXPECT_EQ(c.Fg(15, 33), 2);
  // The right border must be whole on each row between the corners; a line of text longer than 33
  // characters would overwrite it.
  for (int row = 8; row <= 15; ++row) EXPECT_EQ(c.Text(row, 56, 1), U8("║")) << row;
}

// The box and its keys follow the context; only its advice names the
// fault's cause, where the box has words for it.
TEST_F(ErrorTrapTest, AdviceNamesTheCauseOfTheFault) {
  struct Case {
    // Context and fault type are set apart on purpose: context 4 with an ArithmeticFault must
    // still show the printer box, and context 3 with a PrinterFault the calculation box.
    int context;
    bool printer;
    FaultCause cause;
    std::string row11, row12, row13;
  } cases[] = {
      {13, false, FaultCause::kGradeOfServiceBelowResolution, "  The calculation cannot be done",
       "  for these values. Please use a", "  larger grade of service."},
      {13, false, FaultCause::kGeneral, "  The calculation cannot be done",
       "  for these values. Please use a", "  smaller load or circuit count."},
      {11, true, FaultCause::kPrinterIsTheTerminal, "  The printer setting names the",
       "  terminal the program runs on", ""},
      {11, true, FaultCause::kGeneral, "   Please check power, on-line",
       "      status, and/or paper", ""},
      // A cause the box has no words for leaves its general advice.
      {4, false, FaultCause::kGradeOfServiceBelowResolution, "   Please check power, on-line",
       "      status, and/or paper", ""},
      {3, true, FaultCause::kPrinterIsTheTerminal, "  The calculation cannot be done",
       "  for these values. Please use a", "  smaller load or circuit count."},
      {0, false, FaultCause::kGradeOfServiceBelowResolution, "    Please examine your input",
       "      for a possible cause", ""},
  };
  for (const Case& c : cases) {
    // The leading colons reach GoogleTest's namespace; inside zx, plain testing means zx::testing.
    SCOPED_TRACE(::testing::Message() << "context " << c.context);
    testing::ScreenSession session;
    session.program.screens.Add(ScreenId::kMiscellaneousMenu, FaultingScreen);
    faultContext = c.context;
    printerFault = c.printer;
    faultCause = c.cause;
    session.Run(ScreenId::kMiscellaneousMenu);
    const TestConsole& tc = session.console;
    // Reads the 33 columns between the borders, 23 to 55. Trailing blanks are trimmed, so an
    // unused row 13 compares equal to an empty string.
    const auto inner = [&tc](int row) { return TrimRight(tc.Text(row, 23, 33)); };
    EXPECT_EQ(inner(11), c.row11);
    EXPECT_EQ(inner(12), c.row12);
    EXPECT_EQ(inner(13), c.row13);
    EXPECT_EQ(tc.Text(12, 56, 1), U8("║"));
  }
}

TEST_F(ErrorTrapTest, KeysResumeWhereTheContextSays) {
  struct Case {
    int context;
    bool printer;
    // Case does not matter for an accepted key. In "xp" the x is refused with one ErrorTone and p
    // then prints again; in "PE" for context 13 the P is refused because that box offers T and E.
    std::string keys;  // refused keys first, then the accepted one
    ScreenId expected;
    int errorTones;
  } cases[] = {
      {4, true, "xp", ScreenId::kErlangBPrintForward, 1},
      {4, true, "E", ScreenId::kErlangBMenu, 0},
      {18, true, "e", ScreenId::kErlangCMenu, 0},
      {6, false, "t", ScreenId::kErlangBReverse, 0},
      {13, false, "PE", ScreenId::kPoissonMenu, 1},
      {0, false, "r", ScreenId::kTitle, 0},
      {0, false, "TE", ScreenId::kQuit, 1},
  };
  for (const Case& c : cases) {
    testing::ScreenSession session;
    // Covers the ids from 0 to kCount - 1, so whichever screen the trap names, a wrong one
    // included, is recorded and no real screen runs.
    RegisterResumed(session.program,
                    std::make_integer_sequence<int, static_cast<int>(ScreenId::kCount)>{});
    session.program.screens.Add(ScreenId::kMiscellaneousMenu, FaultingScreen);
    faultContext = c.context;
    printerFault = c.printer;
    resumedAt = ScreenId::kCount;
    session.Type(c.keys).Run(ScreenId::kMiscellaneousMenu);
    const TestConsole& tc = session.console;
    EXPECT_EQ(resumedAt, c.expected) << c.context << " " << c.keys;
    EXPECT_EQ(tc.CountTones("ErrorTone"), c.errorTones) << c.context << " " << c.keys;
    // The alarm sounds once for the fault; a refused key adds an ErrorTone but must not sound the
    // alarm again.
    EXPECT_EQ(tc.CountTones("AlarmTone"), 1);
  }
}

}  // namespace
}  // namespace zx
