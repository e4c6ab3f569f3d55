/*
 * Splits a character stream into rows of cells, one row for each call of Next. The first call
 * skips a byte order mark and, when the delimiter is still to be found, reads ahead to choose one.
 * Bytes read ahead wait in pending, and Get and Peek use them up before touching the stream, so
 * the parser sees the input once and in order. Once ended is set, by the end of input or an error,
 * later calls of Next return false.
 */
#include "cli/io/csv_reader.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace zx {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool AllEmpty(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (!cell.empty()) return false;
  }
  return true;
}

}  // namespace

int CsvReader::Get() {
  if (pendingAt == pending.size()) return in.sbumpc();
  // Through unsigned char, so that the byte 0xFF does not come out as a negative number and pass
  // for kEnd.
  return static_cast<unsigned char>(pending[pendingAt++]);
}

int CsvReader::Peek() {
  if (pendingAt == pending.size()) return in.sgetc();
  return static_cast<unsigned char>(pending[pendingAt]);
}

// One more byte of the row; refused beyond the longest row.
void CsvReader::Counted(CsvRow& row, std::size_t& size) {
  if (++size <= kLongestRow) return;
  // Set before the throw, so that a later call of Next does not resume in the middle of the row.
  ended = true;
  throw std::invalid_argument("line " + std::to_string(row.line) + ": the row is longer than " +
                              std::to_string(kLongestRow) + " bytes");
}

// Reads the header row ahead, as far as its end or the longest row, and
// takes the delimiter it uses most outside quotes; a tie goes to the comma,
// then the semicolon.
void CsvReader::FindDelimiter() {
  bool quoted = false;
  bool rowStarted = false;  // an empty line before the header is no header
  std::size_t commas = 0;
  std::size_t semicolons = 0;
  std::size_t tabs = 0;
  // The first test walks bytes already held, the second allows one more to be read; pending stops
  // growing at kLongestRow + 1.
  for (std::size_t i = 0; i < pending.size() || pending.size() <= kLongestRow; ++i) {
    if (i == pending.size()) {
      const int c = in.sbumpc();
      if (c == kEnd) break;
      pending += static_cast<char>(c);
    }
    const char c = pending[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '\n') {
      if (rowStarted) break;
    } else if (!quoted && c != '\r' && c != ' ') {
      rowStarted = true;
      commas += c == ',' ? 1 : 0;
      semicolons += c == ';' ? 1 : 0;
      tabs += c == '\t' ? 1 : 0;
    }
  }
  delimiter = ',';
  if (semicolons > commas) delimiter = ';';
  if (tabs > std::max(commas, semicolons)) delimiter = '\t';
}

bool CsvReader::Next(CsvRow& row) {
  if (!started) {
    started = true;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Only bytes that continue the mark are taken from the stream; a mark that breaks off partway
    // stays in pending and is parsed as data.
    while (pending.size() < kByteOrderMark.size() && kByteOrderMark.substr(0, pending.size() + 1) ==
                                                         pending + static_cast<char>(in.sgetc())) {
      pending += static_cast<char>(in.sbumpc());
    }
    if (pending == kByteOrderMark) pending.clear();
    if (delimiter == kFoundDelimiter) FindDelimiter();
  }
  std::string cell;
  bool quoted = false;  // the cell so far was quoted: keep its blanks
  auto endCell = [&] {
    row.cells.push_back(quoted ? cell : Trimmed(cell));
    cell.clear();
    quoted = false;
  };
  while (!ended) {
    // The line the row starts on; line itself moves on with newlines inside quotes.
    row.line = line;
    row.cells.clear();
    std::size_t size = 0;
    for (;;) {
      const int c = Get();
      if (c == kEnd) {
        ended = true;
        endCell();
        break;
      }
      Counted(row, size);
      // A quote opens a quoted cell only after nothing but blanks; in ab"c it is kept as a letter.
      if (c == '"' && !quoted && Trimmed(cell).empty()) {
        cell.clear();
        quoted = true;
        for (;;) {
          const int q = Get();
          if (q == kEnd) {
            ended = true;
            throw std::invalid_argument("line " + std::to_string(row.line) +
                                        ": a quoted cell is not closed");
          }
          Counted(row, size);
          if (q == '"') {
            if (Peek() != '"') break;
            Get();
            Counted(row, size);
          } else if (q == '\n') {
            ++line;
          }
          cell += static_cast<char>(q);
        }
        // Blanks after the closing quote are dropped.
        while (Peek() == ' ' || (Peek() == '\t' && delimiter != '\t')) {
          Get();
          Counted(row, size);
        }
      } else if (c == delimiter) {
        endCell();
      } else if (c == '\n') {
        ++line;
        endCell();
        break;
      } else if (c == '\r' && Peek() == '\n') {
        // The \r is dropped and the \n read next ends the row; a lone \r stays in the cell.
        continue;
      } else {
        cell += static_cast<char>(c);
      }
    }
    // Rows without text are passed over, among them the single empty cell left after a final
    // newline.
    if (!AllEmpty(row.cells)) return true;
  }
  return false;
}

}  // namespace zx
