#pragma once

// The csv file of --input, or standard input for "-", as every command that
// reads cases from a file opens it.

#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "cli/io/csv_reader.h"
#include "cli/io/result_writer.h"
#include "console/output_sink.h"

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

// Opens path ("-" is in) and reads its header row; answers, if given, is
// the sink that ReadRow hands on before waiting on standard input. Throws
// UsageError for a directory, a file that cannot be opened or read, and a
// file without a header row.
void OpenInput(InputFile& file, const std::string& path, std::istream& in,
               OutputSink* answers = nullptr);

enum class RowRead { kRow, kEnd, kFailed };

// Reads the file's next row into row. A row that cannot be read (a read
// error, a malformed row) is answered on writer by its error, as a case of
// its own, and ends the reading: kFailed.
RowRead ReadRow(InputFile& file, CsvRow& row, ResultWriter& writer);

}  // namespace zx
