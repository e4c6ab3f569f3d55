#include "cli/text_writers.h"

#include <algorithm>

#include "cli/column_index.h"

namespace zx {

namespace {

constexpr std::string_view kGap = "  ";

std::string ShownText(const Field& field) { return field.shown; }

class ColumnTextWriter : public ResultWriter {
 public:
  ColumnTextWriter(std::vector<std::string> columns, std::ostream& out)
      : index_(std::move(columns)), out_(out) {}

  void BeginCase(const Fields& inputs) override { inputs_ = inputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    rows_.push_back({index_.Cells(inputs_, results, ShownText), {}});
  }
  void Error(std::string_view message) override {
    rows_.push_back({index_.Cells(inputs_, {}, ShownText), "error: " + std::string(message)});
  }

  void Finish() override {
    const std::vector<std::string>& columns = index_.columns();
    std::vector<std::size_t> widths(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
      widths[c] = columns[c].size();
      for (const Line& row : rows_) widths[c] = std::max(widths[c], row.cells[c].size());
    }
    Write(columns, widths, {});
    for (const Line& row : rows_) Write(row.cells, widths, row.error);
    out_.flush();
  }

 private:
  struct Line {
    std::vector<std::string> cells;
    std::string error;
  };

  // A failed row ends after its last entered value, with the message.
  void Write(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
             const std::string& error) {
    std::string line;
    std::string pending;  // the gaps and padding of empty cells, kept until a cell follows
    std::size_t last = cells.size();
    if (!error.empty()) {
      last = 0;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!cells[c].empty()) last = c + 1;
      }
    }
    for (std::size_t c = 0; c < last; ++c) {
      if (c > 0) pending += kGap;
      pending.append(widths[c] - cells[c].size(), ' ');
      if (cells[c].empty()) continue;
      line += pending + cells[c];
      pending.clear();
    }
    if (!error.empty()) line += (line.empty() ? "" : std::string(kGap)) + error;
    out_ << line << '\n';
  }

  ColumnIndex index_;
  std::ostream& out_;
  Fields inputs_;
  std::vector<Line> rows_;
};

class TableTextWriter : public ResultWriter {
 public:
  explicit TableTextWriter(std::ostream& out) : out_(out) {}

  void BeginCase(const Fields& /*inputs*/) override {
    if (!first_) out_ << '\n';
    first_ = false;
  }
  void Heading(const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) out_ << line << '\n';
  }
  void Row(const Fields& /*results*/, std::string_view line) override { out_ << line << '\n'; }
  void Error(std::string_view message) override { out_ << "error: " << message << '\n'; }
  void Finish() override { out_.flush(); }

 private:
  std::ostream& out_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeColumnTextWriter(std::vector<std::string> columns,
                                                   std::ostream& out) {
  return std::make_unique<ColumnTextWriter>(std::move(columns), out);
}

std::unique_ptr<ResultWriter> MakeTableTextWriter(std::ostream& out) {
  return std::make_unique<TableTextWriter>(out);
}

}  // namespace zx
