#include "cli/result_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "cli/escaped_text.h"
#include "cli/number_list.h"

namespace zx {

namespace {

// The cells of one output row in the order of the writer's columns: each
// field's text is put under the column of its name.
class ColumnIndex {
 public:
  explicit ColumnIndex(const std::vector<Column>& columns) {
    names.reserve(columns.size());
    for (const Column& column : columns) names.push_back(column.name);
  }

  const std::vector<std::string>& Names() const { return names; }

  // One cell per column, empty where no field has its name; text(field) is
  // what goes into the cell. A field of a name not among the columns is a
  // fault of the command and throws std::logic_error.
  template <typename TextOf>
  std::vector<std::string> Cells(const Fields& inputs, const Fields& results, TextOf text) const {
    std::vector<std::string> cells(names.size());
    for (const Fields* fields : {&inputs, &results}) {
      for (const Field& field : *fields) cells[Find(field.name)] = text(field);
    }
    return cells;
  }

 private:
  std::size_t Find(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return i;
    }
    throw std::logic_error("no output column " + std::string(name));
  }

  std::vector<std::string> names;
};

// --- text

constexpr std::string_view kGap = "  ";

std::string ShownText(const Field& field) { return field.shown; }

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
    for (std::size_t c = 0; c < last; ++c) {
      if (c > 0) pending += kGap;
      if (cells[c].size() < widths[c]) pending.append(widths[c] - cells[c].size(), ' ');
      if (cells[c].empty()) continue;
      line += pending + cells[c];
      pending.clear();
    }
    if (!error.empty()) line += (line.empty() ? "" : std::string(kGap)) + error;
    out.Write(line + '\n');
    out.EndOfRecord();
  }

  ColumnIndex index;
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

// --- csv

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

// --- json

using Json = nlohmann::ordered_json;

// Whole numbers that a double holds exactly are written as integers.
Json Number(double x) {
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  if (std::floor(x) == x && std::fabs(x) < kExactWhole) return static_cast<std::int64_t>(x);
  return x;
}

void Put(Json& object, const Fields& fields) {
  for (const Field& field : fields) {
    const std::string name(field.name);
    if (field.list == nullptr) {
      object[name] = Number(field.number);
      continue;
    }
    Json array = Json::array();
    for (const double x : *field.list) array.push_back(Number(x));
    object[name] = std::move(array);
  }
}

class JsonWriter : public ResultWriter {
 public:
  explicit JsonWriter(OutputSink& sink) : out(sink) {}

  void BeginCase(const Fields& caseInputs) override { inputs = caseInputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    Json object = Json::object();
    Put(object, inputs);
    Put(object, results);
    Write(object);
  }
  void Error(std::string_view message) override {
    Json object = Json::object();
    Put(object, inputs);
    object["error"] = EscapedText(message);
    Write(object);
  }
  void Finish() override {}

 private:
  void Write(const Json& object) {
    // The escaped message is valid UTF-8; replace is the safe choice anyway.
    out.Write(object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    out.EndOfRecord();
  }

  OutputSink& out;
  Fields inputs;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeResultWriter(OutputFormat format, bool tableText,
                                               const std::vector<Column>& columns,
                                               OutputSink& out) {
  switch (format) {
    case OutputFormat::kCsv:
      return std::make_unique<CsvWriter>(columns, out);
    case OutputFormat::kJson:
      return std::make_unique<JsonWriter>(out);
    case OutputFormat::kText:
      break;
  }
  if (tableText) return std::make_unique<TableTextWriter>(out);
  return std::make_unique<ColumnTextWriter>(columns, out);
}

}  // namespace zx
