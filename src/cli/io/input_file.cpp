#include "cli/io/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "cli/framework/command_table.h"
#include "text/escaped_text.h"

namespace zx {

void OpenInput(InputFile& file, const std::string& path, std::istream& in, OutputSink* answers) {
  file.where = "--input " + EscapedText(path);
  if (path == "-") {
    file.source = in.rdbuf();
    file.answers = answers;
    file.reader = std::make_unique<CsvReader>(*file.source);
  } else {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      throw UsageError(file.where + ": is a directory, not a csv file");
    }
    file.stream.open(path, std::ios::binary);
    if (!file.stream) {
      throw UsageError("--input: cannot read " + EscapedText(path) + ": " + std::strerror(errno));
    }
    file.reader = std::make_unique<CsvReader>(*file.stream.rdbuf());
  }
  CsvRow row;
  try {
    if (!file.reader->Next(row)) throw std::invalid_argument("there is no header row");
  } catch (const std::ios_base::failure& failed) {
    throw UsageError(file.where + ": cannot be read: " + failed.code().message());
  } catch (const std::invalid_argument& bad) {
    throw UsageError(Joined({file.where, ": ", bad.what()}));
  }
  file.header = std::move(row.cells);
}

RowRead ReadRow(InputFile& file, CsvRow& row, ResultWriter& writer) {
  // in_avail is what can be read without waiting: of a pipe what its writer
  // has sent (a buffer over a descriptor asks the system), 0 when the next
  // read would wait.
  if (file.answers != nullptr && file.source->in_avail() <= 0) file.answers->Flush();
  try {
    return file.reader->Next(row) ? RowRead::kRow : RowRead::kEnd;
  } catch (const std::ios_base::failure& failed) {
    writer.BeginCase({});
    writer.Error(file.where + ": cannot be read: " + failed.code().message());
  } catch (const std::invalid_argument& bad) {
    writer.BeginCase({});
    writer.Error(bad.what());
  }
  return RowRead::kFailed;
}

}  // namespace zx
