#pragma once

// Numbers for machines: the shortest decimal text that reads back as the same
// double ("0.1", "4.958563232466286", "11", "1e+22"), independent of the
// locale. The csv form writes every number this way.

#include <string>

namespace zx {

std::string RoundTripText(double value);

}  // namespace zx
