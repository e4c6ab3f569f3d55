// The distances between names and the suggestions made from them.

#include "cli/framework/suggestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx {
namespace {

TEST(Suggestion, EditDistanceCountsOneEditPerLetterAndSwap) {
  struct Case {
    std::string a;
    std::string b;
    NameForm form;
    std::size_t distance;
  } cases[] = {
      {"--erlangs", "--erlangs", NameForm::kExact, 0},
      {"--erlang", "--erlangs", NameForm::kExact, 1},  // a letter dropped
      {"--erlangss", "--erlangs", NameForm::kExact, 1},
      {"--gas", "--gos", NameForm::kExact, 1},  // changed
      {"--ath", "--aht", NameForm::kExact, 1},  // two neighbours swapped
      {"", "gos", NameForm::kExact, 3},
      {"date", "days", NameForm::kExact, 2},
      {"Erlangs", "erlangs", NameForm::kExact, 1},
      // Headers: blanks trimmed, case aside, - and _ alike.
      {" Erlangs ", "erlangs", NameForm::kHeader, 0},
      {"Busy-Percent", "busy_percent", NameForm::kHeader, 0},
      {"gos_", "gos", NameForm::kHeader, 1},
      {"erlang", "erlangs", NameForm::kHeader, 1},
      {"date", "days", NameForm::kHeader, 2},
      {"queue", "gos", NameForm::kHeader, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(EditDistance(c.a, c.b, c.form), c.distance);
    EXPECT_EQ(EditDistance(c.b, c.a, c.form), c.distance);
  }
}

TEST(Suggestion, NearestNameIsTheOneClosestWithinReach) {
  const std::vector<std::string> options = {"--erlangs", "--ccs", "--calls",
                                            "--gos",     "--t",   "--target"};
  struct Case {
    std::string word;
    std::size_t most;
    std::string nearest;
  } cases[] = {
      {"--erlang", 2, "--erlangs"},
      {"--erlangs", 2, "--erlangs"},
      {"--cals", 2, "--calls"},
      {"--targt", 2, "--target"},
      {"--bogus", 2, ""},    // nothing near
      {"--erlan", 1, ""},    // beyond the reach
      {"--cc", 1, "--ccs"},  // one edit from --ccs, two from any other
      {"--cal", 2, ""},      // two from --calls and from --ccs alike: no guess
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(NearestName(c.word, options, c.most), c.nearest);
  }
}

}  // namespace
}  // namespace zx
