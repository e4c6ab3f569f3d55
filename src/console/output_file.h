#pragma once

// A file a command writes its output to (a chart's -o FILE): created, or
// emptied when it exists, and written through the same checked sink as
// standard output, so a full disk or a file size limit is reported alike.

#include <memory>
#include <string>

#include "console/output_sink.h"

namespace zx {

// The sink of a file opened for writing (permissions 0666 less the umask).
// Throws OutputError whose what() says why it cannot be opened.
std::unique_ptr<OutputSink> CreateOutputFile(const std::string& path);

}  // namespace zx
