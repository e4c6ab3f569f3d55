#pragma once

// The csv file of --input, or standard input for "-", as every command that
// reads cases from a file opens it.

#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "cli/csv_reader.h"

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

}  // namespace zx
