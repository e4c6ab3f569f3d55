#include "shell/reply_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zx {
namespace {

TEST(ReplyValue, ReadsTheLeadingNumber) {
  struct Case {
    const char* reply;
    double value;
  } cases[] = {
      {"", 0},
      {"12", 12},
      {"   42", 42},
      {".5", 0.5},
      {"5.", 5},
      {"0.1", 0.1},
      {"-3.25", -3.25},
      {"+7", 7},
      {"0000012", 12},
      {"12abc", 12},
      {"3x", 3},
      {"  .5abc", 0.5},
      {"1.2.3", 1.2},  // a second point cannot continue the number
      {"12 34", 12},   // nor can a blank
      {"1,5", 1},      // a comma is not a decimal point
      {"1E3", 1},      // no exponent forms
      {"1e-3", 1},
      // No digits: the value is 0.
      {"abc", 0},
      {"x3", 0},
      {"P", 0},
      {"E", 0},
      {"Exit", 0},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"- 5", 0},
      {"--5", 0},
      {"+-5", 0},
      {"0x10", 0},
      {"inf", 0},
      {"-inf", 0},
      {"nan", 0},
      {"infinity", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplyValue(c.reply), c.value) << '"' << c.reply << '"';
  }
}

TEST(ReplyValue, NegativeZeroIsPlainZero) {
  EXPECT_FALSE(std::signbit(ReplyValue("-0")));
  EXPECT_FALSE(std::signbit(ReplyValue("-0.000")));
}

// However long the reply, the value is finite: beyond the largest double it
// is the largest double, below the smallest it is 0.
TEST(ReplyValue, StaysFiniteForHostileReplies) {
  const double largest = std::numeric_limits<double>::max();
  struct Case {
    std::string reply;
    double value;
  } cases[] = {
      {"1234567890123456789012345678901234567890", 1234567890123456789012345678901234567890.0},
      {std::string(400, '9'), largest},
      {"-" + std::string(400, '9'), -largest},
      {std::string(400, '9') + ".5", largest},
      {"." + std::string(400, '0') + "1", 0},
      {std::string(400, '0') + "7", 7},
      {"0." + std::string(300, '0') + "1", 1e-301},
  };
  for (const Case& c : cases) {
    const double value = ReplyValue(c.reply);
    EXPECT_TRUE(std::isfinite(value)) << c.reply.size() << " characters";
    EXPECT_EQ(value, c.value) << c.reply.substr(0, 20) << "... (" << c.reply.size() << ")";
  }
}

}  // namespace
}  // namespace zx
