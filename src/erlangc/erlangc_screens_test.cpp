/*
 * Drives the Erlang C screens with scripted keys and checks what a user would see: rows, colours,
 * tones, help contexts and print jobs. A session types its keys into the console, Run starts at
 * one screen and follows the ids from there, and the run stops when a screen wants a key the
 * script no longer has. The assertions then read the screen left standing, so the end of each
 * script decides which screen is checked. A reply needs \r, while menu, unit and action keys act
 * at once.
 */
#include "erlangc/erlangc_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/print_report.h"
#include "erlangc/delay_echo.h"
#include "erlangc/delay_table_screen.h"
#include "erlangc/delay_table_text.h"
#include "erlangc/erlangc_reverse_screen.h"
#include "erlangc/model/erlangc_model.h"
#include "erlangc_test_session.h"

namespace zx {
namespace {

using testing::ErlangCSession;
using testing::kErlangCMenuRow;
using testing::Spaces;
using testing::U8;

// 29 rule characters, the title with a blank on each side (19) and 31 more make the 79 columns;
// the title's first letter is in column 31.
const std::string kEntryTitle =
    U8("───────────────────────────── Erlang C Analysis ───────────────────────────────");
// The message begins with a blank of its own, which puts its first letter in column 23, where the
// colour check below looks.
const std::string kLimitMessage = Spaces(21) + " The analysis has reached its limit.";
const std::string kPrintTableBar =
    U8("──────────────────── Print Table  Calculate Another  Exit ─────────────────────");
const std::string kContinueBar =
    U8("─────────────────────────────── Continue  Exit ────────────────────────────────");

TEST(ErlangCMenu, TextsKeysAndTheMainMenu) {
  ErlangCSession s;
  // A threshold is planted first, because in a new session the reset would leave nothing to see.
  s.program.tValues.t[0] = 0.5;
  s.program.tValues.count = 1;
  s.Run(ScreenId::kErlangCMenu);
  EXPECT_EQ(s.Row(2), kErlangCMenuRow);   // the menu's texts: analysis_menu_test.cpp
  EXPECT_EQ(s.program.tValues.count, 0);  // the menu forgets the thresholds
  EXPECT_EQ(s.program.tValues.t[0], 0);

  struct Case {
    std::string key;
    // The x in the first script is no menu key and must be passed over before c is taken. The mix
    // of cases shows that both capitals and small letters work.
    std::string row3;  // the screen the key leads to
  } cases[] = {{"xc", "Calculated From Calls"},
               {"E", "Calculated From Erlangs"},
               {"s", "Calculated From CCS"},
               {"r", "Reverse Calculation"}};
  for (const Case& c : cases) {
    ErlangCSession k(c.key);
    k.Run(ScreenId::kErlangCMenu);
    EXPECT_NE(k.Row(3).find(c.row3), std::string::npos) << c.key;
    EXPECT_EQ(k.Row(2), kEntryTitle) << c.key;
  }
  // C on the main menu opens this menu; M leads back.
  ErlangCSession main("c");
  main.Run(ScreenId::kMainMenu);
  EXPECT_EQ(main.Row(2), kErlangCMenuRow);
  ErlangCSession back("m");
  back.Run(ScreenId::kErlangCMenu);
  EXPECT_NE(back.Row(2).find("MAIN MENU"), std::string::npos);
}

TEST(ErlangCEntry, FramesContextsAndExplanatoryText) {
  struct Case {
    ScreenId screen;
    // In the calls script the m answers the Seconds or Minutes question without Enter; the 3 after
    // it is the holding time.
    std::string keys;  // the load questions
    int context;
    std::string subtitle;
    int textTop;
  } cases[] = {
      {ScreenId::kErlangCFromCalls, "1000\r5\r10\rm3\r", 15, Spaces(28) + "Calculated From Calls",
       10},
      {ScreenId::kErlangCFromCcs, "100\r", 16, Spaces(29) + "Calculated From CCS", 9},
      {ScreenId::kErlangCFromErlangs, "2\r", 17, Spaces(27) + "Calculated From Erlangs", 9},
  };
  for (const Case& c : cases) {
    ErlangCSession s(c.keys);
    s.Run(c.screen);
    SCOPED_TRACE(c.subtitle);
    EXPECT_EQ(s.Row(2), kEntryTitle);
    EXPECT_EQ(s.Row(3), c.subtitle);
    EXPECT_EQ(s.Fg(2, 31), 15);
    EXPECT_EQ(s.Fg(2, 1), 4);
    // The three subtitles start in columns 28 to 30, so column 30 lies inside each of them.
    EXPECT_EQ(s.Fg(3, 30), 15);
    EXPECT_EQ(s.program.screenContext, c.context);
    // The text starts two rows below the last load question: row 8 + 2 = 10 for calls, row 7 + 2 =
    // 9 for the other two. The threshold question stays on row 16 in all three.
    const int r = c.textTop;
    EXPECT_EQ(s.Row(r - 2).empty(), false);  // the last load question
    EXPECT_EQ(s.Row(r - 1), "");
    EXPECT_EQ(s.Row(r), "   You must now input choices for P(t), the probability of delay");
    EXPECT_EQ(s.Row(r + 1), "   greater than t holding times. You can enter upto 7 choices for t.");
    EXPECT_EQ(s.Row(r + 2), "   Enter the values in ascending order (e.g. .1, .2, .5, etc.).");
    EXPECT_EQ(s.Row(r + 3), "");
    EXPECT_EQ(s.Row(r + 4),
              "   To end input, press ENTER or RETURN without entering a value for t.");
    EXPECT_EQ(s.Fg(r, 4), 2);
    EXPECT_EQ(s.Fg(r + 4, 24), 15);  // ENTER
    EXPECT_EQ(s.Fg(r + 4, 30), 2);   // or
    EXPECT_EQ(s.Fg(r + 4, 33), 15);  // RETURN
    EXPECT_EQ(s.Row(16), "What is the first value for t?");
    EXPECT_EQ(s.Text(25, 21, 11), " Quibbex = ");
  }
}

TEST(ErlangCEntry, CallsQuestionsOnTheirRows) {
  ErlangCSession s("1000\r5\r10\r");
  s.Run(ScreenId::kErlangCFromCalls);
  EXPECT_EQ(s.Row(5), "What are the total number of calls per period? 1000");
  EXPECT_EQ(s.Row(6), "How many days are there per period? 5");
  EXPECT_EQ(s.Row(7), "What percentage of calls occur during the busy hour? 10");
  EXPECT_EQ(s.Row(8), "Will call holding time be entered in Seconds or Minutes?");
  // Screen rows are compared as code page 437 bytes, in which C4 is the single horizontal line.
  EXPECT_EQ(s.Row(25), std::string(79, '\xC4'));  // the bare rule while the key is awaited
  // The hint line is back for the holding time.
  ErlangCSession seconds("1000\r5\r10\rs");
  seconds.Run(ScreenId::kErlangCFromCalls);
  // The holding time question takes over row 8 from the unit question once s is pressed.
  EXPECT_EQ(seconds.Row(8), "What is the average call holding time in Seconds?");
  EXPECT_EQ(seconds.Text(25, 21, 11), " Quibbex = ");
  // The Erlangs and CCS load questions are on row 7.
  ErlangCSession ccs;
  ccs.Run(ScreenId::kErlangCFromCcs);
  EXPECT_EQ(ccs.Row(7), "What is the traffic load in CCS?");
  ErlangCSession erlangs;
  erlangs.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(erlangs.Row(7), "What is the traffic load in Erlangs?");
}

TEST(DelayTableScreen, TwoErlangsWithThreeThresholds) {
  // The last, empty Enter ends the threshold list after three values and brings up the table.
  ErlangCSession s("2\r.1\r.2\r.5\r\r");
  s.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(s.Row(1), kEntryTitle);  // the title on row 1
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(s.Row(4), "Traffic load in Erlangs =   2.000");
  // One Erlang is 36 CCS (3600 seconds in hundreds), so 2 Erlangs give 72.
  EXPECT_EQ(s.Row(5), "Traffic load in CCS =    72.000");
  EXPECT_EQ(s.Row(7), "Cts  Pb Del  Av Del  Av Del" + Spaces(18) + "Prob of Delay > t");
  EXPECT_EQ(s.Row(8),
            U8("      > 0    All Cl  Cl Del ┌────────────────────── t= ─────────────────────┐"));
  EXPECT_EQ(s.Row(9), Spaces(29) + "0.100  0.200  0.500");
  // With load 2 on 3 circuits the chance of delay is 0.4444. A delayed call waits 1 / (3 - 2) = 1
  // holding time on average, and all calls together 0.4444 × 1. The chance of waiting longer than
  // t is 0.4444 × e^(-(3 - 2)t): 0.402 at t = 0.1 and 0.270 at t = 0.5.
  EXPECT_EQ(s.Row(10), "  3  0.4444  0.4444  1.0000  0.402  0.364  0.270");
  EXPECT_EQ(s.Row(11), "  4  0.1739  0.0870  0.5000  0.142  0.117  0.064");
  // At t = 0.5 the chance would be 0.0048 × e^-2.5, about 0.0004, and its column stays blank. On 8
  // circuits even t = 0.1 gives only about 0.0006, so that row has no threshold values, although
  // 0.0006 would round up to 0.001.
  EXPECT_EQ(s.Row(14), "  7  0.0048  0.0010  0.2000  0.003  0.002");
  EXPECT_EQ(s.Row(15), "  8  0.0011  0.0002  0.1667");
  EXPECT_EQ(s.Row(16), "  9  0.0002  0.0000  0.1429");
  EXPECT_EQ(s.Row(17), "");
  EXPECT_EQ(s.Row(23), kLimitMessage);
  EXPECT_EQ(s.Row(25), kPrintTableBar);
  EXPECT_EQ(s.console.KeysLeft(), 0u);  // no page break was waited for
  EXPECT_EQ(s.Fg(1, 31), 15);
  EXPECT_EQ(s.Fg(1, 1), 4);
  EXPECT_EQ(s.Fg(4, 1), 2);
  EXPECT_EQ(s.Fg(4, 30), 7);
  EXPECT_EQ(s.Fg(7, 1), 15);
  EXPECT_EQ(s.Fg(8, 29), 15);
  EXPECT_EQ(s.Fg(9, 30), 15);
  EXPECT_EQ(s.Fg(10, 3), 7);
  EXPECT_EQ(s.Fg(23, 23), 15);
  EXPECT_EQ(s.Fg(25, 22), 15);  // P
  EXPECT_EQ(s.Fg(25, 23), 2);
  EXPECT_EQ(s.Fg(25, 1), 4);
  // The result screen keeps the context of the entry screen that led to it.
  EXPECT_EQ(s.program.screenContext, 17);
}

TEST(DelayTableScreen, PagesOfThirteenCircuitCounts) {
  // 20 Erlangs: 21 to 33 on the first page, 34 to 36 on the second.
  ErlangCSession s("20\r.1\r\r");
  s.Run(ScreenId::kErlangCFromErlangs);
  // The table starts at the first circuit count above the load, since a queue offered 20 Erlangs
  // settles only on 21 circuits or more. Rows 10 to 22 hold thirteen counts, 21 to 33.
  EXPECT_EQ(s.Text(10, 1, 3), " 21");
  EXPECT_EQ(s.Text(22, 1, 3), " 33");
  // The limit message belongs to the last page, so a page with more to come leaves row 23 empty.
  EXPECT_EQ(s.Row(23), "");
  EXPECT_EQ(s.Row(25), kContinueBar);
  EXPECT_EQ(s.Fg(25, 33), 15);  // C
  EXPECT_EQ(s.Fg(25, 34), 2);
  EXPECT_EQ(s.Fg(25, 43), 15);  // E
  ErlangCSession paged("20\r.1\r\rxc");
  paged.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(paged.Tones("ErrorTone"), 1);  // x at the page break
  EXPECT_EQ(paged.Row(9), Spaces(29) + "0.100");
  EXPECT_EQ(paged.Text(10, 1, 3), " 34");
  EXPECT_EQ(paged.Text(11, 1, 3), " 35");
  EXPECT_EQ(paged.Text(12, 1, 3), " 36");
  // The second page has only three rows; the rest of the first page must not show through beneath
  // them.
  for (int r = 13; r <= 22; ++r) EXPECT_EQ(paged.Row(r), "") << r;
  EXPECT_EQ(paged.Row(7), "Cts  Pb Del  Av Del  Av Del" + Spaces(18) + "Prob of Delay > t");
  EXPECT_EQ(paged.Row(23), kLimitMessage);
  EXPECT_EQ(paged.Row(25), kPrintTableBar);

  // 10 Erlangs: twelve rows fit on the first page.
  ErlangCSession ten("10\r.1\r\r");
  ten.Run(ScreenId::kErlangCFromErlangs);
  // Counts 11 to 22 take rows 10 to 21, one short of a full page, so no Continue is asked for.
  EXPECT_EQ(ten.Text(10, 1, 3), " 11");
  EXPECT_EQ(ten.Text(21, 1, 3), " 22");
  EXPECT_EQ(ten.Row(22), "");
  EXPECT_EQ(ten.Row(23), kLimitMessage);
  EXPECT_EQ(ten.Row(25), kPrintTableBar);
}

TEST(DelayTableScreen, ExitAtAPageBreakForgetsTheThresholds) {
  ErlangCSession s("20\r.1\r.2\r\re");
  s.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(s.Row(2), kErlangCMenuRow);
  EXPECT_EQ(s.program.tValues.count, 0);
  // A new analysis asks for them again.
  s.console.Type("e2\r");
  s.Run(ScreenId::kErlangCMenu);
  EXPECT_EQ(s.Row(16), "What is the first value for t?");
  EXPECT_EQ(s.program.tValues.t[0], 0);
}

TEST(DelayTableScreen, ThresholdColumnsEndAtTheFirstLeftOut) {
  // A reply of 0 for the fourth threshold ends the list just as an empty Enter does.
  ErlangCSession s("2\r.1\r.2\r.5\r0\r");
  s.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(s.Row(9), Spaces(29) + "0.100  0.200  0.500");
  for (int k = 3; k < TValues::kMax; ++k) EXPECT_EQ(s.program.tValues.t[k], 0);
  // Seven thresholds: seven columns.
  ErlangCSession seven("2\r.1\r.2\r.3\r.4\r.5\r.6\r.7\r");
  // Seven thresholds fill the list, so this script needs no empty Enter after the last one.
  seven.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(seven.Row(9), Spaces(29) + "0.100  0.200  0.300  0.400  0.500  0.600  0.700");
  EXPECT_EQ(seven.Row(10),
            "  3  0.4444  0.4444  1.0000  0.402  0.364  0.329  0.298  0.270  0.244  0.221");
}

TEST(DelayTableScreen, ValuesTooWideForTheirPictureMoveTheRestOfTheRow) {
  // 5.9995 Erlangs: on 6 circuits a delayed call waits 2000 holding times.
  ErlangCSession s("5.9995\r.5\r\r");
  s.Run(ScreenId::kErlangCFromErlangs);
  // 1 / (6 - 5.9995) is 2000, too wide for the picture. Such a value is written in full behind a %
  // and pushes the columns after it to the right. The stray digits in 2000.000000001108 come from
  // binary arithmetic, so reordering the calculation can change them.
  EXPECT_EQ(s.Row(10), "  6  0.9998%1999.537575038146%2000.000000001108  1.000");
  EXPECT_EQ(s.Row(11), "  7  0.6137  0.6134  0.9995  0.372");
}

// 9.999 Erlangs on 10 circuits: the mean delays overflow their pictures and
// push the thresholds' columns right, 86 columns in all. The screen shows the
// row's first 80 and cuts the rest at its edge; the printout keeps it whole.
TEST(DelayTableScreen, ARowWiderThanTheScreenIsCutAtColumn80) {
  ErlangCSession s("9.999\r.1\r.2\r.5\r1\r2\r5\r9\r");
  s.Run(ScreenId::kErlangCFromErlangs);
  // A second walk over the same load and thresholds yields the row's uncut text to compare with
  // the screen and the printout.
  ErlangCTableWalk table(9.999, s.program.tValues);
  ASSERT_TRUE(table.Next());
  const std::string whole = DelayRowText(table.Row());
  ASSERT_GT(whole.size(), 80u);
  EXPECT_EQ(s.Text(10, 1, 80), whole.substr(0, 80));
  // Characters lost at the right edge are counted apart from writes aimed off the screen, which
  // must stay at zero.
  EXPECT_EQ(s.program.GetScreen().CutCharacters(), static_cast<int>(whole.size()) - 80);
  EXPECT_EQ(s.program.GetScreen().OutOfBoundsWrites(), 0);
  bool printedWhole = false;
  for (const std::string& line : DelayTableReport(s.program.values, s.program.tValues)) {
    printedWhole = printedWhole || line == whole;
  }
  EXPECT_TRUE(printedWhole);
}

TEST(DelayTableScreen, CallsEcho) {
  struct Case {
    std::string keys;
    std::string rows[3];  // rows 3 to 5
  } cases[] = {
      {"1000\r5\r10\rm3\r.5\r\r",
       {"# of Calls =  1000" + Spaces(23) + "Holding Time in Minutes =   3.00",
        "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000",
        "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000"}},
      {"600\r30\r12\rS150\r.5\r\r",
       {"# of Calls =  600" + Spaces(24) + "Holding Time in Seconds =   150",
        "Days in Period =   30" + Spaces(20) + "Traffic load in Erlangs =   0.100",
        "% of Calls in Busy Hour =  12" + Spaces(12) + "Traffic load in CCS =     3.600"}},
  };
  for (const Case& c : cases) {
    ErlangCSession s(c.keys);
    s.Run(ScreenId::kErlangCFromCalls);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Row(3 + i), c.rows[i]) << c.keys;
    EXPECT_EQ(s.Fg(3, 1), 2);
    EXPECT_EQ(s.Fg(3, 15), 7);
    EXPECT_EQ(s.Fg(3, 42), 2);
    EXPECT_EQ(s.Fg(4, 70), 7);
    EXPECT_EQ(s.Row(23), kLimitMessage);
  }
  // A busy-hour share long enough to reach column 42 covers the CCS item.
  ErlangCSession s("1000\r5\r33.33333333333333\rm3\r.5\r\r");
  s.Run(ScreenId::kErlangCFromCalls);
  // The share is written after the CCS item. Its digits end in column 44 and its closing blank
  // falls on 45, so "Traf" of "Traffic", which begins in column 42, is lost.
  EXPECT_EQ(s.Row(5), "% of Calls in Busy Hour =  33.33333333333333 fic load in CCS =   120.000");
}

// The widest replies the calls questions take: the echo is drawn without a
// character cut or aimed off the screen, each item written last on its row
// shown whole (a later item covers what it reaches), and the printout keeps
// every item whole.
TEST(DelayTableScreen, TheEchoOfTheWidestRepliesStaysOnTheScreen) {
  for (const testing::CallsReplies& c : testing::WidestCallsReplies()) {
    SCOPED_TRACE(::testing::Message() << "calls " << c.calls << " seconds " << c.seconds);
    ErlangCSession s(c.calls + "\r" + c.days + "\r" + c.busy + "\rs" + c.seconds + "\r.5\r\r");
    s.Run(ScreenId::kErlangCFromCalls);
    const Screen& screen = s.program.GetScreen();
    EXPECT_EQ(screen.OutOfBoundsWrites(), 0);
    EXPECT_EQ(screen.CutCharacters(), 0);
    const std::vector<DelayEchoItem> items = DelayEchoItems(s.program.values);
    ASSERT_EQ(items.size(), 6u);
    // The last item written on each of rows 3 to 5.
    for (int row = 3; row <= 5; ++row) {
      // Items are taken in drawing order, so the last match for a row is the one nothing else
      // covers.
      const DelayEchoItem* last = nullptr;
      for (const DelayEchoItem& item : items) {
        if (item.row == row) last = &item;
      }
      ASSERT_NE(last, nullptr);
      EXPECT_NE(s.Row(row).find(last->Text()), std::string::npos) << "row " << row;
    }
    std::string printed;
    // The line breaks keep an item from being found across the join of two printed lines.
    for (const std::string& line : DelayEchoPrinted(s.program.values)) printed += line + "\n";
    for (const DelayEchoItem& item : items) {
      EXPECT_NE(printed.find(item.Text()), std::string::npos) << item.label;
    }
  }
}

TEST(DelayTableScreen, KeysAtTheEndOfTheTable) {
  struct Case {
    ScreenId screen;
    std::string keys;
    std::string row2;
    std::string row3;
  } cases[] = {
      {ScreenId::kErlangCFromErlangs, "2\r.5\r\rxc", kEntryTitle, "Calculated From Erlangs"},
      {ScreenId::kErlangCFromCcs, "72\r.5\r\rC", kEntryTitle, "Calculated From CCS"},
      {ScreenId::kErlangCFromCalls, "1000\r5\r10\rm3\r.5\r\rc", kEntryTitle,
       "Calculated From Calls"},
      {ScreenId::kErlangCFromErlangs, "2\r.5\r\rE", kErlangCMenuRow, ""},
  };
  for (const Case& c : cases) {
    ErlangCSession s(c.keys);
    s.Run(c.screen);
    EXPECT_EQ(s.Row(2), c.row2) << c.keys;
    // For the menu case row3 is empty, and find returns 0 for an empty string, so only the row 2
    // check decides there.
    EXPECT_NE(s.Row(3).find(c.row3), std::string::npos) << c.keys;
    EXPECT_EQ(s.program.tValues.count, 0) << c.keys;
  }
}

TEST(DelayTableScreen, OverflowShowsTheCalculationBoxAtTheFirstRow) {
  ErlangCSession s("708\r.5\r\r");
  s.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(s.Tones("AlarmTone"), 1);
  EXPECT_NE(s.Row(9).find("CALCULATION NOT POSSIBLE"), std::string::npos);
  EXPECT_EQ(s.Row(1), kEntryTitle);          // over the result screen, before its first row
  EXPECT_EQ(s.Text(10, 1, 21), Spaces(21));  // the first row was never written
  EXPECT_EQ(s.program.screenContext, 17);
  // Try Again draws the entry screen afresh; Exit goes to the menu.
  ErlangCSession again("708\r.5\r\rt");
  again.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(again.Row(3), Spaces(27) + "Calculated From Erlangs");
  EXPECT_EQ(again.Row(7), "What is the traffic load in Erlangs?");
  EXPECT_EQ(again.Row(9).find("CALCULATION"), std::string::npos);
  ErlangCSession leave("708\r.5\r\re");
  leave.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(leave.Row(2), kErlangCMenuRow);
  // 706 Erlangs still give a whole table.
  ErlangCSession whole("706\r9.999\r\r");
  whole.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(whole.Tones("AlarmTone"), 0);
  EXPECT_EQ(whole.Text(10, 1, 3), "707");
}

TEST(DelayTablePrinting, PrintsTheWholeTableAndReturns) {
  ErlangCSession s("2\r.1\r.2\r.5\r\rp");
  s.Run(ScreenId::kErlangCFromErlangs);
  ASSERT_EQ(s.Jobs().size(), 1u);
  // The expected job is rebuilt from the session's own values and thresholds, so these must still
  // be intact once printing is done.
  EXPECT_EQ(s.Jobs()[0].lines, FramedReport(DelayTableReport(s.program.values, s.program.tValues)));
  EXPECT_EQ(s.program.screenContext, 18);
  EXPECT_EQ(s.Text(10, 22, 35), U8("║     OUTPUT HAS BEEN SPOOLED     ║"));
  EXPECT_EQ(s.program.tValues.count, 3);  // kept while the notice waits

  struct Case {
    std::string key;  // on the finished notice
    std::string row2;
    std::string row3;
  } cases[] = {{"c", kEntryTitle, "Calculated From Erlangs"}, {"e", kErlangCMenuRow, ""}};
  for (const Case& c : cases) {
    // The p prints, x is refused on the notice, and the last key leaves it. Either way out clears
    // the thresholds, which the notice itself had kept.
    ErlangCSession k("2\r.1\r.2\r.5\r\rpx" + c.key);
    k.Run(ScreenId::kErlangCFromErlangs);
    EXPECT_EQ(k.Tones("ErrorTone"), 1) << c.key;  // x on the notice
    EXPECT_EQ(k.Row(2), c.row2) << c.key;
    EXPECT_NE(k.Row(3).find(c.row3), std::string::npos) << c.key;
    EXPECT_EQ(k.program.tValues.count, 0) << c.key;
  }
}

TEST(DelayTablePrinting, PrinterFault) {
  // Print again sends the whole report from its opening empty line.
  ErlangCSession s("2\r.1\r.2\r.5\r\rp");
  // The fault is armed before Run and covers one attempt only, so a second p, as in the next
  // session, gets through.
  s.console.GetMemoryPrinter().FailNext(1);
  s.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(s.program.screenContext, 18);
  EXPECT_NE(s.Row(9).find("PRINTER NOT READY"), std::string::npos);
  EXPECT_EQ(s.Tones("AlarmTone"), 1);
  ErlangCSession again("2\r.1\r.2\r.5\r\rpp");
  again.console.GetMemoryPrinter().FailNext(1);
  again.Run(ScreenId::kErlangCFromErlangs);
  ASSERT_EQ(again.Jobs().size(), 1u);
  EXPECT_EQ(again.Jobs()[0].lines,
            FramedReport(DelayTableReport(again.program.values, again.program.tValues)));
  // Two lines of the frame, seven table rows for 3 to 9 circuits, and the report's eight other
  // lines. A job resumed midway would be shorter.
  EXPECT_EQ(again.Jobs()[0].lines.size(), 2u + 8u + 7u);
  EXPECT_NE(again.Row(10).find("OUTPUT HAS BEEN SPOOLED"), std::string::npos);
  // Exit goes to the Erlang C menu.
  ErlangCSession leave("2\r.1\r.2\r.5\r\rpe");
  leave.console.GetMemoryPrinter().FailNext(1);
  leave.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(leave.Row(2), kErlangCMenuRow);
  EXPECT_EQ(leave.program.tValues.count, 0);
}

TEST(ErlangCReverse, AnswersOnTheScreen) {
  struct Case {
    std::string keys;
    std::string t, target, circuits, erlangs, ccs;
  } cases[] = {
      {".1\r.05\r10\r", "0.100", ".0500", " 10", "  5.702", "  205.272"},
      {"0\r.2\r5\r", "0.000", ".2000", " 5", "  2.847", "  102.492"},
      {".5\r.1\r20\r", "0.500", ".1000", " 20", " 17.173", "  618.228"},
      {"1\r.01\r3\r", "1.000", ".0100", " 3", "  0.941", "   33.876"},
  };
  for (const Case& c : cases) {
    ErlangCSession s(c.keys);
    s.Run(ScreenId::kErlangCReverse);
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(s.Row(2), kEntryTitle);
    EXPECT_EQ(s.Row(3), Spaces(29) + "Reverse Calculation");
    EXPECT_EQ(s.Row(6), "t = " + c.t);
    EXPECT_EQ(s.Row(7), "Delay > t = " + c.target);
    EXPECT_EQ(s.Row(8), "Number of Circuits = " + c.circuits);
    EXPECT_EQ(s.Row(12),
              "      The number of Erlangs carried under these assumptions is " + c.erlangs);
    EXPECT_EQ(s.Row(14), "      The number of CCS carried under these assumptions is " + c.ccs);
    EXPECT_EQ(
        s.Row(25),
        U8("──────────────────────── Print  Calculate Another  Exit ───────────────────────"));
    EXPECT_EQ(s.program.screenContext, 19);
  }
  ErlangCSession s(".1\r.05\r10\r");
  s.Run(ScreenId::kErlangCReverse);
  EXPECT_EQ(s.Fg(6, 1), 2);
  EXPECT_EQ(s.Fg(6, 5), 7);
  EXPECT_EQ(s.Fg(12, 7), 2);
  // Columns 68 and 66 fall inside the two figures, which stand out in bright white from the green
  // sentence.
  EXPECT_EQ(s.Fg(12, 68), 15);
  EXPECT_EQ(s.Fg(14, 66), 15);
  EXPECT_EQ(s.Fg(25, 26), 15);
}

TEST(ErlangCReverse, KeysOverflowAndPrinting) {
  struct Case {
    std::string keys;
    std::string row2;
    std::string row3;
  } cases[] = {
      {".1\r.05\r10\rxc", kEntryTitle, "Reverse Calculation"},
      {".1\r.05\r10\rE", kErlangCMenuRow, ""},
      {".1\r.05\r10\rpc", kEntryTitle, "Reverse Calculation"},
      {".1\r.05\r10\rpe", kErlangCMenuRow, ""},
      // more than about 710 circuits: the search overflows
      {".5\r.1\r711\rt", kEntryTitle, "Reverse Calculation"},
      {".5\r.1\r711\re", kErlangCMenuRow, ""},
  };
  for (const Case& c : cases) {
    ErlangCSession s(c.keys);
    s.Run(ScreenId::kErlangCReverse);
    EXPECT_EQ(s.Row(2), c.row2) << c.keys;
    EXPECT_NE(s.Row(3).find(c.row3), std::string::npos) << c.keys;
    // The answer screen has the same rows 2 and 3, so only the first question on row 10 proves
    // that the calculation was started afresh.
    if (c.row2 == kEntryTitle) {
      EXPECT_EQ(s.Row(10), "What is the multiple of the call holding time = t?") << c.keys;
    }
  }
  ErlangCSession overflow(".5\r.1\r711\r");
  overflow.Run(ScreenId::kErlangCReverse);
  EXPECT_EQ(overflow.Tones("AlarmTone"), 1);
  EXPECT_NE(overflow.Row(9).find("CALCULATION NOT POSSIBLE"), std::string::npos);

  ErlangCSession printed(".1\r.05\r10\rp");
  printed.Run(ScreenId::kErlangCReverse);
  ASSERT_EQ(printed.Jobs().size(), 1u);
  // Building the report again from the stored result must give the printed lines, which holds only
  // if printing leaves program.reverse as it was.
  EXPECT_EQ(printed.Jobs()[0].lines, FramedReport(ErlangCReverseReport(printed.program.reverse)));
  EXPECT_EQ(printed.program.screenContext, 20);

  // A printer that is not ready: the box, then Print again or Exit.
  ErlangCSession fault(".1\r.05\r10\rp");
  fault.console.GetMemoryPrinter().FailNext(1);
  fault.Run(ScreenId::kErlangCReverse);
  EXPECT_NE(fault.Row(9).find("PRINTER NOT READY"), std::string::npos);
  EXPECT_EQ(fault.program.screenContext, 20);
  // The first p asks for the printout and meets the fault; the second, pressed at the box, sends
  // it again.
  ErlangCSession again(".1\r.05\r10\rpp");
  again.console.GetMemoryPrinter().FailNext(1);
  again.Run(ScreenId::kErlangCReverse);
  ASSERT_EQ(again.Jobs().size(), 1u);
  EXPECT_EQ(again.Jobs()[0].lines, FramedReport(ErlangCReverseReport(again.program.reverse)));
  ErlangCSession leave(".1\r.05\r10\rpe");
  leave.console.GetMemoryPrinter().FailNext(1);
  leave.Run(ScreenId::kErlangCReverse);
  EXPECT_EQ(leave.Row(2), kErlangCMenuRow);
}

}  // namespace
}  // namespace zx
