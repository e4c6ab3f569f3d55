#include "analysis/report_builder.h"

namespace zx {

ReportBuilder& ReportBuilder::At(int col, std::string_view text) {
  const auto column = static_cast<std::size_t>(col > 1 ? col - 1 : 0);
  if (current_.size() > column) End();
  current_.resize(column, ' ');
  return Add(text);
}

ReportBuilder& ReportBuilder::Place(std::span<const PlacedText> texts) {
  for (const PlacedText& placed : texts) At(placed.col, placed.text);
  return *this;
}

ReportBuilder& ReportBuilder::Add(std::string_view text) {
  current_ += text;
  open_ = true;
  return *this;
}

ReportBuilder& ReportBuilder::End() {
  lines_.push_back(current_);
  current_.clear();
  open_ = false;
  return *this;
}

ReportBuilder& ReportBuilder::Empty(int count) {
  if (open_) End();
  for (int i = 0; i < count; ++i) lines_.emplace_back();
  return *this;
}

ReportBuilder& ReportBuilder::Lines(const std::vector<std::string>& lines) {
  if (open_) End();
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  return *this;
}

std::vector<std::string> ReportBuilder::Take() {
  if (open_) End();
  return std::move(lines_);
}

}  // namespace zx
