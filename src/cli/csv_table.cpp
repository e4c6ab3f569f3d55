/*
 * Parses a whole csv text held in memory into a header and its data rows. One pass over the
 * characters builds the current cell, end_cell moves it into the current row, and end_row stores
 * that row unless its cells are all empty. The first stored row then becomes the header.
 */
#include "cli/csv_table.h"

#include <stdexcept>

namespace zx {

namespace {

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

CsvTable ReadCsvTable(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvRow> rows;
  CsvRow row{1, {}};
  std::string cell;
  bool quoted = false;  // the cell so far was quoted: keep its blanks
  int line = 1;
  std::size_t i = 0;
  auto end_cell = [&] {
    row.cells.push_back(quoted ? cell : Trimmed(cell));
    cell.clear();
    quoted = false;
  };
  auto end_row = [&] {
    end_cell();
    if (!AllEmpty(row.cells)) rows.push_back(std::move(row));
    // The next row takes its number from line, so the caller must count the LF before calling
    // end_row.
    row = CsvRow{line, {}};
  };
  while (i < text.size()) {
    const char c = text[i++];
    if (c == '"' && Trimmed(cell).empty() && !quoted) {
      cell.clear();
      quoted = true;
      // The error names the line where the quote opened, which can lie below the row's first line
      // if an earlier cell spans lines.
      const int opened = line;
      for (;;) {
        if (i >= text.size()) {
          throw std::invalid_argument("line " + std::to_string(opened) +
                                      ": a quoted cell is not closed");
        }
        const char q = text[i++];
        if (q == '"') {
          // Two quotes inside a quoted cell stand for one, so """" reads as a single quote
          // character.
          if (i < text.size() && text[i] == '"') {
            cell += '"';
            ++i;
            continue;
          }
          break;
        }
        if (q == '\n') ++line;
        cell += q;
      }
      // Blanks after the closing quote are dropped.
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    } else if (c == ',') {
      end_cell();
    } else if (c == '\n') {
      ++line;
      end_row();
    } else if (c == '\r' && i < text.size() && text[i] == '\n') {
      continue;
    } else {
      cell += c;
    }
  }
  // Stores a last row that has no line end; after a final LF it sees one empty cell and stores
  // nothing.
  end_row();
  if (rows.empty()) throw std::invalid_argument("there is no header row");
  CsvTable table;
  table.header = std::move(rows.front().cells);
  rows.erase(rows.begin());
  table.rows = std::move(rows);
  return table;
}

}  // namespace zx
