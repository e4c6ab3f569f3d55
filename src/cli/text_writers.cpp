/*
 * Writes results as text in two forms, aligned columns and whole tables. The column writer
 * remembers a case's inputs from BeginCase and puts them on each of that case's rows, so BeginCase
 * must come before its Row or Error. The table writer ignores the fields and passes on lines that
 * are already laid out. Both end a record after each row or message.
 */
#include "cli/text_writers.h"

#include <algorithm>

#include "cli/column_index.h"
#include "cli/escaped_text.h"

namespace zx {

namespace {

constexpr std::string_view kGap = "  ";

std::string ShownText(const Field& field) { return field.shown; }

class ColumnTextWriter : public ResultWriter {
 public:
  ColumnTextWriter(const std::vector<Column>& columns, OutputSink& sink)
      : index(columns), out(sink) {
    for (const Column& column : columns)
      widths.push_back(std::max(column.width, column.name.size()));
    // The header goes through WriteLine like any row, so it must wait until the widths are filled
    // in.
    WriteLine(index.Names(), {});
  }

  void BeginCase(const Fields& caseInputs) override { inputs = caseInputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    WriteLine(index.Cells(inputs, results, ShownText), {});
  }
  void Error(std::string_view message) override {
    WriteLine(index.Cells(inputs, {}, ShownText), "error: " + EscapedText(message));
  }
  void Finish() override {}

 private:
  // A failed row ends after its last entered value, with the message.
  void WriteLine(const std::vector<std::string>& cells, const std::string& error) {
    std::string line;
    std::string pending;  // the gaps and padding of empty cells, kept until a cell follows
    std::size_t last = cells.size();
    if (!error.empty()) {
      last = 0;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!cells[c].empty()) last = c + 1;
      }
    }
    // With widths of 3, the cells "1", "" and "2" give "  1", nine blanks and "2": two gaps, the
    // empty cell and the padding. If "2" were empty too, the line would end at "1", without
    // trailing blanks.
    for (std::size_t c = 0; c < last; ++c) {
      if (c > 0) pending += kGap;
      if (cells[c].size() < widths[c]) pending.append(widths[c] - cells[c].size(), ' ');
      if (cells[c].empty()) continue;
      line += pending + cells[c];
      pending.clear();
    }
    // With no entered value the line is empty, and the message starts it without a gap.
    if (!error.empty()) line += (line.empty() ? "" : std::string(kGap)) + error;
    out.Write(line + '\n');
    out.EndOfRecord();
  }

  ColumnIndex index;
  std::vector<std::size_t> widths;
  OutputSink& out;
  Fields inputs;
};

class TableTextWriter : public ResultWriter {
 public:
  explicit TableTextWriter(OutputSink& sink) : out(sink) {}

  void BeginCase(const Fields& /*inputs*/) override {
    // Written before each case but the first, so no empty line follows the last one.
    if (!first) out.Write("\n");
    first = false;
  }
  void Heading(const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) out.Write(line + '\n');
    out.EndOfRecord();
  }
  void Row(const Fields& /*results*/, std::string_view line) override {
    out.Write(std::string(line) + '\n');
    out.EndOfRecord();
  }
  void Error(std::string_view message) override {
    out.Write("error: " + EscapedText(message) + '\n');
    out.EndOfRecord();
  }
  void Finish() override {}

 private:
  OutputSink& out;
  bool first = true;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeColumnTextWriter(const std::vector<Column>& columns,
                                                   OutputSink& out) {
  return std::make_unique<ColumnTextWriter>(columns, out);
}

std::unique_ptr<ResultWriter> MakeTableTextWriter(OutputSink& out) {
  return std::make_unique<TableTextWriter>(out);
}

}  // namespace zx
