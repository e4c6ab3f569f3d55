#pragma once

// The text forms, in the screens' own texts.
//
// Columns: one row per answer under a header of the column names, each cell
// right-aligned in its column's width: an entered value in its plain form
// without the blanks (".01"), a result in the picture the screens show it in
// ("   4.95856"). A failed case shows its entered values and then the message
// on its row. The widths are known before the first row, so every row is
// written as it is answered.
//
// Tables: each case as its table is printed: the echo and the headings, then
// one line per row exactly as the screen and the printout place it, and a
// message line if the case fails; an empty line between cases.

#include "cli/result_writer.h"

namespace zx {

std::unique_ptr<ResultWriter> MakeColumnTextWriter(const std::vector<Column>& columns,
                                                   OutputSink& out);
std::unique_ptr<ResultWriter> MakeTableTextWriter(OutputSink& out);

}  // namespace zx
