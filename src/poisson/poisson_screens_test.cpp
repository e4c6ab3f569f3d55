/*
 * Drives the Poisson screens from typed keys and checks what reaches the console, the program
 * state and the printer. A key string starts at one screen and may run through several, so a case
 * covers the entry, the calculation and the result together. Expected rows are written out in full
 * or built from the report functions, and colours are read at single columns. Most tests walk a
 * table of cases and give each a run of its own through RunFresh. The printing tests add a fixture
 * that lists the printouts once for both the good and the failing printer.
 */
#include "poisson/poisson_screens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/print_report.h"
#include "poisson/model/poisson_model.h"
#include "poisson/poisson_table_screen.h"
#include "screen_test.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::Spaces;
using testing::TrimRight;
using testing::U8;

constexpr std::string_view kMenuRow =
    "════════════════════════════════ POISSON MENU ════════════════════════════════";
// The title with its blanks fills columns 31 to 48, between runs of 30 and 31. The colour checks
// at columns 30, 31 and 49 rest on these widths.
constexpr std::string_view kTitleRow =
    "────────────────────────────── Poisson Analysis ───────────────────────────────";
constexpr std::string_view kActionBar =
    "──────────────────────── Print  Calculate Another  Exit ───────────────────────";

// Shell screens are registered as well because the tests enter from the main menu and go back to
// it.
class PoissonScreensTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    RegisterShellScreens(program);
    RegisterPoissonScreens(program);
  }
};

TEST_F(PoissonScreensTest, MainMenuPOpensThePoissonMenu) {
  console.Type("p");
  Run(ScreenId::kMainMenu);
  EXPECT_EQ(Row(2), U8(kMenuRow));
  EXPECT_EQ(Row(5), Spaces(27) + "LOST CALLS HELD ANALYSIS");  // the menu: analysis_menu_test.cpp
}

// The x typed first is no menu key: it must sound one ErrorTone and leave the menu waiting for the
// real key. The mix of 'S' with lower-case keys shows that case does not matter.
TEST_F(PoissonScreensTest, MenuKeysAndTheFramesTheyOpen) {
  struct Case {
    char key;
    int context;
    std::string row3;  // the subtitle at its column
  } cases[] = {
      {'c', 8, Spaces(29) + "Calculated From Calls"},
      {'S', 9, Spaces(29) + "Calculated From CCS"},
      {'e', 10, Spaces(28) + "Calculated From Erlangs"},
      {'r', 13, Spaces(29) + "Reverse Calculation"},
  };
  for (const Case& c : cases) {
    auto r = RunFresh(ScreenId::kPoissonMenu, std::string("x") + c.key);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(r->console.CountTones("ErrorTone"), 1);
    EXPECT_EQ(TrimRight(r->console.Row(2)), U8(kTitleRow));
    EXPECT_EQ(TrimRight(r->console.Row(3)), c.row3);
    EXPECT_EQ(r->program.screenContext, c.context);
    EXPECT_EQ(r->console.Text(25, 21, 11), " Quibbex = ");
    // Column 30 ends the left run, 31 is the blank that already takes the title's colour, and 49
    // (31 + 18) begins the right run.
    EXPECT_EQ(r->console.Fg(2, 30), 4);
    EXPECT_EQ(r->console.Fg(2, 31), 15);
    EXPECT_EQ(r->console.Fg(2, 49), 4);
  }
  auto m = RunFresh(ScreenId::kPoissonMenu, "m");
  EXPECT_NE(m->console.Row(2).find("MAIN MENU"), std::string::npos);
}

