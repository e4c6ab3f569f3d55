#pragma once

// For the command-line tests: a command run in-process, its output split
// into lines.

#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/program_arguments.h"
#include "console/output_sink.h"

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

}  // namespace zx::testing
