#include "cli/csv_writer.h"

#include "cli/column_index.h"
#include "cli/round_trip_text.h"

namespace zx {

namespace {

// A cell as csv writes it: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line end.
std::string CsvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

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
  CsvWriter(std::vector<std::string> columns, std::ostream& out)
      : index_(std::move(columns)), out_(out) {
    std::string header;
    for (const std::string& column : index_.columns()) header += CsvCell(column) + ',';
    out_ << header << "error\n";
  }

  void BeginCase(const Fields& inputs) override { inputs_ = inputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override { Write(results, ""); }
  void Error(std::string_view message) override { Write({}, message); }
  void Finish() override { out_.flush(); }

 private:
  void Write(const Fields& results, std::string_view error) {
    std::string line;
    for (const std::string& cell : index_.Cells(inputs_, results, NumberCell)) line += cell + ',';
    line += CsvCell(error);
    line += '\n';
    out_ << line;
  }

  ColumnIndex index_;
  std::ostream& out_;
  Fields inputs_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeCsvWriter(std::vector<std::string> columns, std::ostream& out) {
  return std::make_unique<CsvWriter>(std::move(columns), out);
}

}  // namespace zx
