#include "console/printer_bytes.h"

namespace zx {

std::string_view PrinterLineEnd(bool character_device) {
  return character_device ? std::string_view("\r\n") : std::string_view("\n");
}

std::string PrintJobBytes(const PrintJob& job, std::string_view line_end) {
  std::string bytes;
  for (const std::string& line : job.lines) {
    bytes += line;
    bytes += line_end;
  }
  return bytes;
}

}  // namespace zx
