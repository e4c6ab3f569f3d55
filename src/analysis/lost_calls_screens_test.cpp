#include "analysis/lost_calls_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "all_screens.h"
#include "analysis/load_echo.h"
#include "erlangb/model/erlangb_model.h"
#include "poisson/model/poisson_model.h"
#include "screen_test.h"

// The lost-calls screens written once, tested over both descriptions in the
// whole program: each case is a row for Erlang B or for Poisson.

namespace zx {
namespace {

using testing::U8;

struct Analysis {
  std::string_view name;
  std::string menuRow;
  std::string_view title;  // in the title bar of every screen of the analysis
  ScreenId reverse;
};

const Analysis& ErlangB() {
  static const Analysis kErlangB{
      "Erlang B",
      U8("════════════════════════════════ ERLANG B MENU ════════════════════════════════"),
      "Erlang B Analysis", ScreenId::kErlangBReverse};
  return kErlangB;
}

const Analysis& Poisson() {
  static const Analysis kPoisson{
      "Poisson",
      U8("════════════════════════════════ POISSON MENU ════════════════════════════════"),
      "Poisson Analysis", ScreenId::kPoissonReverse};
  return kPoisson;
}

// Only a whole number of circuits has a load it can carry: 2.5 and 0 are
// asked again; C on the answer asks the grade of service afresh.
TEST(LostCallsScreens, ReverseRefusesACountThatIsNotWhole) {
  for (const Analysis* analysis : {&ErlangB(), &Poisson()}) {
    SCOPED_TRACE(analysis->name);
    testing::ScreenSession refused({RegisterAllScreens});
    refused.Type(".01\r2.5\r0\r").Run(analysis->reverse);
    EXPECT_EQ(refused.Tones("ErrorTone"), 2);
    EXPECT_EQ(refused.Row(12), "How many circuits are there?");
    EXPECT_EQ(refused.Text(25, 21, 11), " Quibbex = ");

    testing::ScreenSession again({RegisterAllScreens});
    again.Type(".01\r2.5\r3\rc").Run(analysis->reverse);
    EXPECT_EQ(again.program.reverse.circuits, 3);
    EXPECT_EQ(again.Row(10), "What is the Grade of Service?");
  }
}

// C on a result bar (forward result, Continue bar, final bar of a table) opens
// the entry screen of the way the load was entered, afresh; E, there or typed
// into a field, the analysis menu.
TEST(LostCallsScreens, KeysOfTheResultBars) {
  struct Case {
    const Analysis& analysis;
    ScreenId start;
    std::string keys;
    std::string subtitle;  // of the entry screen C opens; empty: the menu
    int fieldRow;
    std::string question;  // asked afresh on fieldRow
  } cases[] = {
      // forward result
      {ErlangB(), ScreenId::kErlangBFromErlangs, "5\rs.01\rxc", "Calculated From Erlangs", 8,
       "What is the traffic load in Erlangs?"},
      {ErlangB(), ScreenId::kErlangBFromErlangs, "5\rs.01\re", "", 0, ""},
      {ErlangB(), ScreenId::kErlangBFromCcs, "100\rs.01\rc", "Calculated From CCS", 8,
       "What is the traffic load in CCS?"},
      {Poisson(), ScreenId::kPoissonFromCcs, "36\rs.01\rc", "Calculated From CCS", 8,
       "What is the traffic load in CCS?"},
      {Poisson(), ScreenId::kPoissonFromCalls, "1000\r5\r10\rs180\rs.01\rc",
       "Calculated From Calls", 6, "What are the total number of calls per period?"},
      {Poisson(), ScreenId::kPoissonFromErlangs, "1\rs.01\re", "", 0, ""},
      // the table's Continue bar
      {ErlangB(), ScreenId::kErlangBFromErlangs, "5\rl.01\re", "", 0, ""},
      {Poisson(), ScreenId::kPoissonFromErlangs, "10\rl.001\rE", "", 0, ""},
      // the table's final bar
      {ErlangB(), ScreenId::kErlangBFromErlangs, "2\rl.01\rC", "Calculated From Erlangs", 8,
       "What is the traffic load in Erlangs?"},
      {ErlangB(), ScreenId::kErlangBFromErlangs, "2\rl.01\rqE", "", 0, ""},
      {Poisson(), ScreenId::kPoissonFromCcs, "36\rl.01\rxc", "Calculated From CCS", 8,
       "What is the traffic load in CCS?"},
      {Poisson(), ScreenId::kPoissonFromErlangs, "1\rl.01\rC", "Calculated From Erlangs", 8,
       "What is the traffic load in Erlangs?"},
      {Poisson(), ScreenId::kPoissonFromErlangs, "1\rl.01\re", "", 0, ""},
      // E typed into a field
      {Poisson(), ScreenId::kPoissonFromErlangs, "1\rSe\r", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.analysis.name) + ": " + c.keys);
    testing::ScreenSession s({RegisterAllScreens});
    s.Type(c.keys).Run(c.start);
    if (c.subtitle.empty()) {
      EXPECT_EQ(s.Row(2), c.analysis.menuRow);
      continue;
    }
    EXPECT_NE(s.Row(2).find(c.analysis.title), std::string::npos);
    EXPECT_NE(s.Row(3).find(c.subtitle), std::string::npos);
    EXPECT_EQ(s.Row(c.fieldRow), c.question);
    EXPECT_EQ(s.Text(25, 21, 11), " Quibbex = ");
  }
}

// The widest replies the calls questions take: the echo above the result is
// drawn on the screen without a character cut or aimed off it, each row
// showing whole the item written last on it (the one at column 42, which
// covers what it reaches), and the printed echo keeps every item whole.
TEST(LostCallsScreens, TheEchoOfTheWidestRepliesStaysOnTheScreen) {
  for (const Analysis* analysis : {&ErlangB(), &Poisson()}) {
    for (const testing::CallsReplies& c : testing::WidestCallsReplies()) {
      SCOPED_TRACE(::testing::Message()
                   << analysis->name << " calls " << c.calls << " seconds " << c.seconds);
      testing::ScreenSession s({RegisterAllScreens});
      s.Type(c.calls + "\r" + c.days + "\r" + c.busy + "\rs" + c.seconds + "\rs.5\r");
      s.Run(analysis == &ErlangB() ? ScreenId::kErlangBFromCalls : ScreenId::kPoissonFromCalls);
      const Screen& screen = s.program.GetScreen();
      EXPECT_EQ(screen.OutOfBoundsWrites(), 0);
      EXPECT_EQ(screen.CutCharacters(), 0);
      const std::vector<LoadEchoRow> rows = LoadEchoItems(s.program.values);
      const std::vector<std::string> printed = LoadEchoPrinted(s.program.values);
      ASSERT_EQ(rows.size(), 4u);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const LoadEchoItem& last = rows[i].right.label.empty() ? rows[i].left : rows[i].right;
        std::string shown;
        for (int row = 1; row <= Screen::kRows; ++row) {
          if (s.console.Row(row).find(last.label + last.value) != std::string::npos) {
            shown = last.label + last.value;
          }
        }
        EXPECT_EQ(shown, last.label + last.value) << "echo row " << i + 1;
        std::string everyPrinted;
        for (const std::string& line : printed) everyPrinted += line + "\n";
        for (const LoadEchoItem* item : {&rows[i].left, &rows[i].right}) {
          EXPECT_NE(everyPrinted.find(item->label + item->value), std::string::npos) << item->label;
        }
      }
    }
  }
}

