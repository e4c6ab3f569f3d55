#pragma once

// A file a command writes its output to (a chart's -o FILE), written through
// the same checked sink as standard output, so a full disk or a file size
// limit is reported alike; every OutputError's what() begins with the name
// the file is shown by.
//
// A regular file, or a new one, is never left half written: the output goes
// to a temporary file beside it, which replaces it (rename) only once the
// whole output is written, flushed and closed. A file that existed keeps its
// permission bits; a new one gets 0666 less the umask. When the path is a
// symbolic link, the file it points to is replaced in the same way and the
// link stays. Until Close succeeds the old file is as it was, and a sink
// destroyed without a successful Close removes its temporary file.
//
// Anything else is written directly, as standard output is: a FIFO, a device
// (/dev/full), a path that leads through /dev or /proc (/dev/stdout,
// /dev/fd/N), and an existing file in a directory that does not let a
// temporary file be made beside it.

#include <memory>
#include <string>

#include "console/output_sink.h"

namespace zx {

// The sink of path opened for writing; shownName is how messages name it
// ("-o chart.svg"). Throws OutputError when it cannot be opened.
std::unique_ptr<OutputSink> CreateOutputFile(const std::string& path, const std::string& shownName);

}  // namespace zx
