#include "cli/framework/help_format.h"

#include <utility>

namespace zx {

namespace {

// A row of two columns, a name and its description, has a run of two blanks
// or more between them, before this column.
constexpr std::size_t kLastDescriptionColumn = 50;

// Where a continuation of the line starts: under a row's description, or
// under the line's first letter.
std::size_t HangingIndent(std::string_view line) {
  const std::size_t lead = line.find_first_not_of(' ');
  if (lead == std::string_view::npos) return 0;
  const std::size_t gap = line.find("  ", lead);
  if (lead <= 2 && gap != std::string_view::npos) {
    const std::size_t column = line.find_first_not_of(' ', gap);
    if (column != std::string_view::npos && column <= kLastDescriptionColumn) return column;
  }
  return lead;
}

// The line as lines of at most width, where it can be broken.
void AppendFitted(std::string& out, std::string_view line, std::size_t width) {
  const std::size_t indent = HangingIndent(line);
  std::string rest(line);
  while (rest.size() > width) {
    const std::size_t start = rest.find_first_not_of(' ');
    std::size_t cut = rest.rfind(' ', width);
    std::size_t next = cut + 1;
    if (cut == std::string::npos || cut <= start) {
      cut = rest.rfind(',', width - 1);
      if (cut == std::string::npos || cut <= start) break;
      next = ++cut;  // the comma stays on its line
    }
    std::size_t end = cut;
    while (end > start && rest[end - 1] == ' ') --end;
    out.append(rest, 0, end);
    out += '\n';
    const std::size_t resume = rest.find_first_not_of(' ', next);
    if (resume == std::string::npos) return;
    rest = std::string(indent, ' ') + rest.substr(resume);
  }
  out += rest;
}

}  // namespace

std::string FittedLines(std::string_view text, std::size_t width) {
  std::string out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    AppendFitted(out, line, width);
    if (end == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(end + 1);
  }
  return out;
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
  return FittedLines(CLI::Formatter::make_help(app, std::move(name), mode));
}

}  // namespace zx
