#pragma once

// A csv text as rows of cells: the first row is the header. Cells are
// separated by commas; a cell in double quotes may hold commas, line ends
// and doubled quotes; blanks around an unquoted cell are dropped. Lines end
// in LF or CR LF; empty lines are skipped; a leading UTF-8 byte order mark
// is dropped.

#include <string>
#include <string_view>
#include <vector>

namespace zx {

struct CsvRow {
  int line = 0;  // where the row starts, counted from 1
  std::vector<std::string> cells;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

// Throws std::invalid_argument for a quoted cell that is not closed, or a
// text without a header.
CsvTable ReadCsvTable(std::string_view text);

}  // namespace zx
