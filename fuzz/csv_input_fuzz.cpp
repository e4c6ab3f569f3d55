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

#include "cli/csv_reader.h"
#include "cli/escaped_text.h"
#include "fuzz_failure.h"

namespace {

using zx::fuzz::Fail;
using zx::fuzz::Printable;

// Valid UTF-8 with no control character, C1 included.
bool IsShowable(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7F) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07U;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if ((byte & 0xC0U) != 0x80) return false;
      code = (code << 6) | (byte & 0x3FU);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F) {
      return false;
    }
    i += length;
  }
  return true;
}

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
