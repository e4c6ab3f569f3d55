#include "plot/palette.h"

#include <array>
#include <stdexcept>

namespace zx::plot {

namespace {

constexpr std::array<CurveStyle, kCurveStyleCount> kStyles = {{
    {"#0072B2", ""},              // blue
    {"#D55E00", "9 4"},           // vermilion
    {"#009E73", "2 3"},           // bluish green
    {"#CC79A7", "9 3 2 3"},       // reddish purple
    {"#E69F00", "14 4"},          // orange
    {"#56B4E9", "5 5"},           // sky blue
    {"#000000", "14 3 2 3 2 3"},  // black
    {"#882255", "2 3 6 3"},       // wine
}};

}  // namespace

CurveStyle CurveStyleAt(std::size_t index) {
  if (index >= kStyles.size()) {
    throw std::invalid_argument("a chart has curve styles for at most eight curves");
  }
  return kStyles[index];
}

}  // namespace zx::plot
