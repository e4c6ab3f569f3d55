/*
 * Runs the load entry screens from typed keys through to the Poisson table and checks the text,
 * colours and error tones left behind. A run ends when its keys are used up, so a script can stop
 * at the bar or page under test and the screen is read as it stands. The expected carried load is
 * the offered load times one minus the blocking, which ties the two figures of a row together.
 */
#include "poisson/poisson_table_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poisson/poisson_screens.h"
#include "screen_test.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::Spaces;
using testing::TrimRight;
using testing::U8;

// Circuit count at column 20, carried load at 32, blocking at 52.
std::string TableRow(const std::string& circuits, const std::string& carried,
                     const std::string& blocking) {
  // The texts fill 5, 11 and 11 columns: 19 blanks put the count at 20 to 24, 7 more put the
  // carried load at 32 to 42, and 9 more put the blocking at 52.
  return Spaces(19) + circuits + Spaces(7) + carried + Spaces(9) + blocking;
}

const std::string kLimitMessage =
    Spaces(9) + "The analysis has reached the Grade of Service limit selected.";
constexpr std::string_view kContinueBar =
    "─────────────────────────────── Continue  Exit ────────────────────────────────";
constexpr std::string_view kPrintTableBar =
    "──────────────────── Print Table  Calculate Another  Exit ─────────────────────";

class PoissonTableScreenTest : public testing::ScreenTest {
 protected:
  // Runs start at an entry screen and reach the table through the registered screens, so
  // registration comes first.
  void SetUp() override {
    RegisterShellScreens(program);
    RegisterPoissonScreens(program);
  }
  // The table area, rows 12 to 22, right-trimmed.
  std::vector<std::string> TableArea() const {
    std::vector<std::string> rows;
    for (int r = 12; r <= 22; ++r) rows.push_back(Row(r));
    return rows;
  }
};

TEST_F(PoissonTableScreenTest, OneErlangToALimitOfOnePercentFitsOnePage) {
  console.Type("1\rl.01\r");
  Run(ScreenId::kPoissonFromErlangs);
  EXPECT_EQ(Row(3), "");
  EXPECT_EQ(Row(4), "GOS limit = p.0100000");
  EXPECT_EQ(Row(6), "Traffic load in CCS =    36.000");
  EXPECT_EQ(Row(9), Spaces(32) + "Total Load" + Spaces(9) + "Trunk Group");
  EXPECT_EQ(Row(10),
            Spaces(17) + "Circuit" + Spaces(11) + "Carried" + Spaces(4) + "Grade of Service");
  EXPECT_EQ(Row(11), "");
  // With 1 Erlang, 4 circuits still block 0.01899, above .01, and 5 block 0.00366, so the walk
  // ends after six rows and the other five of the area stay blank.
  const std::vector<std::string> expected = {
      TableRow("   0.", "    0.00000", "    1.00000"),
      TableRow("   1.", "    0.36788", "    0.63212"),
      TableRow("   2.", "    0.73576", "    0.26424"),
      TableRow("   3.", "    0.91970", "    0.08030"),
      TableRow("   4.", "    0.98101", "    0.01899"),
      TableRow("   5.", "    0.99634", "    0.00366"),
      "",
      "",
      "",
      "",
      "",
  };
  EXPECT_EQ(TableArea(), expected);
  EXPECT_EQ(Row(23), kLimitMessage);
  EXPECT_EQ(Row(25), U8(kPrintTableBar));
  EXPECT_EQ(Fg(4, 12), 7);  // the blank before the p in light grey
  EXPECT_EQ(Fg(9, 33), 15);
  EXPECT_EQ(Fg(10, 47), 15);
  EXPECT_EQ(Fg(12, 23), 7);
  EXPECT_EQ(Fg(23, 10), 15);
  EXPECT_EQ(Fg(25, 22), 15);  // P
  EXPECT_EQ(Fg(25, 23), 2);
  EXPECT_EQ(Fg(25, 20), 4);
  EXPECT_EQ(program.screenContext, 10);
}

