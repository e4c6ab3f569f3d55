#pragma once

// The colour vocabulary: every screen colours its elements by role, the same
// way on every screen.

namespace zx {

struct Colours {
  int fg;
  int bg;
};

namespace colour {
inline constexpr int kBlack = 0;
inline constexpr int kGreen = 2;
inline constexpr int kRed = 4;
inline constexpr int kLightGrey = 7;
inline constexpr int kBrightCyan = 11;
inline constexpr int kYellow = 14;
inline constexpr int kBrightWhite = 15;
inline constexpr int kBlink = 16;  // added to a foreground: that colour blinking
}  // namespace colour

namespace role {
// Title rules, bottom rules, box frames, table frames.
inline constexpr Colours kRule{colour::kRed, colour::kBlack};
// A menu title inside a double rule.
inline constexpr Colours kMenuTitle{colour::kBlack, colour::kLightGrey};
// Analysis titles, subtitles, table headings.
inline constexpr Colours kTitle{colour::kBrightWhite, colour::kBlack};
// Questions, labels, menu item texts, explanatory text.
inline constexpr Colours kText{colour::kGreen, colour::kBlack};
// Typed replies, echoed values, computed values; the colours set back after
// every element.
inline constexpr Colours kValue{colour::kLightGrey, colour::kBlack};
// Hot-key letters; a key result singled out in a sentence.
inline constexpr Colours kHotKey{colour::kBrightWhite, colour::kBlack};
// The heading line of a message box.
inline constexpr Colours kBoxHeading{colour::kYellow + colour::kBlink, colour::kBlack};
// Block-letter banners.
inline constexpr Colours kBanner{colour::kBrightCyan, colour::kBlack};
// The calculator's title, display and key caps.
inline constexpr Colours kCalculatorDisplay{colour::kBlack, colour::kBrightWhite};
// The calculator's legend texts and pending operator.
inline constexpr Colours kCalculatorLegend{colour::kYellow, colour::kBlack};
}  // namespace role

}  // namespace zx
