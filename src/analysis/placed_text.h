#pragma once

// A text placed at a column: the headings and items of the result tables, the
// same on the screen, on paper and from the command line. A row of them is
// written on the screen by WritePlaced and added to a report by
// ReportBuilder::Place.

#include <span>
#include <string>

#include "console/screen.h"
#include "shell/colours.h"

namespace zx {

struct PlacedText {
  int col;  // counted from 1
  std::string text;
};

// Writes each text at its column of row, in colours, one after another (a text
// moved left at column 80 covers what it reaches, as WriteAt does).
void WritePlaced(Screen& screen, int row, std::span<const PlacedText> texts, Colours colours);

}  // namespace zx
