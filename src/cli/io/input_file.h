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

namespace zx {

// An input file, or standard input, open for reading, its header read.
struct InputFile {
  std::string where;  // "--input PATH", escaped, for messages
  std::ifstream stream;
  std::unique_ptr<CsvReader> reader;
  std::vector<std::string> header;
};

// Opens path ("-" is in) and reads its header row. Throws UsageError for a
// directory, a file that cannot be opened or read, and a file without a
// header row.
void OpenInput(InputFile& file, const std::string& path, std::istream& in);

enum class RowRead { kRow, kEnd, kFailed };

// Reads the file's next row into row. A row that cannot be read (a read
// error, a malformed row) is answered on writer by its error, as a case of
// its own, and ends the reading: kFailed.
RowRead ReadRow(InputFile& file, CsvRow& row, ResultWriter& writer);

}  // namespace zx
