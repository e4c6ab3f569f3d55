#include "analysis/reverse_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "all_screens.h"
#include "screen_test.h"

namespace zx {
namespace {

// The blinking WAIT marks are on the screen while the search runs, over the
// bare rule; the answers take their places once it is done. One row for the
// reverse calculation of each analysis, in the whole program.
TEST(ReverseAnswer, WaitMarksBlinkWhileTheSearchRuns) {
  struct Case {
    std::string_view analysis;
    ScreenId reverse;
    std::string keys;
    std::string erlangs;  // at row 12, column 64, once the search is done
    std::string ccs;      // at row 14, column 60
  } cases[] = {
      {"Erlang B", ScreenId::kErlangBReverse, ".01\r5\r", "  1.360", "   48.960"},
      {"Poisson", ScreenId::kPoissonReverse, ".01\r10\r", "  4.130", "  148.680"},
      {"Erlang C", ScreenId::kErlangCReverse, ".1\r.05\r10\r", "  5.702", "  205.272"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.analysis);
    testing::BasicScreenSession<testing::ShowRecorder> s({RegisterAllScreens});
    s.Type(c.keys).Run(c.reverse);
    ASSERT_EQ(s.console.shown.size(), 1u);
    const Screen& shown = s.console.shown[0];
    EXPECT_EQ(shown.TextAt(12, 64, 6), " WAIT ");
    EXPECT_EQ(shown.TextAt(14, 60, 6), " WAIT ");
    for (const int col : {64, 65, 66}) {
      EXPECT_EQ(shown.At(12, col).fg, 16) << col;
      EXPECT_EQ(shown.At(12, col).bg, 7) << col;
    }
    EXPECT_EQ(shown.At(14, 61).fg, 16);
    EXPECT_EQ(shown.At(14, 65).bg, 7);
    EXPECT_EQ(shown.RowText(25), std::string(79, '\xC4') + " ");  // no hint line
    EXPECT_EQ(s.Text(12, 64, 7), c.erlangs);
    EXPECT_EQ(s.Text(14, 60, 9), c.ccs);
  }
}

}  // namespace
}  // namespace zx
