#pragma once

// How much room a chart's text takes. The widths are those of DejaVu Sans,
// the widest of the fonts a chart names, with a margin on top, so a text laid
// out by them fits in any of those fonts; bold adds a tenth and more. Every
// character outside ASCII counts as a full em.

#include <string>
#include <string_view>

namespace zx::plot {

// Above and below the baseline, in ems: room for accents and descenders.
inline constexpr double kAscentEm = 0.93;
inline constexpr double kDescentEm = 0.25;

double TextWidth(std::string_view utf8, double fontSize, bool bold = false);

// text cut at a character boundary and ended with "…" so that it fits in
// maxWidth; text itself when it fits.
std::string FittedText(std::string_view utf8, double maxWidth, double fontSize, bool bold = false);

}  // namespace zx::plot
