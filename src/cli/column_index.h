#pragma once

// The cells of one output row in the order of the writer's columns: each
// field's text is put under the column of its name.

#include <string>
#include <vector>

#include "cli/result_writer.h"

namespace zx {

class ColumnIndex {
 public:
  explicit ColumnIndex(const std::vector<Column>& columns);

  const std::vector<std::string>& Names() const { return names; }

  // One cell per column, empty where no field has its name; text(field) is
  // what goes into the cell. A field of a name not among the columns is a
  // fault of the command and throws std::logic_error.
  template <typename TextOf>
  std::vector<std::string> Cells(const Fields& inputs, const Fields& results, TextOf text) const {
    std::vector<std::string> cells(names.size());
    for (const Fields* fields : {&inputs, &results}) {
      for (const Field& field : *fields) cells[Find(field.name)] = text(field);
    }
    return cells;
  }

  // The position of the column of this name; std::logic_error if none.
  std::size_t Find(std::string_view name) const;

 private:
  std::vector<std::string> names;
};

}  // namespace zx
