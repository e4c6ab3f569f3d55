#pragma once

// Numbers as text. The plain form echoes entered values (" 1000 ", " .25 ",
// "-2.5 "); picture forms such as "###.###" show every computed result.

#include <string>
#include <string_view>

namespace zx {

// A leading blank (or "-"), the value with up to 16 significant digits and no
// leading zero before the point, and a trailing blank.
std::string PlainNumberText(double value);

// The value in a picture of '#' digit positions and at most one '.', exactly
// as wide as the picture; when the integer digits do not fit, "%" followed by
// the plain form without its blanks.
std::string PictureNumberText(std::string_view picture, double value);

}  // namespace zx
