#pragma once

// Text for programs: a csv cell and a JSON string carry a label's bytes
// exactly, so that what a tool reads back is what was given.
//
// A csv cell is quoted as RFC 4180 says when it holds a comma, a quote or a
// line end, its quotes doubled; also when it begins or ends with a blank,
// which a reader may drop from an unquoted cell. Every other byte is kept.
//
// A JSON string escapes the quote, the backslash and every control: the C0
// controls as JSON's own escapes (\n, \t, \u001b, ...), DEL and the C1
// controls (U+0080 to U+009F) as \u007f to \u009f, so that a JSON text holds
// nothing that drives a terminal and still reads back as the same bytes.
// Bytes that are not UTF-8, which JSON cannot carry, become U+FFFD.

#include <string>
#include <string_view>

namespace zx {

// The cell of text, quoted where it must be.
std::string CsvCell(std::string_view text);
// The same, appended to out: a writer that keeps its line from row to row
// writes a row without allocating.
void AppendCsvCell(std::string& out, std::string_view text);

// The JSON string of text, in its quotes.
std::string JsonString(std::string_view text);
// The same, appended to out; text with nothing to escape (printable ASCII
// without quote or backslash) is copied as it is.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace zx
