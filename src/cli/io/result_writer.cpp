#include "cli/io/result_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "text/escaped_text.h"
#include "text/machine_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

// The cells of one output row in the order of the writer's columns: each
// field's text is put under the column of its name. The cells are kept from
// row to row, so that a row costs no allocation once the first has been
// written.
class ColumnIndex {
 public:
  explicit ColumnIndex(const std::vector<Column>& columns) : cells(columns.size()) {
    names.reserve(columns.size());
    for (const Column& column : columns) names.push_back(column.name);
  }

  const std::vector<std::string>& Names() const { return names; }

  // One cell per column, empty where no field has its name; append(cell,
  // field) writes the field's text into its cell. A field of a name not
  // among the columns is a fault of the command and throws std::logic_error.
  template <typename AppendText>
  const std::vector<std::string>& Cells(const Fields& inputs, const Fields& results,
                                        AppendText append) {
    for (std::string& cell : cells) cell.clear();
    std::size_t k = 0;
    for (const Fields* fields : {&inputs, &results}) {
      for (const Field& field : *fields) {
        // A later field of the same name takes the cell.
        std::string& cell = cells[Find(k++, field.name)];
        cell.clear();
        append(cell, field);
      }
    }
    return cells;
  }

 private:
  // The k-th field of a row has mostly the column of the k-th field of the
  // row before.
  std::size_t Find(std::size_t k, std::string_view name) {
    if (k < places.size() && names[places[k]] == name) return places[k];
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] != name) continue;
      if (k >= places.size()) places.resize(k + 1);
      places[k] = i;
      return i;
    }
    throw std::logic_error("no output column " + std::string(name));
  }

  std::vector<std::string> names;
  std::vector<std::string> cells;
  std::vector<std::size_t> places;
};

// --- text

constexpr std::string_view kGap = "  ";

void AppendShownText(std::string& cell, const Field& field) {
  if (field.kind == FieldKind::kText) {
    cell += EscapedText(field.shown);  // a label reaches a terminal
    return;
  }
  switch (field.form) {
    case ShownForm::kReadable:
      AppendReadableText(cell, field.number);
      return;
    case ShownForm::kEntered:
      AppendRoundTripText(cell, field.number);
      return;
    case ShownForm::kAsGiven:
      break;
  }
  cell += field.shown;
}

// One row per answer under a header of the column names, each cell
// right-aligned in its column's width. A failed case shows its entered
// values and then the message on its row. The widths are known before the
// first row, so every row is written as it is answered.
class ColumnTextWriter : public ResultWriter {
 public:
  ColumnTextWriter(const std::vector<Column>& columns, OutputSink& sink)
      : index(columns), out(sink) {
    for (const Column& column : columns)
      widths.push_back(std::max(column.width, column.name.size()));
    WriteLine(index.Names(), {});
  }

  void BeginCase(const Fields& caseInputs) override { inputs = caseInputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    WriteLine(index.Cells(inputs, results, AppendShownText), {});
  }
  void Error(std::string_view message) override {
    WriteLine(index.Cells(inputs, {}, AppendShownText), "error: " + EscapedText(message));
  }
  void Finish() override {}

 private:
  // A failed row ends after its last entered value, with the message.
  void WriteLine(const std::vector<std::string>& cells, const std::string& error) {
    line.clear();
    std::size_t pending = 0;  // the gaps and padding of empty cells, kept until a cell follows
    std::size_t last = cells.size();
    if (!error.empty()) {
      last = 0;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!cells[c].empty()) last = c + 1;
      }
    }
    for (std::size_t c = 0; c < last; ++c) {
      if (c > 0) pending += kGap.size();
      if (cells[c].size() < widths[c]) pending += widths[c] - cells[c].size();
      if (cells[c].empty()) continue;
      line.append(pending, ' ');
      line += cells[c];
      pending = 0;
    }
    if (!error.empty()) {
      if (!line.empty()) line += kGap;
      line += error;
    }
    line += '\n';
    out.Write(line);
    out.EndOfRecord();
  }

  ColumnIndex index;
  std::string line;
  std::vector<std::size_t> widths;
  OutputSink& out;
  Fields inputs;
};

// Each case as its table is printed: the echo and the headings, then one
// line per row exactly as the screen and the printout place it, and a
// message line if the case fails; an empty line between cases.
class TableTextWriter : public ResultWriter {
 public:
  explicit TableTextWriter(OutputSink& sink) : out(sink) {}