// At the largest load the walks take, every row of every page of the circuit
// table fits the 80 columns whole, and nothing is drawn off the screen. The
// table's last row is the forward answer; a page breaks after each eleventh
// row from circuit 11 on, the last included.
TEST(LostCallsScreens, EveryTableRowAtTheLargestLoadFitsTheScreen) {
  struct Case {
    const Analysis* analysis;
    ScreenId fromErlangs;
    ForwardResult (*circuitsNeeded)(double load, double gos);
    const char* gos;
  } cases[] = {
      {&ErlangB(), ScreenId::kErlangBFromErlangs, ErlangBCircuitsNeeded, ".9"},
      {&ErlangB(), ScreenId::kErlangBFromErlangs, ErlangBCircuitsNeeded, ".5"},
      {&Poisson(), ScreenId::kPoissonFromErlangs, PoissonCircuitsNeeded, ".5"},
      {&Poisson(), ScreenId::kPoissonFromErlangs, PoissonCircuitsNeeded, ".000001"},
  };
  const double load = 709.7;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.analysis->name << " gos " << c.gos);
    const double last = c.circuitsNeeded(load, std::stod(c.gos)).circuits;
    testing::ScreenSession s({RegisterAllScreens});
    s.Type("709.7\rl" + std::string(c.gos) + "\r" +
           std::string(static_cast<std::size_t>(last) / 11, 'c'));
    s.Run(c.fromErlangs);
    EXPECT_EQ(s.program.GetScreen().CutCharacters(), 0);
    EXPECT_EQ(s.program.GetScreen().OutOfBoundsWrites(), 0);
    EXPECT_NE(s.Row(25).find("Print Table"), std::string::npos);
  }
}

}  // namespace
}  // namespace zx