TEST_F(PoissonTableScreenTest, TenErlangsToOnePerMilleTakesThreePages) {
  console.Type("10\rl.001\r");
  Run(ScreenId::kPoissonFromErlangs);
  std::vector<std::string> area = TableArea();
  EXPECT_EQ(area.front(), TableRow("   0.", "    0.00000", "    1.00000"));
  EXPECT_EQ(area.back(), TableRow("  10.", "    4.57930", "    0.54207"));
  // No limit message yet: 10 circuits block 0.54207, far above .001.
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(Row(25), U8(kContinueBar));
  EXPECT_EQ(Fg(25, 31), 4);
  EXPECT_EQ(Fg(25, 33), 15);  // C
  EXPECT_EQ(Fg(25, 34), 2);
  EXPECT_EQ(Fg(25, 43), 15);  // E

  // Each run below starts the screen afresh and pages on with C.
  console.Type("10\rl.001\rc");
  Run(ScreenId::kPoissonFromErlangs);
  area = TableArea();
  EXPECT_EQ(Row(9), Spaces(32) + "Total Load" + Spaces(9) + "Trunk Group");  // headings stay
  EXPECT_EQ(area.front(), TableRow("  11.", "    5.83040", "    0.41696"));
  EXPECT_EQ(area.back(), TableRow("  21.", "    9.98412", "    0.00159"));
  EXPECT_EQ(Row(25), U8(kContinueBar));

  console.Type("10\rl.001\rcC");
  Run(ScreenId::kPoissonFromErlangs);
  area = TableArea();
  EXPECT_EQ(area.front(), TableRow("  22.", "    9.99300", "    0.00070"));
  // Only 22 circuits were left to show, so blank rows here prove that the second page was erased.
  for (std::size_t i = 1; i < area.size(); ++i) EXPECT_EQ(area[i], "") << i;
  EXPECT_EQ(Row(11), "");
  EXPECT_EQ(Row(23), kLimitMessage);
  EXPECT_EQ(Row(25), U8(kPrintTableBar));
}

TEST_F(PoissonTableScreenTest, APageBreaksOnlyWhenAnotherRowIsDue) {
  // 5 Erlangs to 0.04: the eleventh row, 10 circuits, meets the limit.
  console.Type("5\rl.04\r");
  Run(ScreenId::kPoissonFromErlangs);
  // Counts 0 to 10 fill the page exactly, and 0.03183 already meets .04, so the closing bar
  // appears without a Continue.
  EXPECT_EQ(Row(22), TableRow("  10.", "    4.84086", "    0.03183"));
  EXPECT_EQ(Row(23), kLimitMessage);
  EXPECT_EQ(Row(25), U8(kPrintTableBar));
  // 5 Erlangs to 0.03: one row more, on a second page.
  console.Type("5\rl.03\rc");
  Run(ScreenId::kPoissonFromErlangs);
  // 0.03183 misses .03, so 11 circuits open a second page.
  EXPECT_EQ(Row(12), TableRow("  11.", "    4.93152", "    0.01370"));
  EXPECT_EQ(Row(13), "");
  EXPECT_EQ(Row(23), kLimitMessage);
}

TEST_F(PoissonTableScreenTest, CallsEntryEchoesOnRowsFourToSeven) {
  // 1000 calls over 5 days with 10 percent in the busy hour are 20 calls; at 3 minutes each that
  // makes 60 minutes, or 1 Erlang, so the row for 5 circuits matches the one-Erlang test.
  console.Type("1000\r5\r10\rm3\rl.01\r");
  Run(ScreenId::kPoissonFromCalls);
  EXPECT_EQ(Row(4), "# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000");
  EXPECT_EQ(Row(7), "Holding Time in Minutes =   3.00");
  EXPECT_EQ(Row(8), "");
  EXPECT_EQ(Row(17), TableRow("   5.", "    0.99634", "    0.00366"));
  EXPECT_EQ(Row(23), kLimitMessage);
  EXPECT_EQ(program.screenContext, 8);
}

TEST_F(PoissonTableScreenTest, UnacceptedKeysOnTheBarsOnlySoundErrorTone) {
  // x and p are refused on the first page, q on the second and again on the closing bar, giving
  // four tones. The p has to come early, since the closing bar offers Print Table.
  console.Type("10\rl.001\rxpcqcq");
  Run(ScreenId::kPoissonFromErlangs);
  EXPECT_EQ(Tones("ErrorTone"), 4);
  EXPECT_EQ(Row(23), kLimitMessage);
  EXPECT_EQ(Row(25), U8(kPrintTableBar));
}

}  // namespace
}  // namespace zx
