// Help text broken into lines of 80 columns.

#include "cli/framework/help_format.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

// Runs FittedLines over a table of texts, widths and expected results, covering breaks at blanks,
// hanging indents, breaks after commas, and lines left whole. Each row is independent, so a new
// case needs only a new row.
TEST(HelpFormat, LongLinesBreakAtBlanksUnderTheirColumn) {
  // With this prefix, "the load in" ends at column 41, and the blank there is the last one within
  // the width of 44, so Erlangs moves to the next line.
  const std::string option = "  --erlangs LIST              ";  // the description at column 30
  struct Case {
    std::string what;
    std::string text;
    std::size_t width;
    std::string fitted;
  } cases[] = {
      {"a line that fits", "short line\n", 20, "short line\n"},
      {"exactly the width", "0123456789 123456789", 20, "0123456789 123456789"},
      {"a paragraph", "one two three four five six", 10, "one two\nthree four\nfive six"},
      {"an indented line keeps its indent", "  one two three four", 10,
       "  one two\n  three\n  four"},
      {"an option row goes on under its description", option + "the load in Erlangs (> 0)", 44,
       option + "the load in\n" + std::string(30, ' ') + "Erlangs (> 0)"},
      {"a command's summary goes on under its description",
       "  size MODEL  circuits needed, carried load", 30,
       "  size MODEL  circuits needed,\n              carried load"},
      {"a word longer than a line breaks after a comma", "{erlang-b,poisson,engset}", 12,
       "{erlang-b,\npoisson,\nengset}"},
      {"a word without a place to break stays whole", "abcdefghijklmnop", 10, "abcdefghijklmnop"},
      {"blank lines are kept", "a\n\nb\n", 10, "a\n\nb\n"},
  };
  // The trace names the row in a failure message, and EXPECT_EQ lets the remaining rows run after
  // one fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FittedLines(c.text, c.width), c.fitted);
  }
}

}  // namespace
}  // namespace zx
