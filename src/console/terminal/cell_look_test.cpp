/*
 * Pins down how LookFor turns PC colours into terminal colours, pair numbers and attributes at
 * each colour depth. One table gives exact results for eight and sixteen colours, a sweep over
 * every foreground and background checks the pair numbering against PairsNeeded, and a last table
 * covers monochrome, where attributes alone carry the difference.
 */
#include "console/terminal/cell_look.h"

#include <gtest/gtest.h>

#include <set>

namespace zx::terminal {
namespace {

// Terminal colour numbers.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kCyan = 6, kWhite = 7;

// Foreground 30 is 16 + 14, so it blinks and leaves 14. With sixteen colours, 14 & 7 = 6 maps to 3
// and the bright bit adds 8, giving 11; with eight, it stays 3 and turns bold. A bright background
// has no such substitute: 15 on eight colours is plain white.
TEST(CellLookTest, PcColoursBecomeTerminalColours) {
  struct Case {
    int fg, bg;
    ColourDepth depth;
    int wantFg, wantBg;
    bool bold, blink;
  } cases[] = {
      {1, 0, ColourDepth::kSixteen, kBlue, kBlack, false, false},
      {4, 0, ColourDepth::kSixteen, kRed, kBlack, false, false},
      {3, 0, ColourDepth::kSixteen, kCyan, kBlack, false, false},
      {6, 0, ColourDepth::kSixteen, kYellow, kBlack, false, false},  // brown
      {0, 7, ColourDepth::kSixteen, kBlack, kWhite, false, false},
      {12, 0, ColourDepth::kSixteen, kRed + 8, kBlack, false, false},
      {9, 15, ColourDepth::kSixteen, kBlue + 8, kWhite + 8, false, false},
      {30, 0, ColourDepth::kSixteen, kYellow + 8, kBlack, false, true},  // blinking yellow
      {23, 0, ColourDepth::kSixteen, kWhite, kBlack, false, true},
      // Eight colours: the bright half is the dark colour in bold.
      {12, 0, ColourDepth::kEight, kRed, kBlack, true, false},
      {15, 0, ColourDepth::kEight, kWhite, kBlack, true, false},
      {2, 0, ColourDepth::kEight, kGreen, kBlack, false, false},
      {0, 15, ColourDepth::kEight, kBlack, kWhite, false, false},
      {30, 0, ColourDepth::kEight, kYellow, kBlack, true, true},
  };
  for (const Case& c : cases) {
    const CellLook look = LookFor(c.fg, c.bg, c.depth);
    EXPECT_EQ(look.fg, c.wantFg) << c.fg << " on " << c.bg;
    EXPECT_EQ(look.bg, c.wantBg) << c.fg << " on " << c.bg;
    EXPECT_EQ(look.bold, c.bold) << c.fg << " on " << c.bg;
    EXPECT_EQ(look.blink, c.blink) << c.fg << " on " << c.bg;
    // Reverse video belongs to monochrome; with colours the background is shown by the pair
    // itself.
    EXPECT_FALSE(look.reverse);
  }
}

// Each pair number stands for one pair of colours, within the pairs the
// depth needs, and the screen's own light grey on black is the default pair.
TEST(CellLookTest, PairNumbersAreDistinctAndInRange) {
  for (const ColourDepth depth : {ColourDepth::kEight, ColourDepth::kSixteen}) {
    // Sized for the larger depth, whose pairs run 0 to 255. The range assertions below stop the
    // test before a bad pair number could index past the array.
    std::set<std::pair<int, int>> coloursOfPair[256];
    // Going up to 31 takes in the blinking half, which must reuse the steady pairs. On eight
    // colours 4, 12, 20 and 28 on black all give pair (4 ^ 7) * 8 = 24, red on black.
    for (int fg = 0; fg < 32; ++fg) {
      for (int bg = 0; bg < 16; ++bg) {
        const CellLook look = LookFor(fg, bg, depth);
        ASSERT_GE(look.pair, 0);
        ASSERT_LT(look.pair, PairsNeeded(depth));
        coloursOfPair[look.pair].insert({look.fg, look.bg});
      }
    }
    // At most one, not exactly one: with eight colours, entries 64 to 255 stay empty.
    for (const auto& colours : coloursOfPair) EXPECT_LE(colours.size(), 1U);
    EXPECT_EQ(LookFor(7, 0, depth).pair, 0);
    EXPECT_EQ(*coloursOfPair[0].begin(), std::make_pair(kWhite, kBlack));
  }
}

// Without colour the colour vocabulary still tells its elements apart.
TEST(CellLookTest, MonochromeKeepsHotLettersTitlesAndHeadingsApart) {
  // Bold follows the foreground's bright bit and reverse any background other than 0, so 15 on 0
  // is bold only and 0 on 15 reverse only.
  struct Case {
    const char* element;
    int fg, bg;
    bool bold, blink, reverse;
  } cases[] = {
      {"plain text", 2, 0, false, false, false},
      {"box frame", 4, 0, false, false, false},
      {"typed reply", 7, 0, false, false, false},
      {"hot letter", 15, 0, true, false, false},
      {"menu title bar", 0, 7, false, false, true},
      {"calculator display", 0, 15, false, false, true},
      {"message box heading", 30, 0, true, true, false},
  };
  for (const Case& c : cases) {
    const CellLook look = LookFor(c.fg, c.bg, ColourDepth::kNone);
    EXPECT_EQ(look.pair, 0) << c.element;
    EXPECT_EQ(look.bold, c.bold) << c.element;
    EXPECT_EQ(look.blink, c.blink) << c.element;
    EXPECT_EQ(look.reverse, c.reverse) << c.element;
    EXPECT_FALSE(look.hidden) << c.element;
  }
  // Equal foreground and background would become readable without colour, so such text has to be
  // flagged as hidden.
  EXPECT_TRUE(LookFor(0, 0, ColourDepth::kNone).hidden);
}

}  // namespace
}  // namespace zx::terminal
