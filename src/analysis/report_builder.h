#pragma once

// Builds the lines of a printed report. An item is placed at a column by
// filling the line with blanks up to it; when the line already reaches that
// column, the line is ended first and the item starts at that column of a new
// line. Printed lines carry no colours.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/placed_text.h"

namespace zx {

class ReportBuilder {
 public:
  // Places text at a column (counted from 1) of the current line.
  ReportBuilder& At(int col, std::string_view text);
  // Places each text at its column of the current line, one after another.
  ReportBuilder& Place(std::span<const PlacedText> texts);
  // Appends text to the current line.
  ReportBuilder& Add(std::string_view text);
  // Ends the current line.
  ReportBuilder& End();
  // Ends the current line if it holds anything, then adds count empty lines.
  ReportBuilder& Empty(int count = 1);
  // Appends whole lines.
  ReportBuilder& Lines(const std::vector<std::string>& block);

  // The lines so far; a line still open is ended.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> lines;
  std::string current;
  bool open = false;
};

}  // namespace zx
