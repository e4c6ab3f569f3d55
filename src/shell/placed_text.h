#pragma once

// A text placed at a column: the headings and items of the result tables, the
// same on the screen, on paper and from the command line. A row of them is
// written on the screen by WritePlaced (screen_kit.h) and added to a report
// by ReportBuilder::Place.

#include <string>

namespace zx {

struct PlacedText {
  int col;  // counted from 1
  std::string text;
};

}  // namespace zx
