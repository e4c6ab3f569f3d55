/*
 * Writes results as csv records to an OutputSink. The constructor writes the header, BeginCase
 * keeps the inputs of a case, and Row or Error then writes them out as one record, so BeginCase
 * has to come first. Each record ends with an error cell, which is empty for a result.
 */
#include "cli/csv_writer.h"

#include "cli/column_index.h"
#include "cli/escaped_text.h"
#include "cli/round_trip_text.h"

namespace zx {

namespace {

// A cell as csv writes it: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line end.
std::string CsvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // With the outer quotes, say "hi" becomes "say ""hi""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// A list is joined with commas, which makes CsvCell quote it; a list of one number has no comma
// and stays bare.
std::string NumberCell(const Field& field) {
  if (field.list == nullptr) return RoundTripText(field.number);
  std::string joined;
  for (const double x : *field.list) {
    if (!joined.empty()) joined += ',';
    joined += RoundTripText(x);
  }
  return CsvCell(joined);
}

class CsvWriter : public ResultWriter {
 public:
  CsvWriter(const std::vector<Column>& columns, OutputSink& sink) : index(columns), out(sink) {
    std::string header;
    for (const std::string& name : index.Names()) header += CsvCell(name) + ',';
    out.Write(header + "error\n");
    out.EndOfRecord();
  }

  void BeginCase(const Fields& caseInputs) override { inputs = caseInputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override { Write(results, ""); }
  void Error(std::string_view message) override { Write({}, EscapedText(message)); }
  void Finish() override {}

 private:
  void Write(const Fields& results, std::string_view error) {
    std::string line;
    for (const std::string& cell : index.Cells(inputs, results, NumberCell)) line += cell + ',';
    line += CsvCell(error);
    line += '\n';
    out.Write(line);
    out.EndOfRecord();
  }

  ColumnIndex index;
  OutputSink& out;
  Fields inputs;
};

}  // namespace

// The header is written during this call, and the sink is held by reference, so it must outlive
// the writer.
std::unique_ptr<ResultWriter> MakeCsvWriter(const std::vector<Column>& columns, OutputSink& out) {
  return std::make_unique<CsvWriter>(columns, out);
}

}  // namespace zx
