#pragma once

// For the command-line tests: a command run in-process, its output split
// into lines.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/program_arguments.h"
#include "cli/io/csv_reader.h"
#include "cli/io/number_list.h"
#include "console/output_sink.h"
#include "text/number_text.h"

namespace zx::testing {

struct CliRun {
  int status = 0;
  std::string out;
  std::string err;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

inline constexpr std::string_view kTestUsage = "Usage: the program's own lines\n";

// input: what standard input holds (--input -).
inline CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "") {
  StringSink out;
  std::ostringstream err;
  std::istringstream in(input);
  const int status = RunProgramArguments(args, kTestUsage, out, err, in);
  return {status, out.Text(), err.str()};
}

// The words of a line of the column text form: its cells.
inline std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; in >> cell;) cells.push_back(cell);
  return cells;
}

// A row of csv output by column name.
using CsvRecord = std::map<std::string, std::string>;

// The rows of a csv output after its header, by column name.
inline std::vector<CsvRecord> CsvRecords(const std::string& text) {
  std::stringbuf buffer(text);
  CsvReader reader(buffer);
  CsvRow header;
  std::vector<CsvRecord> records;
  if (!reader.Next(header)) return records;
  for (CsvRow row; reader.Next(row);) {
    CsvRecord record;
    for (std::size_t i = 0; i < header.cells.size() && i < row.cells.size(); ++i) {
      record[header.cells[i]] = row.cells[i];
    }
    records.push_back(record);
  }
  return records;
}

// The number in a record's column; NaN, failing the test, when the column is
// missing or holds no number.
inline double NumberIn(const CsvRecord& record, const std::string& column) {
  const auto at = record.find(column);
  if (at == record.end()) {
    ADD_FAILURE() << "no column " << column;
    return NAN;
  }
  const std::optional<double> x = ParseNumber(at->second);
  EXPECT_TRUE(x.has_value()) << column << " = '" << at->second << "'";
  return x.value_or(NAN);
}

// got within a relative tolerance of want.
inline void ExpectRelative(double got, double want, double tolerance, const std::string& what) {
  EXPECT_LE(std::fabs(got - want), tolerance * std::fabs(want))
      << what << ": " << RoundTripText(got) << ", expected " << RoundTripText(want);
}

}  // namespace zx::testing
