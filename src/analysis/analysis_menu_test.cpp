#include "analysis/analysis_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "erlangb/erlangb_screens.h"
#include "erlangc/erlangc_screens.h"
#include "poisson/poisson_screens.h"
#include "screen_test.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::ScreenSession;
using testing::Spaces;
using testing::TrimRight;
using testing::U8;

constexpr std::initializer_list<ScreenSession::Registration> kRegistrations = {
    RegisterShellScreens, RegisterErlangBScreens, RegisterPoissonScreens, RegisterErlangCScreens};

// The menu every analysis shows, one row per analysis: its texts
// and colours, and where each of its keys leads.
TEST(AnalysisMenu, TextsColoursAndKeysOfEachAnalysis) {
  struct Case {
    const char* analysis;
    ScreenId menu;
    std::string titleRow;
    std::string modelRow;
    int lastTitleCol;  // the last column of the title in black on light grey
    int modelCol;
  } cases[] = {
      {"Erlang C", ScreenId::kErlangCMenu,
       U8("════════════════════════════════ ERLANG C MENU ════════════════════════════════"),
       Spaces(26) + "LOST CALLS DELAYED ANALYSIS", 47, 27},
      {"Erlang B", ScreenId::kErlangBMenu,
       U8("════════════════════════════════ ERLANG B MENU ════════════════════════════════"),
       Spaces(26) + "LOST CALLS CLEARED ANALYSIS", 47, 27},
      {"Poisson", ScreenId::kPoissonMenu,
       U8("════════════════════════════════ POISSON MENU ════════════════════════════════"),
       Spaces(27) + "LOST CALLS HELD ANALYSIS", 46, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.analysis);
    ScreenSession s(kRegistrations);
    s.Run(c.menu);
    EXPECT_EQ(s.Row(2), c.titleRow);
    EXPECT_EQ(s.Row(5), c.modelRow);
    EXPECT_EQ(s.Row(8), Spaces(30) + "Available Functions");
    EXPECT_EQ(s.Row(11), Spaces(29) + "Calculate From Calls");
    EXPECT_EQ(s.Row(13), Spaces(28) + "Calculate From Erlangs");
    EXPECT_EQ(s.Row(15), Spaces(30) + "Calculate From CCS");
    EXPECT_EQ(s.Row(17), Spaces(29) + "Reverse Calculation");
    EXPECT_EQ(s.Row(20), Spaces(34) + "MAIN MENU");
    EXPECT_EQ(s.Row(23), Spaces(27) + "Please Choose a Function");
    EXPECT_EQ(s.Row(25), std::string(79, '\xCD'));
    EXPECT_EQ(s.Fg(2, 32), 4);
    EXPECT_EQ(s.Fg(2, 33), 0);  // the blank before the title, and its first letter
    EXPECT_EQ(s.Bg(2, 33), 7);
    EXPECT_EQ(s.Fg(2, 34), 0);
    EXPECT_EQ(s.Bg(2, 34), 7);
    EXPECT_EQ(s.Bg(2, c.lastTitleCol), 7);
    EXPECT_EQ(s.Fg(2, c.lastTitleCol + 1), 4);
    EXPECT_EQ(s.Fg(5, c.modelCol), 15);
    EXPECT_EQ(s.Fg(11, 45), 15);  // C of Calls
    EXPECT_EQ(s.Fg(11, 46), 2);
    EXPECT_EQ(s.Fg(15, 48), 15);  // S of CCS
    EXPECT_EQ(s.Fg(20, 40), 15);  // M of MENU
    EXPECT_EQ(s.Fg(20, 39), 2);

    struct Key {
      char key;
      std::string row3;  // the part of row 3, or of row 2 for the main menu, it opens
    } keys[] = {{'c', "Calculated From Calls"},
                {'E', "Calculated From Erlangs"},
                {'s', "Calculated From CCS"},
                {'R', "Reverse Calculation"},
                {'m', "MAIN MENU"}};
    for (const Key& k : keys) {
      ScreenSession r(kRegistrations);
      r.Type(std::string("x") + k.key);
      r.Run(c.menu);
      const int row = k.key == 'm' ? 2 : 3;
      EXPECT_NE(r.console.Row(row).find(k.row3), std::string::npos) << k.key;
      EXPECT_EQ(r.Tones("ErrorTone"), 1) << k.key;
    }
  }
}

}  // namespace
}  // namespace zx
