#pragma once

// The csv file of --input, or standard input for "-", as every command that
// reads cases from a file opens it, and what every such command does with a
// header written by another tool: its delimiter is read from the header row
// (--delimiter forces it), a column the command does not know is carried
// through to the output unchanged, and a column one edit from an input of the
// command is refused as the misspelling it most likely is.

#include <cstddef>
#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/io/csv_reader.h"
#include "cli/io/result_writer.h"
#include "console/output_sink.h"

namespace CLI {  // NOLINT(readability-identifier-naming): CLI11's own
class App;
}  // namespace CLI

namespace zx {

// An input file, or standard input, open for reading, its header read.
struct InputFile {
  std::string where;  // "--input PATH", escaped, for messages
  std::ifstream stream;
  std::streambuf* source = nullptr;  // the stream's buffer, or standard input's
  std::unique_ptr<CsvReader> reader;
  std::vector<std::string> header;
  // Where the answers go, handed on before a read of standard input that
  // may wait (nothing buffered: a pipe or terminal whose writer has not yet
  // sent the next row), so that a program that sends a row and waits for its
  // answer gets it. A regular file is always ready, and keeps its answers
  // in blocks.
  OutputSink* answers = nullptr;
};

// Adds --delimiter to a command that takes --input; text is what it gives.
void AddDelimiterOption(CLI::App& sub, std::string& text);

// The delimiter --delimiter names (comma, semicolon or tab); kFoundDelimiter
// for the empty text.
char DelimiterNamed(std::string_view text);

// Opens path ("-" is in) and reads its header row, with cells separated by
// delimiter or, kFoundDelimiter, by the one the header row uses; answers, if
// given, is the sink that ReadRow hands on before waiting on standard input.
// Throws UsageError for a directory, a file that cannot be opened or read,
// and a file without a header row.
void OpenInput(InputFile& file, const std::string& path, std::istream& in,
               char delimiter = kFoundDelimiter, OutputSink* answers = nullptr);

// The columns of a header that the command does not know, carried through
// to the output unchanged: before every other column, in their file order.
struct CarriedColumns {
  std::vector<std::size_t> at;  // their places in the header
  std::vector<std::string> names;

  // Their columns of the output; in the text form as wide as their names.
  std::vector<Column> OutputColumns() const;
  // The cells of a row under them, as text (an empty one for a cell the
  // row lacks). The fields name the columns by this object's names.
  Fields FieldsOf(const CsvRow& row) const;
};

// Takes the header's column at as carried, unless its name is one edit from
// one of names, the inputs of the command (compared as headers are: case
// aside, - and _ alike, blanks trimmed; a one-letter name is no misspelling
// of a one-letter input): a misspelt input, refused by a UsageError that
// suggests the name meant; command names the command in the message
// ("size"). A name that csv and json could not write as it is (empty, with a
// quote, a backslash or a control character) is refused too.
void CarryColumn(const InputFile& file, std::size_t at, std::string_view command,
                 const std::vector<std::string>& names, CarriedColumns& carried);

enum class RowRead { kRow, kEnd, kFailed };

// Reads the file's next row into row. A row that cannot be read (a read
// error, a malformed row) is answered on writer by its error, as a case of
// its own, and ends the reading: kFailed.
RowRead ReadRow(InputFile& file, CsvRow& row, ResultWriter& writer);

}  // namespace zx
