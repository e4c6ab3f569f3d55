/*
 * Plays typed keys through the Erlang B screens on a test console and checks what they leave
 * behind: text, colours, tones, contexts and print jobs. A test queues its keys first, then calls
 * Run, and the checks read the screen on which the keys ran out. Row, Text, Fg and Tones look at
 * the fixture's own console, while RunFresh plays its keys in a separate session whose console and
 * program are reached through the returned object. The first fixture covers entry, results and
 * table pages, the second reverse answers, overflow and printing. Rows and columns count from 1.
 */
#include "erlangb/erlangb_screens.h"

#include <gtest/gtest.h>

#include "analysis/print_report.h"
#include "erlangb/circuit_table_screen.h"
#include "screen_test.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::Spaces;
using testing::TrimRight;
using testing::U8;

// GoogleTest builds a new fixture for each test, so queued keys, tones and program values do not
// carry over from one test to the next.
class ErlangBScreensTest : public testing::ScreenTest {
 protected:
  // The shell's screens are registered along with the Erlang B ones before a test runs anything.
  void SetUp() override {
    RegisterShellScreens(program);
    RegisterErlangBScreens(program);
  }
  // Field replies end in Enter; single-key answers do not.
  void Reply(const std::string& text) { console.Type(text + "\r"); }
};

// With no keys queued, Run stops at the first question. Column 31 of row 2 is the blank after the
// 30 line characters, so the blank before the title already has the title's colour.
TEST_F(ErlangBScreensTest, EntryScreenFrame) {
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(2),
            U8("────────────────────────────── Erlang B Analysis ──────────────────────────────"));
  EXPECT_EQ(Row(3), Spaces(28) + "Calculated From Erlangs");
  EXPECT_EQ(Row(8), "What is the traffic load in Erlangs?");
  EXPECT_EQ(program.screenContext, 3);
  EXPECT_EQ(Fg(2, 31), 15);
  EXPECT_EQ(Fg(3, 29), 15);
  EXPECT_EQ(Text(25, 21, 11), " Quibbex = ");
}

// The gap between contexts 3 and 6 is taken by printouts: the printing tests below find 4 after
// the forward result and 5 after the table.
TEST_F(ErlangBScreensTest, ContextsOfTheEntryScreens) {
  struct Case {
    ScreenId screen;
    int context;
    std::string subtitle;
    int col;
  } cases[] = {{ScreenId::kErlangBFromCalls, 1, "Calculated From Calls", 30},
               {ScreenId::kErlangBFromCcs, 2, "Calculated From CCS", 31},
               {ScreenId::kErlangBFromErlangs, 3, "Calculated From Erlangs", 29},
               {ScreenId::kErlangBReverse, 6, "Reverse Calculation", 31}};
  for (const Case& c : cases) {
    auto r = RunFresh(c.screen, "");
    EXPECT_EQ(r->program.screenContext, c.context);
    EXPECT_EQ(TrimRight(r->console.Row(3)), Spaces(c.col - 1) + c.subtitle);
  }
}

// Ten circuits would block 0.01838 of 5 Erlangs, above the 0.01 asked for, and eleven block 5 x
// 0.018385 / (11 + 5 x 0.018385) = 0.00829, so the answer is 11. The load carried is 5 x (1 -
// 0.00829) = 4.95856, and the CCS line is 5 x 36.
TEST_F(ErlangBScreensTest, SpecificResultForFiveErlangs) {
  Reply("5");
  console.Type("s");
  Reply("0.01");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(6), "GOS limit = p.0100000");
  EXPECT_EQ(Row(7), "Traffic load in Erlangs =   5.000");
  EXPECT_EQ(Row(8), "Traffic load in CCS =   180.000");
  EXPECT_EQ(Row(11), Spaces(32) + "Total Load" + Spaces(8) + "Actual Grade");
  EXPECT_EQ(Row(12), Spaces(15) + "Circuits" + Spaces(12) + "Carried" + Spaces(10) + "of Service");
  EXPECT_EQ(Row(14), Spaces(18) + "  11." + Spaces(8) + "    4.95856" + Spaces(9) + "    0.00829");
  EXPECT_EQ(Row(17), "You will need 11 circuits for this traffic load.");
  EXPECT_EQ(Row(25),
            U8("──────────────────────── Print  Calculate Another  Exit ───────────────────────"));
  EXPECT_EQ(Fg(6, 1), 2);
  EXPECT_EQ(Fg(6, 13), 7);  // the p
  EXPECT_EQ(Fg(14, 21), 7);
  EXPECT_EQ(Fg(17, 15), 15);
  EXPECT_EQ(Fg(17, 1), 2);
  EXPECT_EQ(Fg(25, 26), 15);
  EXPECT_EQ(Fg(25, 27), 2);
  EXPECT_EQ(Fg(11, 33), 15);
}

