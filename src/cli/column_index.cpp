/*
 * Finds a cell's place by a linear search over names copied at construction, so the columns passed
 * in need not outlive the index.
 */
#include "cli/column_index.h"

#include <stdexcept>

namespace zx {

ColumnIndex::ColumnIndex(const std::vector<Column>& columns) {
  names.reserve(columns.size());
  for (const Column& column : columns) names.push_back(column.name);
}

std::size_t ColumnIndex::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  throw std::logic_error("no output column " + std::string(name));
}

}  // namespace zx
