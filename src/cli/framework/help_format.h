#pragma once

// Every command's --help fitted to a terminal of 80 columns: CLI11's help,
// its long lines broken at blanks (or, in a word too long for a line, after
// a comma). A continued row of a name and its description goes on under the
// description, any other line under its own first letter.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace zx {

inline constexpr std::size_t kHelpWidth = 80;

// text with each line longer than width broken into lines that fit, where it
// has a place to break.
std::string FittedLines(std::string_view text, std::size_t width = kHelpWidth);

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
};

}  // namespace zx
