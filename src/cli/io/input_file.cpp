/*
 * Opens a command's csv input and feeds it on row by row. OpenInput binds a CsvReader to standard
 * input or to the file's own stream and takes the header, so ReadRow starts at the first row of
 * data. CarryColumn fills the CarriedColumns from which OutputColumns and FieldsOf build matching
 * columns and fields. Trouble with the header is thrown as a UsageError, while a later unreadable
 * row becomes an error case in the output. The reader refers to the stream inside InputFile, so an
 * InputFile opened on a file must stay where it is.
 */
#include "cli/io/input_file.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "cli/framework/command_table.h"
#include "cli/framework/suggestion.h"
#include "text/escaped_text.h"

namespace zx {

void AddDelimiterOption(CLI::App& sub, std::string& text) {
  sub.add_option("--delimiter", text,
                 "the input file's delimiter, comma, semicolon or tab (read from its header "
                 "row unless given)")
      ->check(CLI::IsMember({"comma", "semicolon", "tab"}))
      ->type_name("DELIMITER");
}

// Any other text also gives kFoundDelimiter; the option's check is what refuses unknown names.
char DelimiterNamed(std::string_view text) {
  if (text == "comma") return ',';
  if (text == "semicolon") return ';';
  if (text == "tab") return '\t';
  return kFoundDelimiter;
}

void OpenInput(InputFile& file, const std::string& path, std::istream& in, char delimiter,
               OutputSink* answers) {
  file.where = "--input " + EscapedText(path);
  // Only standard input sets source and answers. For a file answers stays null, which keeps
  // ReadRow from touching source.
  if (path == "-") {
    file.source = in.rdbuf();
    file.answers = answers;
    file.reader = std::make_unique<CsvReader>(*file.source, delimiter);
  } else {
    std::error_code error;
    // With an error code, a path that cannot be queried gives false instead of throwing, and the
    // open below reports it.
    if (std::filesystem::is_directory(path, error)) {
      throw UsageError(file.where + ": is a directory, not a csv file");
    }
    file.stream.open(path, std::ios::binary);
    if (!file.stream) {
      throw UsageError("--input: cannot read " + EscapedText(path) + ": " + std::strerror(errno));
    }
    file.reader = std::make_unique<CsvReader>(*file.stream.rdbuf(), delimiter);
  }
  CsvRow row;
  try {
    // Thrown to the handler below, so that an empty file gets the same "--input PATH" prefix as a
    // malformed header.
    if (!file.reader->Next(row)) throw std::invalid_argument("there is no header row");
  } catch (const std::ios_base::failure& failed) {
    throw UsageError(file.where + ": cannot be read: " + failed.code().message());
  } catch (const std::invalid_argument& bad) {
    throw UsageError(Joined({file.where, ": ", bad.what()}));
  }
  file.header = std::move(row.cells);
}

std::vector<Column> CarriedColumns::OutputColumns() const {
  std::vector<Column> columns;
  for (const std::string& name : names) columns.push_back({name, name.size()});
  return columns;
}

Fields CarriedColumns::FieldsOf(const CsvRow& row) const {
  Fields fields;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const std::string cell = at[i] < row.cells.size() ? row.cells[at[i]] : "";
    fields.push_back({names[i], 0, cell, -1, FieldKind::kText});
  }
  return fields;
}

void CarryColumn(const InputFile& file, std::size_t at, std::string_view command,
                 const std::vector<std::string>& names, CarriedColumns& carried) {
  const std::string& name = file.header[at];
  // The name heads a column of csv and names a member of json as it is.
  const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and a UTF-8
    // name would be refused as control characters.
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (!plain || name.empty() || EscapedText(name) != name) {
    throw UsageError(Joined({file.where, ": the column ", Quoted(name),
                             " cannot be carried through: its name may not be empty or hold "
                             "quotes, backslashes or control characters"}));
  }
  // Every one-letter name is one edit from a one-letter input (t): only a
  // longer one is taken for its misspelling.
  std::vector<std::string> longer;
  // For a column n and the inputs erlangs and t, t is left out and n can be carried; for a column
  // tt, t stays in the list.
  std::copy_if(names.begin(), names.end(), std::back_inserter(longer),
               [&](const std::string& input) { return input.size() > 1 || name.size() > 1; });
  const std::string meant = NearestName(name, longer, 1, NameForm::kHeader);
  if (!meant.empty()) {
    throw UsageError(Joined({file.where, ": the column ", Quoted(name), " is no input of ", command,
                             "; did you mean ", Quoted(meant), "?"}));
  }
  // Reached only once both refusals are passed; at and names grow together, as FieldsOf pairs them
  // by index.
  carried.at.push_back(at);
  carried.names.push_back(name);
}

RowRead ReadRow(InputFile& file, CsvRow& row, ResultWriter& writer) {
  // in_avail is what can be read without waiting: of a pipe what its writer
  // has sent (a buffer over a descriptor asks the system), 0 when the next
  // read would wait.
  if (file.answers != nullptr && file.source->in_avail() <= 0) file.answers->Flush();
  try {
    return file.reader->Next(row) ? RowRead::kRow : RowRead::kEnd;
  } catch (const std::ios_base::failure& failed) {
    // No cell of the row is known, so the case has no fields. The reader's own message below
    // already names the line; this one needs the path.
    writer.BeginCase({});
    writer.Error(file.where + ": cannot be read: " + failed.code().message());
  } catch (const std::invalid_argument& bad) {
    writer.BeginCase({});
    writer.Error(bad.what());
  }
  return RowRead::kFailed;
}

}  // namespace zx