  void BeginCase(const Fields& /*inputs*/) override {
    if (!first) out.Write("\n");
    first = false;
  }
  void Heading(const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) out.Write(line + '\n');
    out.EndOfRecord();
  }
  // A row without a line (a further t of the same printed row) prints nothing.
  void Row(const Fields& /*results*/, std::string_view line) override {
    if (line.empty()) return;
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

// --- csv

class CsvWriter : public ResultWriter {
 public:
  CsvWriter(const std::vector<Column>& columns, OutputSink& sink)
      : index(columns), out(sink), toTerminal(sink.ToTerminal()) {
    std::string header;
    for (const std::string& name : index.Names()) {
      AppendCsvCell(header, name);
      header += ',';
    }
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
    line.clear();
    const auto append = [this](std::string& cell, const Field& field) {
      if (field.kind != FieldKind::kText) {
        if (field.kind == FieldKind::kTruth || std::isfinite(field.number))
          AppendMachineText(cell, field);
      } else if (toTerminal) {
        AppendCsvCell(cell, EscapedText(field.shown));
      } else {
        AppendCsvCell(cell, field.shown);
      }
    };
    for (const std::string& cell : index.Cells(inputs, results, append)) {
      line += cell;
      line += ',';
    }
    AppendCsvCell(line, error);
    line += '\n';
    out.Write(line);
    out.EndOfRecord();
  }

  ColumnIndex index;
  OutputSink& out;
  // A label is shown escaped on a terminal, as in the text form.
  bool toTerminal;
  Fields inputs;
  std::string line;
};

// --- json

// One object into `object`: the fields as members in their order, numbers as
// their machine text (null when not finite), the error message as a JSON
// string.
void AppendJsonObject(std::string& object, const Fields& inputs, const Fields& results,
                      std::string_view error) {
  object += '{';
  bool first = true;
  for (const Fields* fields : {&inputs, &results}) {
    for (const Field& field : *fields) {
      if (!first) object += ',';
      first = false;
      object += '"';
      object += field.name;  // snake_case: nothing to escape
      object += "\":";
      if (field.kind == FieldKind::kText) {
        AppendJsonString(object, field.shown);
      } else if (field.kind == FieldKind::kTruth || std::isfinite(field.number)) {
        AppendMachineText(object, field);
      } else {
        object += "null";
      }
    }
  }
  if (!error.empty()) {
    if (!first) object += ',';
    object += "\"error\":";
    AppendJsonString(object, error);
  }
  object += '}';
}

// One JSON array of the objects, written element by element, one a line;
// or with lines, JSON Lines.
class JsonWriter : public ResultWriter {
 public:
  JsonWriter(OutputSink& sink, bool asLines) : out(sink), lines(asLines) {}

  void BeginCase(const Fields& caseInputs) override { inputs = caseInputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override { Write(results, ""); }
  void Error(std::string_view message) override { Write({}, EscapedText(message)); }
  void Finish() override {
    if (!lines) out.Write(written ? "]\n" : "[]\n");
  }

 private:
  // Each element ends its line, its comma before it, so that a reader of the
  // lines has each element as soon as it is answered.
  void Write(const Fields& results, std::string_view error) {
    text.clear();
    if (!lines) text += written ? "," : "[\n";
    AppendJsonObject(text, inputs, results, error);
    text += '\n';
    out.Write(text);
    written = true;
    out.EndOfRecord();
  }

  OutputSink& out;
  bool lines;
  bool written = false;
  Fields inputs;
  std::string text;
};

// --- grid

// The printed Erlang table: the last entered value of the cases (the grade
// of service) across, the others (the circuits, and the sources or retries
// before them) down, the first result of each case (its load) in the cells.
// A row is written once the row's inputs change; a new header comes before a
// row whose values across differ from the header's.
class GridTextWriter : public ResultWriter {
 public:
  GridTextWriter(const std::vector<Column>& columns, OutputSink& sink) : out(sink) {
    for (const Column& column : columns) widths.emplace_back(column.name, column.width);
  }

  void BeginCase(const Fields& caseInputs) override {
    Fields key(caseInputs.begin(), caseInputs.empty() ? caseInputs.end() : caseInputs.end() - 1);
    if (!SameRow(key) || cells.size() >= kMostAcross) WriteRow();
    rowInputs = std::move(key);
    across = caseInputs.empty() ? Field{} : caseInputs.back();
  }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    if (!results.empty()) cells.push_back({ShownText(across), ShownText(results.front())});
  }
  void Error(std::string_view message) override {
    cells.push_back({ShownText(across), "error"});
    errors.push_back(
        Joined({"error: ", across.name, " ", ShownText(across), ": ", EscapedText(message)}));
  }
  void Finish() override { WriteRow(); }

 private:
  // At most so many cells a line; a longer row goes on on the next line.
  static constexpr std::size_t kMostAcross = 16;
  static constexpr std::size_t kCellWidth = 10;

  struct Cell {
    std::string label;
    std::string text;
  };

  bool SameRow(const Fields& key) const {
    if (key.size() != rowInputs.size() || cells.empty()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
      if (key[i].name != rowInputs[i].name || ShownText(key[i]) != ShownText(rowInputs[i]))
        return false;
    }
    return true;
  }

  std::size_t WidthOf(std::string_view name) const {
    for (const auto& [column, width] : widths) {
      if (column == name) return std::max(width, column.size());
    }
    return name.size();
  }

  static void Put(std::string& line, std::string_view text, std::size_t width) {
    if (!line.empty()) line += kGap;
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
  }

  void WriteRow() {
    if (cells.empty() && errors.empty()) return;
    std::vector<std::string> labels;
    for (const Cell& cell : cells) labels.push_back(cell.label);
    if (labels != headerLabels || rowInputs.size() != headerNames.size()) {
      std::string names;
      std::string title;
      headerNames.clear();
      for (const Field& field : rowInputs) {
        headerNames.emplace_back(field.name);
        Put(names, field.name, WidthOf(field.name));
        Put(title, "", WidthOf(field.name));
      }
      for (const std::string& label : labels) Put(names, label, std::max(kCellWidth, label.size()));
      title += (title.empty() ? "" : std::string(kGap)) + "load (E) for " +
               std::string(across.name) + " across";
      out.Write(title + '\n' + names + '\n');
      headerLabels = labels;
    }
    std::string line;
    for (const Field& field : rowInputs) Put(line, ShownText(field), WidthOf(field.name));
    for (const Cell& cell : cells) Put(line, cell.text, std::max(kCellWidth, cell.label.size()));
    out.Write(line + '\n');
    for (const std::string& error : errors) out.Write(error + '\n');
    out.EndOfRecord();
    cells.clear();
    errors.clear();
  }

  OutputSink& out;
  std::vector<std::pair<std::string, std::size_t>> widths;
  std::vector<std::string> headerNames;
  std::vector<std::string> headerLabels;
  Fields rowInputs;
  Field across;
  std::vector<Cell> cells;
  std::vector<std::string> errors;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeTextWriter(TextForm textForm, const std::vector<Column>& columns,
                                             OutputSink& out) {
  switch (textForm) {
    case TextForm::kTable:
      return std::make_unique<TableTextWriter>(out);
    case TextForm::kGrid:
      return std::make_unique<GridTextWriter>(columns, out);
    case TextForm::kColumns:
      break;
  }
  return std::make_unique<ColumnTextWriter>(columns, out);
}

std::unique_ptr<ResultWriter> MakeCsvWriter(TextForm /*textForm*/,
                                            const std::vector<Column>& columns, OutputSink& out) {
  return std::make_unique<CsvWriter>(columns, out);
}

std::unique_ptr<ResultWriter> MakeJsonArrayWriter(TextForm /*textForm*/,
                                                  const std::vector<Column>& /*columns*/,
                                                  OutputSink& out) {
  return std::make_unique<JsonWriter>(out, false);
}

std::unique_ptr<ResultWriter> MakeJsonLinesWriter(TextForm /*textForm*/,
                                                  const std::vector<Column>& /*columns*/,
                                                  OutputSink& out) {
  return std::make_unique<JsonWriter>(out, true);
}

void AppendMachineText(std::string& out, const Field& field) {
  if (field.kind == FieldKind::kTruth) {
    out += field.number != 0 ? "true" : "false";
    return;
  }
  double x = field.number;
  if (field.decimals >= 0 && std::isfinite(x)) {
    const double scale = std::pow(10.0, field.decimals);
    const double units = std::round(x * scale);
    // Beyond 2^53 units the grid is finer than the doubles.
    if (std::fabs(units) < 9007199254740992.0) x = units / scale;
  }
  AppendRoundTripText(out, x);
}

std::string ShownText(const Field& field) {
  std::string text;
  AppendShownText(text, field);
  return text;
}

std::string MachineText(const Field& field) {
  std::string text;
  AppendMachineText(text, field);
  return text;
}

}  // namespace zx
