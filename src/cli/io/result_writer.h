#pragma once

// Where the answers of a command go, in one of the forms output_forms.h
// lists:
//   text   for people: aligned columns under a header of their names, an
//          entered value in its shortest text, a result in the screens'
//          picture (--classic) or in six digits; or each case as the screens
//          print its table; or a grid, the cases' last entered value across
//          (the printed Erlang table);
//   csv    a header row of the columns and "error", then one row per answer,
//          a failed case as its entered values and the error;
//   json   one JSON array of one object per answer, its members the entered
//          values, then the results (or "error"), written element by element;
//   jsonl  the same objects as JSON Lines, one object a line.
// Names are snake_case; numbers in csv and json are the shortest text that
// reads back as the same double, rounded first to a grid where the number
// was found on one (a load of the screens' reverse search, on 0.001 Erlangs).
// A label carried through (a text field) is written byte for byte in csv and
// JSON (machine_text.h); the text form shows it escaped (EscapedText), and so
// does csv written to a terminal, so that nothing raw reaches a screen.
//
// A command calls BeginCase for each case, then Heading once the case's echo
// is known, Row for each answer (one, or the rows of a table) and Error when
// the case fails; Finish at the end. Every form writes each answer as it
// comes, holding nothing back but a grid's current row, to one checked output
// sink: a write that fails throws OutputError out of the call. An error
// message may quote text from outside; every form shows it escaped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/output_sink.h"

namespace zx {

// What a field holds.
enum class FieldKind {
  kNumber,  // its number
  kText,    // its shown text is the value: a label carried through, a target such as "80/20"
  kTruth,   // its number is 1 or 0: true or false
};

// How the text forms show a number: as a field's `shown` holds it, or made
// from the number only when a text form writes it, so that csv and json
// never build a text they do not write.
enum class ShownForm {
  kAsGiven,   // `shown`: the screens' picture of a result
  kReadable,  // six digits (ReadableText): an engine's result
  kEntered,   // its shortest text (RoundTripText): an entered value
};

// One named number of an answer or of the case it answers.
struct Field {
  std::string_view name;
  double number = 0;
  // What the text forms show of a field kAsGiven: the screens' picture of a
  // result; of a text field its bytes as given.
  std::string shown;
  // The number of decimals of the grid the number lies on, which csv and
  // json round it to; -1 for none.
  int decimals = -1;
  // A text field is written as its text (a json string), escaped in the
  // text form; a truth as true or false (a json boolean).
  FieldKind kind = FieldKind::kNumber;
  ShownForm form = ShownForm::kAsGiven;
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

// How the text form shows a command's answers.
enum class TextForm {
  kColumns,  // one aligned row per answer
  kTable,    // each case as its table is printed: the echo, headings and rows
  kGrid,     // the cases' last entered value across, the first result in the cells
};

class ResultWriter {
 public:
  ResultWriter() = default;
  ResultWriter(const ResultWriter&) = delete;
  ResultWriter& operator=(const ResultWriter&) = delete;
  virtual ~ResultWriter() = default;
  // A new case with its entered values.
  virtual void BeginCase(const Fields& inputs) = 0;
  // The lines that head the case's table in the text form (its echo and
  // headings); other forms ignore them.
  virtual void Heading(const std::vector<std::string>& lines) = 0;
  // One answer: its numbers, and for a printed table its row as printed.
  virtual void Row(const Fields& results, std::string_view line) = 0;
  // The case cannot be answered (any further).
  virtual void Error(std::string_view message) = 0;
  // The end of the output; the sink is closed by its owner.
  virtual void Finish() = 0;
};

// The writers of each form. columns: every input and result that may occur,
// in order; csv writes their names as its header, followed by "error".
// textForm: how the text form shows the answers (the others ignore it).
std::unique_ptr<ResultWriter> MakeTextWriter(TextForm textForm, const std::vector<Column>& columns,
                                             OutputSink& out);
std::unique_ptr<ResultWriter> MakeCsvWriter(TextForm textForm, const std::vector<Column>& columns,
                                            OutputSink& out);
std::unique_ptr<ResultWriter> MakeJsonArrayWriter(TextForm textForm,
                                                  const std::vector<Column>& columns,
                                                  OutputSink& out);
std::unique_ptr<ResultWriter> MakeJsonLinesWriter(TextForm textForm,
                                                  const std::vector<Column>& columns,
                                                  OutputSink& out);

// The number as csv and json write it: on its grid, in its shortest text;
// "" in csv and null in json for a number that is not finite; a truth as
// true or false.
std::string MachineText(const Field& field);
// The field as the text forms show it: a label escaped, a number in its
// form.
std::string ShownText(const Field& field);
void AppendMachineText(std::string& out, const Field& field);

}  // namespace zx
