#pragma once

// A csv text read a row at a time, so that a file of any length is read in
// constant memory: the first row is the header. Cells are separated by
// commas; a cell in double quotes may hold commas, line ends and doubled
// quotes; blanks around an unquoted cell are dropped. Lines end in LF or
// CR LF; empty lines are skipped; a leading UTF-8 byte order mark is dropped.
// Every byte else is kept as it is, NUL included.

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace zx {

struct CsvRow {
  int line = 0;  // where the row starts, counted from 1
  std::vector<std::string> cells;

  bool operator==(const CsvRow&) const = default;
};

class CsvReader {
 public:
  // A row, line ends and quotes included, may be at most this long: a file
  // that is no csv (a binary file, /dev/zero) is refused within it.
  static constexpr std::size_t kLongestRow = std::size_t{64} * 1024;

  explicit CsvReader(std::streambuf& text) : in(text) {}

  // Reads the next row that is not empty into row; false at the end. Throws
  // std::invalid_argument, naming the row's line, for a quoted cell that is
  // not closed or a row longer than kLongestRow, and std::ios_base::failure
  // when the text cannot be read; no row follows either.
  bool Next(CsvRow& row);

 private:
  int Get();
  int Peek();
  void Counted(CsvRow& row, std::size_t& size);

  std::streambuf& in;
  std::string pending;  // bytes read ahead at the start, looking for the byte order mark
  bool started = false;
  bool ended = false;
  int line = 1;
};

}  // namespace zx
