// An input file's text as the command line reads it, any bytes at all: the
// csv reader and the escaping of what it read for messages.
//
// The reader ends (every row it gives has at least one cell that is not
// empty, its lines rise, no row is longer than the longest row) and any
// error it throws names a line. Every cell escaped is printable: no C0 or C1
// control, no DEL, nothing that is not UTF-8; escaping it again changes
// nothing; and it differs from the cell only where the cell has such bytes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/io/csv_reader.h"
#include "fuzz_failure.h"
#include "text/escaped_text.h"

namespace {

using zx::fuzz::Fail;
using zx::fuzz::IsShowable;
using zx::fuzz::Printable;

void CheckEscaped(const std::string& cell) {
  const std::string shown = zx::EscapedText(cell);
  if (!IsShowable(shown)) Fail("escaped text is showable", Printable(cell));
  if (zx::EscapedText(shown) != shown) Fail("escaped text escapes to itself", Printable(cell));
  if (IsShowable(cell) && shown != cell) Fail("showable text stays as it is", Printable(cell));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::stringbuf buffer(text);
  zx::CsvReader reader(buffer);
  zx::CsvRow row;
  int line = 0;
  try {
    while (reader.Next(row)) {
      if (row.line <= line) Fail("rows come line after line", Printable(text));
      line = row.line;
      std::size_t length = 0;
      bool someCell = false;
      for (const std::string& cell : row.cells) {
        length += cell.size() + 1;
        someCell = someCell || !cell.empty();
        CheckEscaped(cell);
      }
      if (!someCell) Fail("an empty row is skipped", Printable(text));
      if (length > zx::CsvReader::kLongestRow + 1)
        Fail("a row is at most the longest", Printable(text));
    }
  } catch (const std::invalid_argument& bad) {
    if (std::string_view(bad.what()).substr(0, 5) != "line ") {
      Fail("a reading error names its line", bad.what());
    }
  }
  CheckEscaped(text);
  return 0;
}
