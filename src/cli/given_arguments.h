#pragma once

// What a command line gave, once parsed, and its answer: the command it
// names, the sweep of its options or the rows of its input file, every case
// answered in the chosen form as it comes.

#include <array>
#include <optional>
#include <string>

#include "cli/output_sink.h"
#include "cli/parameter.h"
#include "cli/result_writer.h"

namespace zx {

// The text of one option may be at most this long; the cases it gives are
// not limited.
inline constexpr std::size_t kLongestOption = std::size_t{64} * 1024;

struct GivenArguments {
  std::string verb;
  std::string model;  // erlang-b, poisson or erlang-c; empty for delay and convert
  // The text of each number option given ("0.01,0.02").
  std::array<std::optional<std::string>, kParamCount> numbers{};
  std::optional<std::string> value;  // convert: the quantity and its unit
  std::optional<std::string> unit;
  OutputFormat format = OutputFormat::kText;
  std::optional<std::string> input;  // the path of an input file
};

// Writes the answers to out. Returns 0 when every case was answered, 1 when
// one failed or a row of the input file could not be read (its error is on
// its row, and no row after it is read). Throws UsageError, before writing
// anything, for what no case can be answered from: a value refused or not a
// number, an option too long or that the command does not take, no load or
// two, a number missing, an input file that cannot be opened or whose header
// is wrong; OutputError when a write fails.
int AnswerGiven(const GivenArguments& given, OutputSink& out);

}  // namespace zx