// At 1 Erlang the blocking is 0.01899 on 4 circuits and 0.00366 on 5, so 5 is the first count to
// meet 0.01. The carried load is 1 - 0.00366 = 0.99634, and 1 Erlang is 36 CCS.
TEST_F(PoissonScreensTest, SpecificResultForOneErlang) {
  console.Type("1\rs.01\r");
  Run(ScreenId::kPoissonFromErlangs);
  EXPECT_EQ(Row(2), U8(kTitleRow));
  EXPECT_EQ(Row(3), "");
  EXPECT_EQ(Row(6), "GOS limit = p.0100000");
  EXPECT_EQ(Row(7), "Traffic load in Erlangs =   1.000");
  EXPECT_EQ(Row(8), "Traffic load in CCS =    36.000");
  // The blanks follow from the heading columns: "Total Load" takes 33 to 42, and 9 blanks lead to
  // "Trunk Group" at 52.
  EXPECT_EQ(Row(11), Spaces(32) + "Total Load" + Spaces(9) + "Trunk Group");
  EXPECT_EQ(Row(12),
            Spaces(15) + "Circuits" + Spaces(12) + "Carried" + Spaces(4) + "Grade of Service");
  EXPECT_EQ(Row(14), Spaces(18) + "   5." + Spaces(8) + "    0.99634" + Spaces(9) + "    0.00366");
  EXPECT_EQ(Row(17), "You will need 5 circuits for this traffic load.");
  EXPECT_EQ(Row(25), U8(kActionBar));
  EXPECT_EQ(Fg(6, 11), 2);  // "GOS limit =" in green,
  // Follows from blankBeforePAsValue in the analysis description: the blank takes the value's
  // colour, not the label's.
  EXPECT_EQ(Fg(6, 12), 7);  // the blank before the p in light grey
  EXPECT_EQ(Fg(11, 52), 15);
  EXPECT_EQ(Fg(14, 22), 7);
  EXPECT_EQ(Fg(17, 1), 2);
  // "You will need " is 14 characters long, so the count stands at column 15 and the text goes on
  // at 17 in the label colour.
  EXPECT_EQ(Fg(17, 15), 15);
  EXPECT_EQ(Fg(17, 17), 2);
  EXPECT_EQ(program.screenContext, 10);
}

// 1000 calls over 5 days are 200 a day; 10% of them are 20 in the busy hour, and 20 calls of 3
// minutes make 60 minutes, which is 1 Erlang. The result must therefore equal the one from Erlang
// entry, with its rows one higher: the echo fills rows 4 to 7 and the table heading moves from row
// 11 to row 10.
TEST_F(PoissonScreensTest, CallsEntryPutsTheEchoOnRowFour) {
  console.Type("1000\r5\r10\rm3\rs.01\r");
  Run(ScreenId::kPoissonFromCalls);
  EXPECT_EQ(Row(4), "# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000");
  EXPECT_EQ(Row(5), "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000");
  EXPECT_EQ(Row(6),
            "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000");
  EXPECT_EQ(Row(7), "Holding Time in Minutes =   3.00");
  EXPECT_EQ(Row(8), "");
  EXPECT_EQ(Row(10), Spaces(32) + "Total Load" + Spaces(9) + "Trunk Group");
  EXPECT_EQ(Row(13), Spaces(18) + "   5." + Spaces(8) + "    0.99634" + Spaces(9) + "    0.00366");
  EXPECT_EQ(Row(16), "You will need 5 circuits for this traffic load.");
  EXPECT_EQ(program.values.load, 1);
  EXPECT_EQ(program.screenContext, 8);
}

