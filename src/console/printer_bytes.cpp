/*
 * Builds a job's bytes by ending every line, the last included, so a job without lines gives an
 * empty string.
 */
#include "console/printer_bytes.h"

namespace zx {

std::string_view PrinterLineEnd(bool characterDevice) {
  return characterDevice ? std::string_view("\r\n") : std::string_view("\n");
}

std::string PrintJobBytes(const PrintJob& job, std::string_view lineEnd) {
  std::string bytes;
  for (const std::string& line : job.lines) {
    bytes += line;
    bytes += lineEnd;
  }
  return bytes;
}

}  // namespace zx
