#include "cli/io/csv_reader.h"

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
  if (pending.empty()) return in.sbumpc();
  const auto c = static_cast<unsigned char>(pending.front());
  pending.erase(0, 1);
  return c;
}

int CsvReader::Peek() {
  if (pending.empty()) return in.sgetc();
  return static_cast<unsigned char>(pending.front());
}

// One more byte of the row; refused beyond the longest row.
void CsvReader::Counted(CsvRow& row, std::size_t& size) {
  if (++size <= kLongestRow) return;
  ended = true;
  throw std::invalid_argument("line " + std::to_string(row.line) + ": the row is longer than " +
                              std::to_string(kLongestRow) + " bytes");
}

bool CsvReader::Next(CsvRow& row) {
  if (!started) {
    started = true;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    while (pending.size() < kByteOrderMark.size() && kByteOrderMark.substr(0, pending.size() + 1) ==
                                                         pending + static_cast<char>(in.sgetc())) {
      pending += static_cast<char>(in.sbumpc());
    }
    if (pending == kByteOrderMark) pending.clear();
  }
  std::string cell;
  bool quoted = false;  // the cell so far was quoted: keep its blanks
  auto endCell = [&] {
    row.cells.push_back(quoted ? cell : Trimmed(cell));
    cell.clear();
    quoted = false;
  };
  while (!ended) {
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
        while (Peek() == ' ' || Peek() == '\t') {
          Get();
          Counted(row, size);
        }
      } else if (c == ',') {
        endCell();
      } else if (c == '\n') {
        ++line;
        endCell();
        break;
      } else if (c == '\r' && Peek() == '\n') {
        continue;
      } else {
        cell += static_cast<char>(c);
      }
    }
    if (!AllEmpty(row.cells)) return true;
  }
  return false;
}

}  // namespace zx
