#pragma once

// The text forms, in the screens' own texts.
//
// Columns: one row per answer under a header of the column names, each cell
// right-aligned: an entered value in its plain form without the blanks
// (".01"), a result in the picture the screens show it in ("   4.95856"). A
// failed case shows its entered values and then the message on its row. The
// rows are held until Finish, which knows the widths.
//
// Tables: each case as its table is printed: the echo and the headings, then
// one line per row exactly as the screen and the printout place it, and a
// message line if the case fails; an empty line between cases.

#include "cli/result_writer.h"

namespace zx {

std::unique_ptr<ResultWriter> MakeColumnTextWriter(std::vector<std::string> columns,
                                                   std::ostream& out);
std::unique_ptr<ResultWriter> MakeTableTextWriter(std::ostream& out);

}  // namespace zx
