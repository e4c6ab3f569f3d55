#pragma once

// The sentences of every reverse result, on screen and on paper.

#include <string_view>

namespace zx {

inline constexpr std::string_view kReverseSubtitle = "Reverse Calculation";
inline constexpr std::string_view kErlangsCarriedSentence =
    "The number of Erlangs carried under these assumptions is";
inline constexpr std::string_view kCcsCarriedSentence =
    "The number of CCS carried under these assumptions is";

}  // namespace zx