// Two causes must stay apart even though both are arithmetic faults. Above about 709.78 Erlangs
// e^load overflows whatever the grade of service, so 709.79 fails even at 0.99 and the advice is a
// smaller load. Below 1e-11 the grade of service is refused and the advice is a larger one. The
// limit itself is accepted: 9.999e-12 fails where 1e-11 is answered. In the reverse case 700
// Erlangs meet 0.01 on 763 circuits, so the search goes on to 800 and overflows.
TEST_F(PoissonScreensTest, LoadsTheWalkCannotTakeShowTheCalculationBox) {
  // The box's last advice line names the cause.
  const std::string kSmaller = U8("║  smaller load or circuit count. ║");
  const std::string kLarger = U8("║  larger grade of service.       ║");
  struct Case {
    ScreenId start;
    std::string keys;
    std::string advice;  // row 13; empty: answered, no box
  } cases[] = {
      {ScreenId::kPoissonFromErlangs, "709.79\rs.01\r", kSmaller},
      {ScreenId::kPoissonFromErlangs, "709.79\rl.5\r", kSmaller},
      {ScreenId::kPoissonFromErlangs, "709.79\rs.99\r", kSmaller},
      {ScreenId::kPoissonFromErlangs, "709.78\rs.001\r", ""},
      // Grades of service below what the Poisson blocking resolves.
      {ScreenId::kPoissonFromErlangs, "0.5\rs.00000000000000000001\r", kLarger},
      {ScreenId::kPoissonFromErlangs, "0.5\rl.00000000000000000001\rc", kLarger},
      {ScreenId::kPoissonFromErlangs, "82.82\rs.00000000000001\r", kLarger},  // was 163 circuits
      {ScreenId::kPoissonFromErlangs, "0.01\rs.000000000000001\r", kLarger},  // was blocking < 0
      {ScreenId::kPoissonFromErlangs, "82.82\rs.000000000009999\r", kLarger},
      {ScreenId::kPoissonFromErlangs, "82.82\rs.00000000001\r", ""},    // the smallest taken
      {ScreenId::kPoissonReverse, ".0000000000000001\r30\r", kLarger},  // was 1.220 Erlangs
      {ScreenId::kPoissonReverse, ".00000000000001\r100\r", kLarger},   // was 41.422 Erlangs
      {ScreenId::kPoissonReverse, ".00000000001\r30\r", ""},
      {ScreenId::kPoissonReverse, ".01\r763\r", kSmaller},  // 800 Erlangs overflow
  };
  for (const Case& c : cases) {
    auto r = RunFresh(c.start, c.keys);
    SCOPED_TRACE(c.keys);
    // The accepted cases are checked as well: no alarm may sound and no box may appear.
    const bool fails = !c.advice.empty();
    EXPECT_EQ(r->console.CountTones("AlarmTone"), fails ? 1 : 0);
    EXPECT_EQ(r->console.Row(9).find("CALCULATION NOT POSSIBLE") != std::string::npos, fails);
    if (fails) {
      EXPECT_EQ(r->console.Text(12, 22, 35), U8("║  for these values. Please use a ║"));
      EXPECT_EQ(r->console.Text(13, 22, 35), c.advice);
    }
  }
  // After a forward calculation fails the entry screen is still under the box.
  console.Type("709.79\rs.01\r");
  Run(ScreenId::kPoissonFromErlangs);
  EXPECT_EQ(Row(3), Spaces(28) + "Calculated From Erlangs");
}

// Each entry way needs a load beyond the walk: 30000 CCS are 833 Erlangs, and 100000 calls of 500
// minutes in one busy hour are about 833333. The x before T is a wrong key that must leave the box
// open and not sound a second AlarmTone. T and E are taken in both cases.
TEST_F(PoissonScreensTest, TryAgainAndExitOfTheCalculationBox) {
  struct Case {
    ScreenId start;
    std::string keys;
    std::string row3;  // empty: the Poisson menu
  } cases[] = {
      {ScreenId::kPoissonFromErlangs, "709.79\rs.01\rxT", "Calculated From Erlangs"},
      {ScreenId::kPoissonFromCcs, "30000\rl.01\rt", "Calculated From CCS"},
      {ScreenId::kPoissonFromCalls, "100000\r1\r100\rm500\rs.01\rT", "Calculated From Calls"},
      {ScreenId::kPoissonFromErlangs, "709.79\rs.01\re", ""},
      {ScreenId::kPoissonReverse, ".01\r763\rt", "Reverse Calculation"},
      {ScreenId::kPoissonReverse, ".01\r763\rE", ""},
  };
  for (const Case& c : cases) {
    auto r = RunFresh(c.start, c.keys);
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(r->console.CountTones("AlarmTone"), 1);
    if (c.row3.empty()) {
      EXPECT_EQ(TrimRight(r->console.Row(2)), U8(kMenuRow));
    } else {
      // The entry screen must be back with its own bottom row and with no trace of the box on row
      // 9.
      EXPECT_NE(r->console.Row(3).find(c.row3), std::string::npos);
      EXPECT_EQ(r->console.Row(9).find("CALCULATION"), std::string::npos);  // drawn afresh
      EXPECT_EQ(r->console.Text(25, 21, 11), " Quibbex = ");
    }
  }
}

