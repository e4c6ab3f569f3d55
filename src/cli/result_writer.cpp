#include "cli/result_writer.h"

#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/text_writers.h"

namespace zx {

std::unique_ptr<ResultWriter> MakeResultWriter(OutputFormat format, bool tableText,
                                               const std::vector<Column>& columns,
                                               OutputSink& out) {
  switch (format) {
    case OutputFormat::kCsv:
      return MakeCsvWriter(columns, out);
    case OutputFormat::kJson:
      return MakeJsonWriter(out);
    case OutputFormat::kText:
      break;
  }
  if (tableText) return MakeTableTextWriter(out);
  return MakeColumnTextWriter(columns, out);
}

}  // namespace zx
