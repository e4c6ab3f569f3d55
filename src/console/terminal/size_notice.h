#pragma once

// The program draws on 80 x 25 cells; a smaller terminal shows instead one
// line saying what it needs and what it has, until it is large enough.

#include <string>
#include <vector>

namespace zx::terminal {

bool LargeEnough(int rows, int cols);

// "Zephrolantimax needs a terminal of 80 x 25; this one is 70 x 20."
std::string SizeNotice(int rows, int cols);

// The text in lines of at most `width` characters, broken at blanks where it
// can be (a terminal narrower than the notice still shows all of it).
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace zx::terminal
