#pragma once

// The json form: one object per answer and line, its members the entered
// values, then the results; a whole number is written without a fraction, a
// list as an array. A failed case is its entered values and "error".

#include "cli/result_writer.h"

namespace zx {

std::unique_ptr<ResultWriter> MakeJsonWriter(OutputSink& out);

}  // namespace zx