// One circuit offered 1 Erlang blocks exactly 1 / (1 + 1) = 0.5, a value a double holds without
// rounding. The search must therefore accept a blocking equal to the grade of service; a strict
// comparison would go on to two circuits, which block 0.2.
TEST_F(ErlangBScreensTest, AnExactTieMeetsTheGradeOfService) {
  Reply("1");
  console.Type("S");
  Reply(".5");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(14), Spaces(18) + "   1." + Spaces(8) + "    0.50000" + Spaces(9) + "    0.50000");
}

// The replies run: calls, days, busy hour percentage, unit key, holding time, mode key, grade of
// service. In the first case 1000 calls / 5 days x 10 % x 3 minutes is 60 minutes in the busy
// hour, which is 1 Erlang; 180 seconds in the second gives the same. The last case shows 7.5 days
// rounded to 8 but calculates with 7.5: 1000 / 7.5 x 3 / 60 = 6.667, where 8 days would give
// 6.250.
TEST_F(ErlangBScreensTest, EchoBlocks) {
  struct Case {
    std::string keys;
    std::vector<std::string> rows;  // rows 6 to 9
  } cases[] = {
      {"1000\r5\r10\rm3\rs.01\r",
       {"# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000",
        "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000",
        "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000",
        "Holding Time in Minutes =   3.00"}},
      {"1000\r5\r10\rs180\rs.01\r",
       {"# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000",
        "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000",
        "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000",
        "Holding Time in Seconds =   180"}},
      {"600\r30\r12\rS150\rS.01\r",
       {"# of Calls =  600" + Spaces(24) + "GOS limit = p.0100000",
        "Days in Period =   30" + Spaces(20) + "Traffic load in Erlangs =   0.100",
        "% of Calls in Busy Hour =  12" + Spaces(12) + "Traffic load in CCS =     3.600",
        "Holding Time in Seconds =   150"}},
      {"1000\r7.5\r100\rM3\rS.01\r",
       {"# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000",
        "Days in Period =    8" + Spaces(20) + "Traffic load in Erlangs =   6.667",
        "% of Calls in Busy Hour =  100" + Spaces(11) + "Traffic load in CCS =   240.000",
        "Holding Time in Minutes =   3.00"}},
  };
  for (const Case& c : cases) {
    auto r = RunFresh(ScreenId::kErlangBFromCalls, c.keys);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TrimRight(r->console.Row(6 + i)), c.rows[i]) << c.keys;
    // The right-hand block starts at column 42, and the p follows the twelve characters of "GOS
    // limit = ", at column 54.
    EXPECT_EQ(r->console.Fg(6, 42), 2);
    EXPECT_EQ(r->console.Fg(6, 54), 7);
  }
  // CCS entry: the load is CCS / 36; the CCS line shows 36 x load.
  Reply("100");
  console.Type("s");
  Reply(".01");
  Run(ScreenId::kErlangBFromCcs);
  // The load is kept unrounded: 36 times the 2.778 shown would put 100.008 on the CCS line instead
  // of 100.000.
  EXPECT_EQ(Row(7), "Traffic load in Erlangs =   2.778");
  EXPECT_EQ(Row(8), "Traffic load in CCS =   100.000");
}

