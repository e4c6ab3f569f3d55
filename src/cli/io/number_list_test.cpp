#include "cli/io/number_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/number_text.h"

namespace zx {
namespace {

// Every number of a short list, in order.
std::vector<double> Values(std::string_view text) {
  return NumberList::Parse(text).FirstValues(100'000);
}

TEST(ParseNumber, TakesDecimalsWrittenInFullAndNothingElse) {
  struct Case {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"0.01", 0.01},
      {".5", 0.5},
      {"5.", 5},
      {"+2", 2},
      {"-1.25", -1.25},
      {"1e-3", 1e-3},
      {"2.5E2", 250},
      {"1e-400", 0},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"12abc", std::nullopt},
      {" 1", std::nullopt},
      {"1,2", std::nullopt},
      {"1e400", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
  }
}

TEST(ParseNumberList, ListsAndRangesInExactDecimalSteps) {
  struct Case {
    std::string text;
    std::vector<double> values;
  } cases[] = {
      {"0.01,0.02,0.05", {0.01, 0.02, 0.05}},
      {"0.1:0.5:0.1", {0.1, 0.2, 0.3, 0.4, 0.5}},
      // Each value is the double of its decimal, however far from the start.
      {"0.01:0.1:0.01", {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1}},
      {"699.9:700.2:0.1", {699.9, 700, 700.1, 700.2}},
      {"1:2:0.3", {1, 1.3, 1.6, 1.9}},  // the stop is not on the grid
      {"5:5:1", {5}},
      {"-0.2:0.1:0.1", {-0.2, -0.1, 0, 0.1}},
      {"1e-3:3e-3:1e-3", {0.001, 0.002, 0.003}},
      {"1,2:3:1,0.5", {1, 2, 3, 0.5}},
      // start:stop steps by 1.
      {"1:4", {1, 2, 3, 4}},
      {"0.5:3", {0.5, 1.5, 2.5}},
      {"2020:2022,1:2", {2020, 2021, 2022, 1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Values(c.text), c.values) << c.text;
  }
  EXPECT_EQ(Values("0.5:700:0.5").size(), 1400u);
}

TEST(ParseNumberList, RefusesWhatIsNoListOrRange) {
  struct Case {
    std::string text;
    std::string why;  // in the message
  } cases[] = {
      {"", "'' is not a number"},
      {"1,,2", "'' is not a number"},
      {"1,x", "'x' is not a number"},
      {"1:2:3:4", "is not a range"},
      {"2:1", "runs backwards"},
      {"1:", "'' is not a number"},
      {"2:1:0.1", "runs backwards"},
      {"1:2:0", "step"},
      {"1:2:-1", "step"},
      {"1:2:1e-30", "too many digits"},
  };
  for (const Case& c : cases) {
    try {
      NumberList::Parse(c.text);
      ADD_FAILURE() << c.text << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.text << ": " << e.what();
    }
  }
}

// A range is never expanded: its count and each of its numbers come from its
// start and step, and no count of any size overflows.
TEST(NumberList, RangesOfAnySizeGiveTheirNumbersOneAtATime) {
  struct Case {
    std::string text;
    std::uint64_t lastIndex;
    std::vector<double> first;  // the first numbers
    double last;
  } cases[] = {
      {"0:9223372036854775807:1", 9223372036854775807u, {0, 1, 2}, 9223372036854775807.0},
      // The span of the whole signed range is 2^64 - 2.
      {"-9223372036854775807:9223372036854775807:1",
       18446744073709551614u,
       {-9223372036854775807.0, -9223372036854775806.0},
       9223372036854775807.0},
      {"0.001:1000000:0.001", 999'999'999u, {0.001, 0.002, 0.003}, 1000000},
      {"1:1000000000000:7", 142857142857u, {1, 8, 15}, 1000000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberList list = NumberList::Parse(c.text);
    ASSERT_EQ(list.ItemCount(), 1u);
    EXPECT_EQ(list.LastIndex(0), c.lastIndex);
    EXPECT_EQ(list.FirstValues(c.first.size()), c.first);
    EXPECT_EQ(list.At({0, c.lastIndex}), c.last);
    NumberList::Position at{0, c.lastIndex};
    EXPECT_FALSE(list.Next(at));
  }
  // 300 ranges of a million numbers each in one list: each range goes on
  // from where the one before it ended.
  std::string many;
  for (int i = 0; i < 300; ++i) many += (i == 0 ? "" : ",") + std::string("1:1000000:1");
  const NumberList list = NumberList::Parse(many);
  ASSERT_EQ(list.ItemCount(), 300u);
  NumberList::Position at{0, 999'999};
  EXPECT_EQ(list.At(at), 1000000);
  ASSERT_TRUE(list.Next(at));
  EXPECT_EQ(list.At(at), 1);
  EXPECT_EQ(at.item, 1u);
}

// Every number of a range is the double nearest its exact decimal value, as
// the C library reads its text: random ranges of every scale, the largest
// counts of units included.
TEST(NumberList, RangeNumbersAreTheNearestDoubles) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 3000; ++i) {
    const int decimals = static_cast<int>(random() % 30);
    const std::uint64_t digits = std::uint64_t{1} << (random() % 62);
    const std::uint64_t start = random() % digits;
    const std::uint64_t step = 1 + random() % (digits / 16 + 1);
    const std::string text = std::to_string(start) + "e-" + std::to_string(decimals) + ":" +
                             std::to_string(start + 7 * step) + "e-" + std::to_string(decimals) +
                             ":" + std::to_string(step) + "e-" + std::to_string(decimals);
    SCOPED_TRACE(text);
    const NumberList list = NumberList::Parse(text);
    NumberList::Position at;
    std::uint64_t k = 0;
    do {
      const std::string exact = std::to_string(start + k * step) + "e-" + std::to_string(decimals);
      ASSERT_EQ(list.At(at), std::strtod(exact.c_str(), nullptr)) << exact;
      ++k;
    } while (list.Next(at));
    EXPECT_EQ(k, 8U);
  }
}

// Numbers for machines read back as the same double; whole numbers are
// written out. Numbers for people keep six digits and no trailing zeros.
TEST(NumberText, RoundTripAndReadableTexts) {
  struct Case {
    double value;
    std::string roundTrip;
    std::string readable;
  } cases[] = {
      {0.1, "0.1", "0.1"},
      {4.958563157663285, "4.958563157663285", "4.95856"},
      {0.008287368467342985, "0.008287368467342985", "0.00828737"},
      {1e-12 / 3, "3.3333333333333334e-13", "3.33333e-13"},
      {2028, "2028", "2028"},
      {1e6, "1000000", "1000000"},
      {2e9, "2000000000", "2000000000"},
      {990000.9437638825, "990000.9437638825", "990001"},
      {1964.738, "1964.738", "1964.74"},
      {0.5, "0.5", "0.5"},
      {-0.25, "-0.25", "-0.25"},
      {1e22, "1e+22", "1e+22"},
      {0, "0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundTripText(c.value), c.roundTrip);
    EXPECT_EQ(ParseNumber(c.roundTrip), c.value) << c.roundTrip;
    EXPECT_EQ(ReadableText(c.value), c.readable) << c.roundTrip;
  }
}

}  // namespace
}  // namespace zx
