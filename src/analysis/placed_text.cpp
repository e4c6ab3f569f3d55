/*
 * Draws a row of placed texts by handing each in turn to WriteAt.
 */
#include "analysis/placed_text.h"

#include "shell/screen_kit.h"

namespace zx {

void WritePlaced(Screen& screen, int row, std::span<const PlacedText> texts, Colours colours) {
  for (const PlacedText& placed : texts) WriteAt(screen, row, placed.col, placed.text, colours);
}

}  // namespace zx
