#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace zx {
namespace {

TEST(PlainNumberText, WritesSixteenDigitsWithoutLeadingZeroOrExponentWhenItCan) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1000, " 1000 "},
      {-2.5, "-2.5 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {0.25, " .25 "},
      {0.05, " .05 "},
      {-0.05, "-.05 "},
      {123.456, " 123.456 "},
      {2.675, " 2.675 "},   // the 16-digit form, not the binary 2.67499...
      {0.1 + 0.2, " .3 "},  // 0.30000000000000004 has 16 digits .3000...
      {1.0 / 3, " .3333333333333333 "},
      {2.0 / 3, " .6666666666666666 "},
      {1e-16, " .0000000000000001 "},  // 16 digits after the point still fit
      {1e16, " 10000000000000000 "},   // 17 characters still fit
      {12345678901234567.0, " 12345678901234570 "},
      {1e17, " 1E+17 "},
      {1e20, " 1E+20 "},
      {123456789012345678.0, " 1.234567890123457E+17 "},
      {1e-17, " 1E-17 "},
      {-1e-17, "-1E-17 "},
      // The double nearest 1e-20 is 9.99999999999999945e-21: 16 digits of it
      // are all nines.
      {1e-20, " 9.999999999999999E-21 "},
      {1.5e-16, " 1.5E-16 "},
      {0.0123456789012345678, " 1.234567890123457E-02 "},
      // Rounded to nearest it would be 1.797693134862316E+308, beyond every
      // double: the largest doubles round toward zero so the text reads back.
      {std::numeric_limits<double>::max(), " 1.797693134862315E+308 "},
      {-std::numeric_limits<double>::max(), "-1.797693134862315E+308 "},
      {1.7976931348623155e308, " 1.797693134862315E+308 "},
      {-std::numeric_limits<double>::denorm_min(), "-4.940656458412465E-324 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainNumberText(c.value), c.text) << "value " << c.value;
  }
}

TEST(PictureNumberText, RoundsAndAlignsInThePicture) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"###.###", 2.5, "  2.500"},
      {"####.", 12.6, "  13."},
      {"####.", 0.4, "   0."},
      {"#.###", 0.5, "0.500"},
      {"###.###", 0.5, "  0.500"},
      {".####", 0.5, ".5000"},
      {".#######", 0.0123456, ".0123456"},
      {".#######", 0.5, ".5000000"},
      {"#####", 12.5, "   13"},
      {"#####", 12.49, "   12"},
      {"####", 9999, "9999"},
      {"###", 7, "  7"},
      {"###.####", 0.12345, "  0.1235"},
      {"#####.#####", 0.1 + 0.2, "    0.30000"},
      {"#######.###", 42, "     42.000"},
      {"############.####", 123456789012.3456, "123456789012.3456"},
      // Zero, whatever its sign, and values that round to zero.
      {"###", 0, "  0"},
      {".####", 0, ".0000"},
      {"#.###", -0.0, "0.000"},
      {".####", 0.00004, ".0000"},
      {".####", 0.000005, ".0000"},
      {"###.##", -0.004, "  0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureNumberText(c.picture, c.value), c.text) << c.picture << " with " << c.value;
  }
}

// Rounding looks at the 16-digit decimal form, so values typed with a final 5
// round up although their binary value lies just below the half, and a carry
// runs through every 9 it meets.
TEST(PictureNumberText, RoundsTheSixteenDigitFormWithCarry) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"###.##", 2.675, "  2.68"},             // binary 2.67499999999999982
      {"###.##", 1.005, "  1.01"},             // binary 1.00499999999999989
      {"#####.###", 12345.6785, "12345.679"},  // binary 12345.67849999999999
      {"#######.###", 1234567.8915, "1234567.892"},
      {".####", 0.00005, ".0001"},  // the first dropped digit is the first digit
      {"###.###", 9.9996, " 10.000"},
      {"###.###", 99.9995, "100.000"},
      {"#.###", 0.9995, "1.000"},
      {"#####", 99999.4, "99999"},
      // 9.9995 is 9.999499999999999 to 16 digits, so it stays below the half.
      {"###.###", 9.9995, "  9.999"},
      {"###.##", 9.995, "  9.99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureNumberText(c.picture, c.value), c.text) << c.picture << " with " << c.value;
  }
}

