#pragma once

// The eight curve styles of every chart: seven of the Okabe-Ito colours, told
// apart by readers with any common colour-vision deficiency, and a dark wine
// in place of its yellow, which vanishes on white paper and in greyscale;
// each with its own dash pattern, so that curves stay distinct on a greyscale
// print too. The order puts the colours that stand out best on white first.

#include <cstddef>
#include <string_view>

namespace zx::plot {

inline constexpr std::size_t kCurveStyleCount = 8;

struct CurveStyle {
  std::string_view colour;  // "#rrggbb"
  std::string_view dash;    // an SVG dash array, empty for solid
};

// The style of the index-th curve; index < kCurveStyleCount.
CurveStyle CurveStyleAt(std::size_t index);

}  // namespace zx::plot
