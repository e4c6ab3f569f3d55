#include "cli/result_writer.h"

#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/text_writers.h"

namespace zx {

std::unique_ptr<ResultWriter> MakeResultWriter(OutputFormat format, bool table_text,
                                               std::vector<std::string> columns,
                                               std::ostream& out) {
  switch (format) {
    case OutputFormat::kCsv:
      return MakeCsvWriter(std::move(columns), out);
    case OutputFormat::kJson:
      return MakeJsonWriter(out);
    case OutputFormat::kText:
      break;
  }
  if (table_text) return MakeTableTextWriter(out);
  return MakeColumnTextWriter(std::move(columns), out);
}

}  // namespace zx
