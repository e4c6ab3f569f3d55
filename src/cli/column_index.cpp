#include "cli/column_index.h"

#include <stdexcept>

namespace zx {

std::size_t ColumnIndex::Find(std::string_view name) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i] == name) return i;
  }
  throw std::logic_error("no output column " + std::string(name));
}

}  // namespace zx
