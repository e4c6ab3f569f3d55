/*
 * Answers one command line in a fixed order: open the input file if there is one, settle the
 * model, find the command, read the options into a sweep, check that the cases are complete, and
 * only then create the writer. Problems found up to that point are thrown as UsageError. After it,
 * a row that cannot be read is reported through the writer and turns the result into 1. The
 * options' sweep is shared by all rows of a file, each row being combined with it.
 */
#include "cli/given_arguments.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "cli/case_sweep.h"
#include "cli/command.h"
#include "cli/csv_reader.h"
#include "cli/escaped_text.h"
#include "cli/joined.h"
#include "cli/sweep_builder.h"
#include "cli/usage_error.h"

namespace zx {

namespace {

// An input file open for reading, its header read.
struct InputFile {
  std::string where;  // "--input PATH", escaped, for messages
  std::ifstream stream;
  // Reads from the buffer of stream, so it is declared after it and destroyed before it.
  std::unique_ptr<CsvReader> reader;
  std::vector<std::string> header;
};

void OpenInput(InputFile& file, const std::string& path) {
  file.where = "--input " + EscapedText(path);
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so a path that doesn't
  // exist falls through to the open below, which reports the reason.
  if (std::filesystem::is_directory(path, error)) {
    throw UsageError(file.where + ": is a directory, not a csv file");
  }
  file.stream.open(path, std::ios::binary);
  if (!file.stream) {
    throw UsageError("--input: cannot read " + EscapedText(path) + ": " + std::strerror(errno));
  }
  file.reader = std::make_unique<CsvReader>(*file.stream.rdbuf());
  CsvRow row;
  try {
    // Thrown inside the try so that an empty file gets its message from the handler below, with
    // the file's name in front.
    if (!file.reader->Next(row)) throw std::invalid_argument("there is no header row");
  } catch (const std::ios_base::failure& failed) {
    throw UsageError(file.where + ": cannot be read: " + failed.code().message());
  } catch (const std::invalid_argument& bad) {
    throw UsageError(Joined({file.where, ": ", bad.what()}));
  }
  file.header = std::move(row.cells);
}

// The unit of a conversion from an input file: its one unit column.
std::string UnitOfFile(const InputFile& file) {
  std::string unit;
  for (const std::string& name : file.header) {
    for (const std::string_view u : {"minutes", "erlangs", "ccs", "seconds"}) {
      if (name != u) continue;
      // Also refuses the same unit twice: a header minutes,minutes fails on its second column.
      if (!unit.empty()) {
        throw UsageError(Joined({file.where, ": give one unit column, not ", unit, " and ", name}));
      }
      unit = name;
    }
  }
  if (unit.empty()) {
    throw UsageError(file.where + ": a column minutes, erlangs, ccs or seconds is needed");
  }
  return unit;
}

// Answers every row of the file; false when one failed. A row that cannot be
// read is answered by its error, and ends the reading.
bool AnswerRows(const Command& command, InputFile& file, const FileColumns& columns,
                const CaseSweep& options, ResultWriter& writer) {
  bool allAnswered = true;
  CsvRow row;
  for (;;) {
    try {
      if (!file.reader->Next(row)) return allAnswered;
    } catch (const std::ios_base::failure& failed) {
      // The case begins without values because none could be read, and the error then has a row to
      // stand on.
      writer.BeginCase({});
      writer.Error(file.where + ": cannot be read: " + failed.code().message());
      return false;
    } catch (const std::invalid_argument& bad) {
      writer.BeginCase({});
      writer.Error(bad.what());
      return false;
    }
    // AnswerSweep stands on the left of && so that it runs for each row read; with the operands
    // swapped, the first failure would stop later rows from being answered.
    allAnswered =
        AnswerSweep(command, RowSweep(command, columns, row, options), writer) && allAnswered;
  }
}

}  // namespace

int AnswerGiven(const GivenArguments& given, OutputSink& out) {
  const std::string& verb = given.verb;
  InputFile file;
  if (given.input) OpenInput(file, *given.input);
  std::string model = given.model;
  // A conversion has no model of its own, so the unit takes that place in the command lookup: from
  // the file's header, or from the command line when there is no file.
  if (verb == "convert") {
    // The unit is the model of a conversion.
    if (given.input) {
      if (given.value)
        throw UsageError("value: give it on the command line or in --input, not both");
      model = UnitOfFile(file);
    } else {
      if (!given.value) throw UsageError("value is required");
      if (!given.unit) throw UsageError("unit is required");
      model = *given.unit;
    }
  }
  const Command* command = FindCommand(verb, model);
  if (command == nullptr) throw UsageError("no command " + std::string(verb) + " " + model);

  CaseSweep options;
  // Adds one option's text to the sweep. The name is passed separately because messages show an
  // option as --name but the quantity of a conversion as plain value.
  auto take = [&](Param p, const std::string& text, const std::string& name) {
    const ParamRule* rule = FindRule(*command, p);
    if (rule == nullptr)
      throw UsageError(Joined({name, ": ", verb, " ", model, " takes no ", name}));
    // Checked before the text is parsed, so an overlong option is refused without building its
    // cases.
    if (text.size() > kLongestOption) {
      throw UsageError(Joined({name, ": longer than ", std::to_string(kLongestOption),
                               " characters; give the cases in --input instead"}));
    }
    const std::string problem = AddGiven(options, *command, *rule, text, false);
    if (!problem.empty()) throw UsageError(name + ": " + problem);
  };
  // The index in numbers is the value of the Param, so the array and the enumeration must keep the
  // same order.
  for (std::size_t i = 0; i < kParamCount; ++i) {
    const auto p = static_cast<Param>(i);
    if (given.numbers[i]) take(p, *given.numbers[i], "--" + std::string(ParamName(p)));
  }
  // The quantity is stored under the parameter its unit names: with unit ccs, value 36 is taken as
  // ccs 36.
  if (verb == "convert" && given.value) take(*ParamNamed(model), *given.value, "value");

  const ParamSet fromOptions = GivenParams(*command, options);
  FileColumns columns;
  // With a file, the columns may supply what the options lack, so the two are judged together;
  // without one, the options alone must make a complete case.
  if (given.input) {
    columns = ReadFileColumns(*command, file.header, fromOptions, *given.input);
  } else {
    const std::string problem = CaseProblem(*command, fromOptions, true);
    if (!problem.empty()) throw UsageError(problem);
  }
  // Created after the checks above, so a usage error leaves no partial output.
  const std::unique_ptr<ResultWriter> writer = MakeResultWriter(
      given.format, command->table_text, OutputColumns(*command, options, columns.params), out);
  const bool allAnswered = given.input ? AnswerRows(*command, file, columns, options, *writer)
                                       : AnswerSweep(*command, options, *writer);
  // Reached after failed cases too, so the output is completed before the status is returned.
  writer->Finish();
  return allAnswered ? 0 : 1;
}

}  // namespace zx