// A refused reply sounds the error tone and leaves the same question waiting, so the next reply
// answers it. Here 0 calls, 100.5 percent and the key x make the three tones, while exactly 100
// percent is accepted.
TEST_F(ErlangBScreensTest, CallsEntryQuestionsAndRefusals) {
  Reply("0");     // refused
  Reply("1000");  // calls
  Reply("5");
  Reply("100.5");  // refused
  Reply("100");
  console.Type("x");  // refused key
  Run(ScreenId::kErlangBFromCalls);
  EXPECT_EQ(Row(6), "What are the total number of calls per period? 1000");
  EXPECT_EQ(Row(8), "How many days are there per period? 5");
  EXPECT_EQ(Row(10), "What percentage of calls occur during the busy hour? 100");
  EXPECT_EQ(Row(12), "Will call holding time be entered in Seconds or Minutes?");
  EXPECT_EQ(Fg(12, 38), 15);
  EXPECT_EQ(Fg(12, 49), 15);
  // The console holds one byte per cell, and 0xC4 is the horizontal line of code page 437. U8
  // brings the UTF-8 literals of the other checks into that form.
  EXPECT_EQ(Row(25), std::string(79, '\xC4'));  // the bare rule while the key is awaited
  EXPECT_EQ(Tones("ErrorTone"), 3);

  // The same answers on, to the holding time in minutes and the grade of
  // service, which after calls entry keeps its capital G as a limit too.
  auto r = RunFresh(ScreenId::kErlangBFromCalls, "0\r1000\r5\r100.5\r100\rxm3\rL");
  // The unit key replaces the question on row 12 by the one for the holding time, worded with the
  // unit chosen.
  EXPECT_EQ(TrimRight(r->console.Row(12)), "What is the average call holding time in Minutes? 3");
  EXPECT_EQ(TrimRight(r->console.Row(14)), "What is the desired Grade of Service?");
  EXPECT_EQ(r->program.values.holdingMinutes, 3);
  EXPECT_EQ(r->program.values.gosMode, GosMode::kLimit);
  EXPECT_EQ(r->console.CountTones("ErrorTone"), 3);
}

// The grade of service question takes the place of the limit question on row 10. After Erlangs
// entry with L it has a small g, unlike the capital after calls entry in the test above.
TEST_F(ErlangBScreensTest, LimitQuestionAndGosCapitalisation) {
  Reply("5");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(10), "Should Grade of Service be treated as a Limit or a Specific probability?");
  EXPECT_EQ(Fg(10, 41), 15);
  EXPECT_EQ(Fg(10, 52), 15);
  auto r = RunFresh(ScreenId::kErlangBFromErlangs, "5\rl");
  EXPECT_EQ(TrimRight(r->console.Row(10)), "What is the desired grade of Service?");
  EXPECT_EQ(r->console.Text(25, 21, 11), " Quibbex = ");
}

// In a number field E leaves for the menu, while P opens the pop-up calculator and the field still
// takes the 5 that follows. Neither counts as a refused number, hence no error tone.
TEST_F(ErlangBScreensTest, RepliesEAndPInFields) {
  Reply("5");
  console.Type("s");
  Reply("e");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(2),
            U8("════════════════════════════════ ERLANG B MENU ════════════════════════════════"));
  int opened = 0;
  program.popupCalculator = [&opened](Program&) { ++opened; };
  Reply("P");
  Reply("5");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Tones("ErrorTone"), 0);
}

// Table pages: the rows shown on each page and what ends the table.
TEST_F(ErlangBScreensTest, TwoErlangTableOnOnePage) {
  Reply("2");
  console.Type("L");
  Reply(".01");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(4), "GOS limit = p.0100000");
  EXPECT_EQ(Row(9), Spaces(14) + "Load Offered   Load Carried   Total Load          Grade");
  EXPECT_EQ(Row(10),
            Spaces(4) + "Circuit     to Circuit     by Circuit      Carried     of Service");
  // Circuits at column 7, the loads at 16, 31 and 44, the blocking at 59.
  EXPECT_EQ(Row(12), "         1.        2.00000        0.66667      0.66667        0.66667");
  // The load offered to circuit 7 is what six circuits turn away, 2 x 0.01208 = 0.02417. It passes
  // on 2 x 0.00344 = 0.00688 and so carries 0.01729. This is the first blocking under 0.01 and
  // ends the table; with seven rows the page limit of 10 is not reached and no Continue is asked
  // for.
  EXPECT_EQ(Row(18), "         7.        0.02417        0.01729      1.99312        0.00344");
  EXPECT_EQ(Row(19), "");
  EXPECT_EQ(Row(23), Spaces(9) + "The analysis has reached the Grade of Service limit selected.");
  EXPECT_EQ(Row(25),
            U8("──────────────────── Print Table  Calculate Another  Exit ─────────────────────"));
  EXPECT_EQ(Fg(23, 10), 15);
  EXPECT_EQ(Fg(12, 10), 7);
  EXPECT_EQ(program.screenContext, 3);
}

