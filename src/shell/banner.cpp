#include "shell/banner.h"

#include "console/cp437.h"

namespace zx {

std::string BannerRow(std::string_view sketch) {
  std::string row;
  for (const char c : sketch) {
    switch (c) {
      case '#':
        row.push_back(static_cast<char>(cp437::kFullBlock));
        break;
      case '_':
        row.push_back(static_cast<char>(cp437::kLowerHalfBlock));
        break;
      case '^':
        row.push_back(static_cast<char>(cp437::kUpperHalfBlock));
        break;
      default:
        row.push_back(' ');
        break;
    }
  }
  return row;
}

// Z e p h r o l a n t i m a x, 67 columns from column 8; the first row carries
// a four-column lead-in from column 4.
const BannerSketch& ProductBanner() {
  static const BannerSketch kBanner = {
      "____#### #### ###_ #  # ###_ _##_ #   _##_ #_  # ### # #_ _# _##_ #   #",
      "  _^ #    #  # #  # #  # #  # #   #  # #^_ #  #  # #^#^# #  # ^_ _^",
      " _^  ###  ###^ #### ###^ #  # #   #### # ^_#  #  # # ^ # ####  _#_",
      "_^   #    #    #  # # ^_ #  # #   #  # #  ^#  #  # #   # #  # _^ ^_",
      "#### #### #    #  # #  # ^##^ ### #  # #   #  #  # #   # #  # #   #",
  };
  return kBanner;
}

// O r l a v i n e, with a swash under the letters on the last two rows.
const BannerSketch& MakerBanner() {
  static const BannerSketch kBanner = {
      "_##_ ###_ #   _##_ #   # # #_  # ####", "#  # #  # #   #  # #   # # #^_ # #",
      "#  # ###^ #   #### ^_ _^ # # ^_# ###",  "#  # # ^_ #   #  #  #_#  # #  ^# #",
      "^##^ #  # ### #  #   ^   # #   # ####", " ^_                               _^",
      "   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
  };
  return kBanner;
}

}  // namespace zx
