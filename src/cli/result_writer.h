#pragma once

// Where the answers of a command go, in one of three forms:
//   text  the screens' own texts: aligned columns in the screens' pictures,
//         or, for the circuit and delay tables, each table as it is printed;
//   csv   a header row of the columns and "error", then one row per answer;
//         numbers in their shortest round-trip text, a list as one quoted
//         cell ("0.1,0.2,0.5"), a failed case as its entered values and the
//         error;
//   json  one object per answer and line, its members the entered values,
//         then the results (or "error"); a whole number is written without a
//         fraction, a list as an array.
// A command calls BeginCase for each case, then Heading once the case's echo
// is known, Row for each answer (one, or the rows of a table) and Error when
// the case fails; Finish at the end. Every form writes each answer as it
// comes, holding nothing back, to one checked output sink: a write that fails
// throws OutputError out of the call. An error message may quote text from
// outside; every form shows it escaped (EscapedText).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/output_sink.h"

namespace zx {

// One named number of an answer or of the case it answers.
struct Field {
  std::string_view name;
  double number = 0;
  // The text forms show this: the screens' picture of a result, the plain
  // form of an entered value.
  std::string shown;
  // A list instead of one number (the delay table's t values), or null.
  const std::vector<double>* list = nullptr;
};
using Fields = std::vector<Field>;

// A column of the output, and the width of its cells in the column text
// form: the width of a result's picture, or of the widest value expected to
// be entered; the name's at least. A wider cell (a result too large for its
// picture, shown in the "%" form) moves the rest of its row to the right.
struct Column {
  std::string name;
  std::size_t width = 0;
};

enum class OutputFormat { kText, kCsv, kJson };

class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  // A new case with its entered values.
  virtual void BeginCase(const Fields& inputs) = 0;
  // The lines that head the case's table in the text form (its echo and
  // headings); other forms and other commands ignore them.
  virtual void Heading(const std::vector<std::string>& lines) = 0;
  // One answer: its numbers, and for a table its row as printed.
  virtual void Row(const Fields& results, std::string_view line) = 0;
  // The case cannot be answered (any further).
  virtual void Error(std::string_view message) = 0;
  // The end of the output; the sink is closed by its owner.
  virtual void Finish() = 0;
};

// columns: every input and result that may occur, in order; csv writes their
// names as its header, followed by "error". tableText: the text form writes
// each case as a printed table rather than as one aligned row.
std::unique_ptr<ResultWriter> MakeResultWriter(OutputFormat format, bool tableText,
                                               const std::vector<Column>& columns, OutputSink& out);

}  // namespace zx
