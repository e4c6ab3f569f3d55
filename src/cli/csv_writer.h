#pragma once

// The csv form: a header row of the columns and "error", then one row per
// answer; numbers in their shortest round-trip text, a list as one quoted
// cell ("0.1,0.2,0.5"), a failed case as its entered values and the error.

#include "cli/result_writer.h"

namespace zx {

std::unique_ptr<ResultWriter> MakeCsvWriter(const std::vector<Column>& columns, OutputSink& out);

}  // namespace zx