// On 1 circuit the blocking is 1 - e^-A. At 0.05 a load of 0.051 gives 0.0497 and passes while
// 0.052 gives 0.0507 and fails. At 0.0001 even the first step of 0.001 Erlangs gives about 0.001,
// so the answer is zero. The CCS figure is 36 times the Erlangs shown: 1.279 x 36 = 46.044.
TEST_F(PoissonScreensTest, ReverseAnswers) {
  struct Case {
    std::string keys;
    std::string gosRow;
    std::string circuitsRow;
    std::string erlangs;  // at row 12, column 64
    std::string ccs;      // at row 14, column 60
  } cases[] = {
      {".01\r5\r", "GOS = p.0100000", "Number of Circuits =  5", "  1.279", "   46.044"},
      {".0001\r1\r", "GOS = p.0001000", "Number of Circuits =  1", "  0.000", "    0.000"},
      {".05\r1\r", "GOS = p.0500000", "Number of Circuits =  1", "  0.051", "    1.836"},
  };
  for (const Case& c : cases) {
    auto r = RunFresh(ScreenId::kPoissonReverse, c.keys);
    SCOPED_TRACE(c.keys);
    const TestConsole& tc = r->console;
    EXPECT_EQ(TrimRight(tc.Row(2)), U8(kTitleRow));
    EXPECT_EQ(TrimRight(tc.Row(3)), Spaces(29) + "Reverse Calculation");
    EXPECT_EQ(TrimRight(tc.Row(6)), c.gosRow);
    EXPECT_EQ(TrimRight(tc.Row(7)), c.circuitsRow);
    EXPECT_EQ(TrimRight(tc.Row(12)),
              "      The number of Erlangs carried under these assumptions is " + c.erlangs);
    EXPECT_EQ(TrimRight(tc.Row(14)),
              "      The number of CCS carried under these assumptions is " + c.ccs);
    // Six blanks and 57 characters of text put the Erlangs at column 64; "CCS" is four letters
    // shorter than "Erlangs", hence column 60 below. The field is 7 wide, so column 70, checked
    // for colour further down, is its last digit.
    EXPECT_EQ(tc.Text(12, 64, 7), c.erlangs);
    EXPECT_EQ(tc.Text(14, 60, 9), c.ccs);
    EXPECT_EQ(TrimRight(tc.Row(25)), U8(kActionBar));
    EXPECT_EQ(tc.Fg(7, 21), 2);  // the label's trailing blank
    EXPECT_EQ(tc.Fg(7, 23), 7);
    EXPECT_EQ(tc.Fg(12, 70), 15);
    EXPECT_EQ(r->program.screenContext, 13);
  }
}

// The three printouts: what reaches the printer, the context stored, and the
// printer box with its two ways out.
class PoissonPrintingTest : public PoissonScreensTest {
 protected:
  struct Printout {
    ScreenId start;
    std::string keys;  // up to and including P
    int context;
    std::string againRow3;  // the screen C on the finished notice opens
  };
  // The CCS case is 360 / 36 = 10 Erlangs. At 0.001 its table has 23 rows, from 0 to 22 circuits,
  // and the keys press c twice before p.
  static std::vector<Printout> Printouts() {
    return {
        {ScreenId::kPoissonFromErlangs, "1\rs.01\rp", 11, "Calculated From Erlangs"},
        {ScreenId::kPoissonFromCcs, "360\rl.001\rccp", 12, "Calculated From CCS"},
        {ScreenId::kPoissonReverse, ".01\r5\rp", 14, "Reverse Calculation"},
    };
  }
  // Rebuilds the report from the values the run left in the program, so a case needs no printed
  // text of its own. It must be called after the run, on that run's program. Context 14, the
  // reverse printout, falls to the default.
  static std::vector<std::string> Expected(const Program& p, int context) {
    switch (context) {
      case 11: {
        const ForwardResult r = PoissonCircuitsNeeded(p.values.load, p.values.gos);
        return FramedReport(PoissonResultReport(p.values, {r.circuits, r.carriedLoad, r.blocking}));
      }
      case 12:
        return FramedReport(PoissonTableReport(p.values));
      default:
        return FramedReport(PoissonReverseReport(p.reverse));
    }
  }
};