// The Continue bar appears when the circuit passes the page limit, 10 at first and 21 on the
// second page, so after circuits 11 and 22. That test precedes the test for the table's end, which
// is why a table ending on one of these rows still needs its "c" and then leaves an emptied page.
TEST_F(ErlangBScreensTest, PagesOfElevenRows) {
  struct Case {
    std::string load;
    std::string gos;
    int pages;           // Continue bars shown
    double lastCircuit;  // on the last page's row 12 ...
    int lastRows;        // ... and the number of rows on the last page
  } cases[] = {
      {"5", ".01", 1, 0, 0},    // the eleventh row ends the table: an emptied page
      {"5", ".005", 1, 12, 1},  // twelve rows: the second page shows circuit 12
      {"12", ".005", 2, 0, 0},  // twenty-two rows fill two pages
  };
  for (const Case& c : cases) {
    std::string keys = c.load + "\rL" + c.gos + "\r";
    for (int i = 0; i < c.pages; ++i) keys += "c";
    auto run = RunFresh(ScreenId::kErlangBFromErlangs, keys);
    SCOPED_TRACE(c.load);
    EXPECT_EQ(TrimRight(run->console.Row(23)),
              Spaces(9) + "The analysis has reached the Grade of Service limit selected.");
    int rows = 0;
    // Rows 12 to 22 are the eleven rows of a page.
    for (int r = 12; r <= 22; ++r) rows += TrimRight(run->console.Row(r)).empty() ? 0 : 1;
    EXPECT_EQ(rows, c.lastRows);
    if (c.lastRows > 0) {
      // The circuit count is five characters wide from column 7, so 12 reads as two blanks, the
      // digits and the point.
      EXPECT_EQ(run->console.Text(12, 7, 5),
                "  " + std::to_string(static_cast<int>(c.lastCircuit)) + ".");
    }
    EXPECT_EQ(TrimRight(run->console.Row(11)), "");
    EXPECT_EQ(TrimRight(run->console.Row(9)).empty(), false);  // headings stay
  }
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

class ErlangBFlowTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    RegisterShellScreens(program);
    RegisterErlangBScreens(program);
  }
  // This is UTF-8 text and has to go through U8 before it is compared with a console row.
  static constexpr std::string_view kMenuRow =
      "════════════════════════════════ ERLANG B MENU ════════════════════════════════";
};

// The reverse screen asks for the grade of service first, then the circuits. The CCS figure is 36
// times the Erlangs shown: 36 x 4.461 = 160.596.
TEST_F(ErlangBFlowTest, ReverseAnswerOnScreen) {
  console.Type(".01\r10\r");
  Run(ScreenId::kErlangBReverse);
  EXPECT_EQ(Row(3), Spaces(30) + "Reverse Calculation");
  EXPECT_EQ(Row(6), "GOS = p.0100000");
  EXPECT_EQ(Row(7), "Number of Circuits = 10");
  EXPECT_EQ(Row(12), "      The number of Erlangs carried under these assumptions is" + Spaces(1) +
                         "  4.461");
  EXPECT_EQ(Row(14),
            "      The number of CCS carried under these assumptions is" + Spaces(1) + "  160.596");
  EXPECT_EQ(Fg(12, 66), 15);
  EXPECT_EQ(Fg(12, 7), 2);
  EXPECT_EQ(Fg(7, 21), 7);
  EXPECT_EQ(Row(25),
            U8("──────────────────────── Print  Calculate Another  Exit ───────────────────────"));
  EXPECT_EQ(program.screenContext, 6);
  EXPECT_EQ(program.values.gos, 0.01);
}

// The box is drawn over the entry screen without clearing it, so row 3 keeps its subtitle.
TEST_F(ErlangBFlowTest, OverflowShowsTheCalculationBoxOverTheEntryScreen) {
  console.Type("800\rs.01\r");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Tones("AlarmTone"), 1);
  EXPECT_NE(Row(9).find("CALCULATION NOT POSSIBLE"), std::string::npos);
  EXPECT_EQ(Row(3), Spaces(28) + "Calculated From Erlangs");  // still the entry screen
}

// T in either case starts the same entry screen again and E goes to the menu. An empty row3 marks
// the case that ends at the menu.
TEST_F(ErlangBFlowTest, OverflowTryAgainAndExit) {
  struct Case {
    ScreenId screen;
    std::string keys;
    std::string row3;
  } cases[] = {
      {ScreenId::kErlangBFromErlangs, "800\rs.01\rT", "Calculated From Erlangs"},
      {ScreenId::kErlangBFromErlangs, "800\rs.01\re", ""},
      {ScreenId::kErlangBReverse, ".01\r728\rt", "Reverse Calculation"},
  };
  for (const Case& c : cases) {
    auto r = RunFresh(c.screen, c.keys);
    EXPECT_EQ(r->console.CountTones("AlarmTone"), 1) << c.keys;
    if (c.row3.empty()) {
      EXPECT_EQ(TrimRight(r->console.Row(2)), U8(kMenuRow)) << c.keys;
    } else {
      EXPECT_NE(r->console.Row(3).find(c.row3), std::string::npos) << c.keys;
      EXPECT_EQ(r->console.Row(9).find("CALCULATION"), std::string::npos)
          << c.keys;  // drawn afresh
    }
  }
}