TEST(PictureNumberText, ShowsThePlainFormAfterPercentWhenTheIntegerDigitsDoNotFit) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"####", 12345, "%12345"},
      {"###.##", 999.995, "%999.995"},  // overflows only after rounding
      {"###.###", 999.9995, "%999.9995"},
      {".####", 0.99995, "%.99995"},  // rounds to 1, and there is no integer position
      {"####.", 9999.5, "%9999.5"},
      {"#####", 99999.5, "%99999.5"},
      {"############.####", 1e15, "%1000000000000000"},
      {"#####", 1e300, "%1E+300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureNumberText(c.picture, c.value), c.text) << c.picture << " with " << c.value;
  }
}

// The "-" goes just before the first digit and needs a blank position of its
// own; without one the value is shown in the "%" form.
TEST(PictureNumberText, PutsTheMinusSignInABlankPosition) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"###.##", -2.5, " -2.50"}, {"###.###", -0.5, " -0.500"},
      {"###", -12, "-12"},        {"###.##", -0.005, " -0.01"},
      {"###", -123, "%-123"},     {"#.###", -0.5, "%-.5"},
      {".####", -0.5, "%-.5"},    {"###.##", -999.995, "%-999.995"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureNumberText(c.picture, c.value), c.text) << c.picture << " with " << c.value;
  }
}

TEST(PictureNumberText, NonFiniteValuesTakeThePercentForm) {
  EXPECT_EQ(PictureNumberText("###.##", std::numeric_limits<double>::infinity()), "%inf");
  EXPECT_EQ(PictureNumberText("###.##", -std::numeric_limits<double>::infinity()), "%-inf");
  EXPECT_EQ(PictureNumberText("###.##", std::nan("")), "%nan");
}

// For every picture the program uses and a spread of values: the text is
// exactly as wide as the picture, with its point where the picture has it,
// and reads back within half a unit of its last decimal; or it is the "%"
// form.
TEST(PictureNumberText, FillsThePictureExactlyOrOverflows) {
  const char* const pictures[] = {"#####",       "####",
                                  "###",         "####.",
                                  "###.##",      "###.###",
                                  "###.####",    "#####.###",
                                  "#####.#####", "#######.###",
                                  "#.###",       ".####",
                                  ".#######",    "############.####"};
  const double values[] = {
      0,         -0.0,       1e-9,    0.00005,      0.0004999,     0.5,         0.99995, 0.999999,
      1,         2.675,      9.9995,  9.99999999,   12.5,          99.5,        999.5,   999.995,
      1234.5678, 9999.99999, 65432.1, 1e7 - 0.0005, 123456789.125, 1e12 - 1e-4, 1e15,    1e300,
      -0.5,      -1,         -12.345, -999.9,       1.0 / 3,       2.0 / 3};
  for (const char* picture : pictures) {
    const std::string format = picture;
    const std::size_t point = format.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    for (const double value : values) {
      const std::string text = PictureNumberText(picture, value);
      ASSERT_FALSE(text.empty());
      if (text[0] == '%') continue;
      ASSERT_EQ(text.size(), format.size()) << picture << " with " << value << ": " << text;
      EXPECT_EQ(text.find('.'), point) << picture << " with " << value << ": " << text;
      const double shown = std::strtod(text.c_str(), nullptr);
      const double halfUnit = 0.5 * std::pow(10.0, -decimals);
      EXPECT_LE(std::fabs(shown - value), halfUnit * (1 + 1e-9) + std::fabs(value) * 1e-15)
          << picture << " with " << value << ": " << text;
    }
  }
}

}  // namespace
}  // namespace zx