// An unknown key on the finished notice sounds ErrorTone and leaves the notice up; C goes back to
// the entry screen the case began on, not to the result.
TEST_F(PoissonPrintingTest, EachReportIsSentWholeAndCReturnsToItsScreen) {
  for (const Printout& c : Printouts()) {
    SCOPED_TRACE(c.context);
    auto r = RunFresh(c.start, c.keys + "x");
    const std::vector<PrintJob>& jobs = r->console.GetMemoryPrinter().Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].lines, Expected(r->program, c.context));
    EXPECT_EQ(r->program.screenContext, c.context);
    EXPECT_EQ(r->console.CountTones("ErrorTone"), 1);  // x on the finished notice
    EXPECT_NE(r->console.Row(10).find("OUTPUT HAS BEEN SPOOLED"), std::string::npos);

    auto again = RunFresh(c.start, c.keys + "c");
    EXPECT_NE(again->console.Row(3).find(c.againRow3), std::string::npos);
    EXPECT_EQ(again->console.Text(25, 21, 11), " Quibbex = ");
  }
  // The forward report holds the values of the result screen.
  auto r = RunFresh(ScreenId::kPoissonFromErlangs, "5\rs.01\rp");
  ASSERT_EQ(r->console.GetMemoryPrinter().Jobs().size(), 1u);
  const std::vector<std::string>& lines = r->console.GetMemoryPrinter().Jobs()[0].lines;
  // Fixed text, unlike the comparisons above, which use the report functions themselves. 5 Erlangs
  // at 0.01 need 12 circuits; the blocking of 0.00545 loses 0.02727 Erlangs and leaves 4.97273
  // carried. Index 11 counts the frame's opening empty line as 0.
  EXPECT_EQ(lines[11],
            Spaces(18) + "  12." + Spaces(8) + "    4.97273" + Spaces(9) + "    0.00545");
}

TEST_F(PoissonPrintingTest, PrinterFaultPrintAgainAndExit) {
  for (const Printout& c : Printouts()) {
    SCOPED_TRACE(c.context);
    // The last argument makes one print job fail: the first attempt brings up the printer box, and
    // a second attempt goes through.
    auto box = RunFresh(c.start, c.keys, 1);
    EXPECT_NE(box->console.Row(9).find("PRINTER NOT READY"), std::string::npos);
    EXPECT_EQ(box->console.CountTones("AlarmTone"), 1);
    // The print context is stored even though nothing was printed.
    EXPECT_EQ(box->program.screenContext, c.context);

    // P sends the whole report again, its opening empty line included.
    auto again = RunFresh(c.start, c.keys + "xp", 1);
    const MemoryPrinter& printer = again->console.GetMemoryPrinter();
    EXPECT_EQ(printer.FailedJobs(), 1);
    EXPECT_EQ(again->console.CountTones("ErrorTone"), 1);  // x in the printer box
    // The failed attempt is counted apart and leaves no partial job among the finished ones.
    ASSERT_EQ(printer.Jobs().size(), 1u);
    EXPECT_EQ(printer.Jobs()[0].lines, Expected(again->program, c.context));
    EXPECT_NE(again->console.Row(10).find("OUTPUT HAS BEEN SPOOLED"), std::string::npos);

    // E goes to the Poisson menu.
    auto exit = RunFresh(c.start, c.keys + "e", 1);
    // Leaving by E must not send the report after all.
    EXPECT_EQ(exit->console.GetMemoryPrinter().Jobs().size(), 0u);
    EXPECT_EQ(TrimRight(exit->console.Row(2)), U8(kMenuRow));
  }
}

}  // namespace
}  // namespace zx