// A print job is framed by an empty first line and a form feed as its last.
TEST_F(ErlangBFlowTest, PrintingTheForwardResult) {
  console.Type("5\rs.01\rp");
  Run(ScreenId::kErlangBFromErlangs);
  ASSERT_EQ(console.GetMemoryPrinter().Jobs().size(), 1u);
  EXPECT_EQ(program.screenContext, 4);
  const std::vector<std::string>& lines = console.GetMemoryPrinter().Jobs()[0].lines;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "");
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(Text(10, 22, 35), U8("║     OUTPUT HAS BEEN SPOOLED     ║"));
  EXPECT_EQ(Text(11, 22, 35), U8("║           OR PRINTED            ║"));
  EXPECT_EQ(Text(14, 22, 35), U8("║     Calculate Another  Exit     ║"));
  EXPECT_EQ(Fg(10, 28), 14);
  EXPECT_EQ(Fg(14, 28), 15);
  EXPECT_EQ(Fg(14, 29), 2);
  EXPECT_EQ(Tones("ClickTone"), 4);  // entry, result, printing starts, printing ends
}

// The printing notice while the lines are sent.
struct PrintWatcher : TestConsole {
  // Show overwrites this copy whenever it is called, so it holds the screen of the latest call.
  // The notice can thus be checked after the live screen has moved on.
  Screen during;
  void Show() override { during = GetScreen(); }
};

// After p prints the result, x is refused on the finished notice and c returns to the entry
// screen.
TEST(ErlangBPrinting, NoticeWhilePrintingAndKeysAfterwards) {
  testing::BasicScreenSession<PrintWatcher> s({RegisterErlangBScreens});
  s.Type("5\rs.01\rpxc").Run(ScreenId::kErlangBFromErlangs);
  const PrintWatcher& console = s.console;
  // substr counts from 0, so position 21 is column 22, where the box's left edge stands.
  EXPECT_EQ(console.during.RowText(11).substr(21, 35), U8("║     PRINTING IS IN PROGRESS     ║"));
  EXPECT_EQ(console.during.At(11, 28).fg, 14);
  EXPECT_EQ(console.CountTones("ErrorTone"), 1);  // x on the finished notice
  EXPECT_NE(console.Row(3).find("Calculated From Erlangs"), std::string::npos);
}

TEST_F(ErlangBFlowTest, PrinterFaultShowsThePrinterBox) {
  // The fault has to be set before Run, since the printing happens within it. It applies to one
  // job, which is then not listed among Jobs().
  console.GetMemoryPrinter().FailNext(1);
  console.Type("5\rl.01\rcp");  // the table of 5 E takes a Continue, then Print Table
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(program.screenContext, 5);
  EXPECT_NE(Row(9).find("PRINTER NOT READY"), std::string::npos);
  EXPECT_EQ(Tones("AlarmTone"), 1);
  EXPECT_EQ(console.GetMemoryPrinter().Jobs().size(), 0u);
}

// The first p meets the fault and the second, typed at the printer box, sends the report again
// from its start. The expected lines come from CircuitTableReport itself, so this checks the
// framing and the sending, not the wording of the rows.
TEST_F(ErlangBFlowTest, PrintAgainSendsTheWholeReport) {
  console.GetMemoryPrinter().FailNext(1);
  console.Type("5\rl.01\rcpp");
  Run(ScreenId::kErlangBFromErlangs);
  ASSERT_EQ(console.GetMemoryPrinter().Jobs().size(), 1u);
  EXPECT_EQ(console.GetMemoryPrinter().Jobs()[0].lines,
            FramedReport(CircuitTableReport(program.values)));
  EXPECT_NE(Row(10).find("OUTPUT HAS BEEN SPOOLED"), std::string::npos);
}

// E at the printer box gives the printout up: the failed job is counted once and the menu follows.
TEST_F(ErlangBFlowTest, PrinterFaultExitGoesToTheMenu) {
  console.GetMemoryPrinter().FailNext(1);
  console.Type(".01\r10\rp");
  console.Type("E");
  Run(ScreenId::kErlangBReverse);
  EXPECT_EQ(console.GetMemoryPrinter().FailedJobs(), 1);
  EXPECT_EQ(Row(2), U8(kMenuRow));
}

}  // namespace
}  // namespace zx
