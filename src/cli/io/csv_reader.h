#pragma once

// A csv text read a row at a time, so that a file of any length is read in
// constant memory: the first row is the header. Cells are separated by
// commas, semicolons or tabs, one of them for the whole text: as given, or
// the one the header row uses most outside quotes (a comma when it uses
// none), since spreadsheets write semicolons where the comma is the decimal
// mark. A cell in double quotes may hold delimiters, line ends and doubled
// quotes; blanks around an unquoted cell are dropped. Lines end in LF or
// CR LF; empty lines are skipped; a leading UTF-8 byte order mark is dropped.
// Every byte else is kept as it is, NUL included.

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace zx {

// A delimiter to be found from the header row.
inline constexpr char kFoundDelimiter = '\0';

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

  explicit CsvReader(std::streambuf& text, char separator = kFoundDelimiter)
      : in(text), delimiter(separator) {}

  // The delimiter of the text: once the first row is read, the one found.
  char Delimiter() const { return delimiter; }

  // Reads the next row that is not empty into row; false at the end. Throws
  // std::invalid_argument, naming the row's line, for a quoted cell that is
  // not closed or a row longer than kLongestRow, and std::ios_base::failure
  // when the text cannot be read; no row follows either.
  bool Next(CsvRow& row);

 private:
  int Get();
  int Peek();
  void Counted(CsvRow& row, std::size_t& size);
  void FindDelimiter();

  std::streambuf& in;
  std::string pending;        // bytes read ahead at the start: the byte order mark, the header row
  std::size_t pendingAt = 0;  // the next of them to be read
  char delimiter;
  bool started = false;
  bool ended = false;
  int line = 1;
};

}  // namespace zx
