#pragma once

// Block-letter banners drawn from the full, lower-half and upper-half block
// characters.

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace zx {

// Rows of a banner in a plain sketch: '#' is a full block, '_' a lower half
// block, '^' an upper half block, anything else a blank.
using BannerSketch = std::vector<std::string_view>;

// One sketch row as code page 437 text.
std::string BannerRow(std::string_view sketch);

// The product name banner of the title screen, five rows; the first row
// starts four columns left of the others.
const BannerSketch& ProductBanner();
// The maker's name banner of the quit screen: five rows of letters and two
// rows of descender pieces.
const BannerSketch& MakerBanner();

}  // namespace zx
