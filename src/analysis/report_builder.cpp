/*
 * Gathers a report line by line: items build up in current, and End moves that text to lines. The
 * open flag marks a line begun even with an empty text, so that Empty, Lines and Take end it
 * first.
 */
#include "analysis/report_builder.h"

namespace zx {

ReportBuilder& ReportBuilder::At(int col, std::string_view text) {
  const auto column = static_cast<std::size_t>(col > 1 ? col - 1 : 0);
  // A line of 4 characters takes an item at column 5 directly; one of 5 is ended first.
  if (current.size() > column) End();
  current.resize(column, ' ');
  return Add(text);
}

ReportBuilder& ReportBuilder::Place(std::span<const PlacedText> texts) {
  for (const PlacedText& placed : texts) At(placed.col, placed.text);
  return *this;
}

ReportBuilder& ReportBuilder::Add(std::string_view text) {
  current += text;
  open = true;
  return *this;
}

ReportBuilder& ReportBuilder::End() {
  lines.push_back(current);
  current.clear();
  open = false;
  return *this;
}

ReportBuilder& ReportBuilder::Empty(int count) {
  if (open) End();
  for (int i = 0; i < count; ++i) lines.emplace_back();
  return *this;
}

ReportBuilder& ReportBuilder::Lines(const std::vector<std::string>& block) {
  if (open) End();
  lines.insert(lines.end(), block.begin(), block.end());
  return *this;
}

std::vector<std::string> ReportBuilder::Take() {
  if (open) End();
  return std::move(lines);
}

}  // namespace zx
