#include "console/printer_bytes.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(PrinterBytesTest, LinesEndedByTheDestinationsLineEnd) {
  struct Case {
    bool characterDevice;
    std::vector<std::string> lines;
    std::string bytes;
  } cases[] = {
      // A report: its opening empty line, text with leading blanks, the form feed.
      {false, {"", "     Erlang B", "\f"}, "\n     Erlang B\n\f\n"},
      {true, {"", "     Erlang B", "\f"}, "\r\n     Erlang B\r\n\f\r\n"},
      // Only a line that is exactly a form feed goes without a line end.
      {false, {"\f", "x\f", "\f\f"}, "\f\nx\f\n\f\f\n"},
      {true, {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintJobBytes(PrintJob{"t", c.lines}, PrinterLineEnd(c.characterDevice)), c.bytes)
        << "character device " << c.characterDevice;
  }
}

}  // namespace
}  // namespace zx
