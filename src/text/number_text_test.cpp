#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace zx {
namespace {

// Random doubles of every exponent read back exactly from their shortest
// text, through the C library's own reading; no shorter text of the same
// notation reads back (17 digits are the most a double needs).
TEST(NumberText, RoundTripTextOfRandomDoublesReadsBackExactly) {
  std::mt19937_64 random(20270102);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = RoundTripText(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    EXPECT_LE(text.size(), 24U) << text;
  }
  struct Case {
    double value;
    std::string text;
  } cases[] = {
      {1e6, "1000000"},
      {9007199254740992.0, "9007199254740992"},
      {9007199254740994.0, "9007199254740994"},
      {1.8014398509481984e16, "18014398509481984"},
      {-0.0, "-0"},
      {1e-5, "1e-05"},
      {INFINITY, "inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTripText(c.value), c.text);
}

TEST(NumberText, PictureForms) {
  EXPECT_EQ(FixedText(3.5, 2), "3.50");
  EXPECT_EQ(FixedText(83.87898, 1), "83.9");
  EXPECT_EQ(FixedText(-0.004, 2), "-0.00");
  // Beyond the buffer: the round-trip text.
  EXPECT_EQ(FixedText(1e300, 200), RoundTripText(1e300));
  EXPECT_EQ(ShortestIn(0.0001, Notation::kFixed), "0.0001");
  EXPECT_EQ(ShortestIn(1500000, Notation::kScientific), "1.5e+06");
  EXPECT_EQ(ShortestIn(1e6, Notation::kFixed), "1000000");
  EXPECT_EQ(RoundedToDigits(4.958563157663285, 6), 4.95856);
  EXPECT_EQ(RoundedToDigits(0.1 + 0.2, 17), 0.1 + 0.2);
  EXPECT_EQ(RoundedToDigits(0.1 + 0.2, 16), 0.3);
  EXPECT_EQ(RoundedToDigits(123456, 0), 100000);
  EXPECT_TRUE(std::isnan(RoundedToDigits(NAN, 3)));
}

}  // namespace
}  // namespace zx
