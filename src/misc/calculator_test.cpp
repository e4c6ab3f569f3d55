#include "misc/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/keys.h"

namespace zx {
namespace {

// What a run of keys left behind: the tones and bells it asked for.
struct Played {
  int errorTones = 0;
  int bells = 0;
  int offs = 0;
};

Played Type(Calculator& calculator, const std::vector<int>& keys) {
  Played played;
  for (const int key : keys) {
    const CalculatorEffects effects = calculator.Press(key);
    played.errorTones += effects.errorTone ? 1 : 0;
    played.bells += effects.bell ? 1 : 0;
    played.offs += effects.off ? 1 : 0;
  }
  return played;
}

// Characters as their codes; "\r" is Enter.
std::vector<int> Keys(std::string_view typed) { return {typed.begin(), typed.end()}; }

// The keys `step` typed `times` times over.
std::string Repeated(std::string_view step, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += step;
  return keys;
}

TEST(Calculator, KeySequences) {
  const std::string kSixteenNines = "9999999999999999";
  // 10^16 to the 19th power is still a double, to the 20th no longer.
  const std::string overflowed =
      Repeated(kSixteenNines + "*", 19) + Repeated(kSixteenNines + "/", 19) + kSixteenNines;
  struct Case {
    std::string keys;
    const char* display;
    const char* pending;
    int errorTones;
    int bells;
  } cases[] = {
      {"", "           0.0000", "", 0, 0},
      {"12+3=", "          15.0000", "=", 0, 0},
      {"12+3\r", "          15.0000", "=", 0, 0},   // Enter is "="
      {"12+3=4*", "           4.0000", "*", 0, 0},  // a new calculation after "="
      {"2/3=", "           0.6667", "=", 0, 0},
      {"1/3*3=", "           0.9999", "=", 0, 0},   // 0.3333 is stored, not 1/3
      {"2/3*3=", "           2.0001", "=", 0, 0},   // 0.6667 x 3
      {".00005=", "           0.0001", "=", 0, 0},  // rounded up from 0.499 of the last place
      {".00004995=", "           0.0001", "=", 0, 0},
      {".0000488=", "           0.0000", "=", 0, 0},
      {"-.00005=", "          -0.0001", "=", 0, 0},
      {"-.00001=", "           0.0000", "=", 0, 0},  // never "-0.0000"
      {"5/0=", "           5.0000", "/", 1, 0},
      {"5/0=5=", "           1.0000", "=", 1, 0},  // the 5 is still accumulated
      {"5/==", "           5.0000", "/", 1, 0},
      {"10/2/C", "           5.0000", "/", 1, 0},    // C is refused like a division by 0
      {"10/2/C7=", "           7.0000", "=", 1, 0},  // ...and the next number starts afresh
      {"5C", "           5.0000", "C", 0, 0},        // the accumulator was 0: 5 becomes it
      {"5c", "           5.0000", "c", 0, 0},        // a further "c" stays lower case
      {"12+3=C", "           0.0000", "C", 0, 0},
      {"12+3=c", "           0.0000", "C", 0, 0},  // a first key "c" steps with "C"
      {"5+3C", "           0.0000", "C", 0, 0},
      {"5+3C4+", "           4.0000", "+", 0, 0},
      {"-5*2=", "         -10.0000", "=", 0, 0},
      {"7-2=", "           5.0000", "=", 0, 0},
      {"7--2=", "           9.0000", "=", 0, 0},  // the second "-" signs the entry
      {"+", "           0.0000", "", 0, 0},       // an operator as first key does nothing
      {"=", "           0.0000", "", 0, 0},
      {"\r", "           0.0000", "", 0, 0},
      {"*", "           0.0000", "", 0, 0},
      {"=\r", "           0.0000", "=", 0, 0},     // the second key steps with an empty entry
      {"5+++", "           5.0000", "+", 0, 0},    // the second "+" adds an empty entry
      {"5***", "           0.0000", "*", 0, 0},    // ... and "*" multiplies by it
      {"5*3,5=", "          15.0000", "=", 0, 0},  // a comma ends the number
      {"1.2.3=", "           1.2000", "=", 0, 0},
      {"99999999999*10=", "            ERROR", "=", 1, 0},
      {"99999999999.9999=", " 99999999999.9999", "=", 0, 0},
      {"-99999999999.9999=", "-99999999999.9999", "=", 0, 0},
      {"100000000000=", "            ERROR", "=", 1, 0},
      {"99999999999*10/100=", "  9999999999.9000", "=", 1, 0},  // back in range
      {"99999999999*10*C", "           0.0000", "C", 1, 0},
      {"12345678901234567", "           0.0000", "", 0, 1},  // 17 digits: bell
      {"12+12345678901234567", "          12.0000", "+", 0, 1},
      {"12+123456789012345675=", "          17.0000", "=", 0, 1},  // the long entry is gone
      {"1234567890123456=", "            ERROR", "=", 1, 0},       // 16 digits still fit
      // An overflow is an error state: the divisions cannot undo it, every
      // operator answers ERROR, and only C clears it.
      {overflowed + "=", "            ERROR", "=", 39, 0},
      {overflowed + "+1=", "            ERROR", "=", 40, 0},
      {overflowed + "/0=", "            ERROR", "=", 40, 0},  // no refused division either
      {overflowed + "=C", "           0.0000", "C", 39, 0},
      {overflowed + "=c", "           0.0000", "C", 39, 0},
      {overflowed + "*2c", "           0.0000", "c", 39, 0},
      {overflowed + "=C2+3=", "           5.0000", "=", 39, 0},
      // C drops a result that would have overflowed.
      {Repeated(kSixteenNines + "*", 19) + kSixteenNines + "C", "           0.0000", "C", 19, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Calculator calculator;
    const Played played = Type(calculator, Keys(c.keys));
    EXPECT_EQ(calculator.DisplayText(), c.display);
    EXPECT_EQ(calculator.PendingOperator(), c.pending);
    EXPECT_EQ(played.errorTones, c.errorTones);
    EXPECT_EQ(played.bells, c.bells);
    EXPECT_EQ(played.offs, 0);
  }
}

TEST(Calculator, EqualsClearsTheAccumulatorButKeepsTheDisplay) {
  Calculator calculator;
  Type(calculator, Keys("12+3="));
  EXPECT_EQ(calculator.Accumulator(), 0);
  EXPECT_EQ(calculator.DisplayText(), "          15.0000");
}

TEST(Calculator, EntryLine) {
  struct Case {
    const char* keys;
    const char* text;
    int underscoreIndex;
    bool blinks;
  } cases[] = {
      {"", ">_                   ", 1, true},
      {"1", ">1_                  ", 2, false},
      {"12.5", ">12.5_               ", 5, false},
      {",", ">_                   ", 1, true},  // a first key "," is dropped
      {",,", ">,_                  ", 2, false},
      {"-", ">_                   ", 1, true},  // the sign waits for a character
      {"-5", ">-5_                 ", 3, false},
      {"-.", ">-._                 ", 3, false},
      {"5+", ">_                  +", 1, true},
      {"5+-", ">_                  +", 1, true},
      {"5+-2", ">-2_                +", 3, false},
      {"5c", ">_                  c", 1, true},
      {"1234567890123456", ">1234567890123456_   ", 17, false},
      {"-1234567890123456", ">-1234567890123456_  ", 18, false},
      {"12345678901234567", ">_                   ", 1, true},
      {"-12345678901234567", ">_                   ", 1, true},
      {"5+12345678901234567", ">_                  +", 1, true},
      {"5/0=", ">_                  /", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Calculator calculator;
    Type(calculator, Keys(c.keys));
    const CalculatorEntryLine line = calculator.EntryLine();
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.underscoreIndex, c.underscoreIndex);
    EXPECT_EQ(line.underscoreBlinks, c.blinks);
  }
}

TEST(Calculator, IgnoresKeysItDoesNotUseSilently) {
  const std::vector<int> unused = {'x',
                                   'A',
                                   ' ',
                                   '!',
                                   '%',
                                   ')',
                                   ':',
                                   ';',
                                   '<',
                                   '>',
                                   '?',
                                   key::kBackspace,
                                   key::kEscape,
                                   key::kUp,
                                   key::kLeft,
                                   key::kDelete,
                                   key::kFunction1,
                                   key::kOther,
                                   0,
                                   7,
                                   255};
  for (const int ignored : unused) {
    SCOPED_TRACE(ignored);
    Calculator calculator;
    Type(calculator, Keys("12+3"));
    const CalculatorEntryLine before = calculator.EntryLine();
    EXPECT_EQ(calculator.Press(ignored), CalculatorEffects{});
    EXPECT_EQ(calculator.EntryLine().text, before.text);
    EXPECT_EQ(calculator.DisplayText(), "          12.0000");
    EXPECT_EQ(calculator.PendingOperator(), "+");
    Type(calculator, Keys("="));
    EXPECT_EQ(calculator.DisplayText(), "          15.0000");
  }
}

TEST(Calculator, AnyFirstKeyEndsTheFirstKeyOfTheEntry) {
  // A dropped first key makes "-" the next key of the entry, not its sign.
  Calculator calculator;
  Type(calculator, Keys("7*"));
  Type(calculator, {key::kLeft, '-', '2', '='});  // 7 * 0, then 2 afresh
  EXPECT_EQ(calculator.DisplayText(), "           2.0000");
  Calculator signedEntry;
  Type(signedEntry, Keys("7*-2="));
  EXPECT_EQ(signedEntry.DisplayText(), "         -14.0000");
}

TEST(Calculator, OffResetsEverything) {
  for (const char* off : {"O", "o"}) {
    for (const char* before : {"", "12+3", "-5", "99999999999*10=", "5/0=", "12+3=C"}) {
      SCOPED_TRACE(std::string(before) + off);
      Calculator calculator;
      Type(calculator, Keys(before));
      const Played played = Type(calculator, Keys(off));
      EXPECT_EQ(played.offs, 1);
      EXPECT_EQ(calculator.DisplayText(), "           0.0000");
      EXPECT_EQ(calculator.PendingOperator(), "");
      EXPECT_EQ(calculator.Accumulator(), 0);
      EXPECT_EQ(calculator.EntryLine().text, ">_                   ");
      Type(calculator, Keys("2+3="));  // nothing survives to the next opening
      EXPECT_EQ(calculator.DisplayText(), "           5.0000");
    }
  }
}

TEST(Calculator, RepeatedMultiplicationStaysFinite) {
  struct Case {
    const char* step;
  } cases[] = {
      {"9999999999999999*"}, {"9999999999999999/.000000000000001*"}, {"-9999999999999999*"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Calculator calculator;
    Type(calculator, Keys("9999999999999999*"));
    for (int i = 0; i < 40; ++i) {
      Type(calculator, Keys(c.step));
      ASSERT_TRUE(std::isfinite(calculator.Accumulator()));
      EXPECT_EQ(calculator.DisplayText(), "            ERROR");
    }
    Type(calculator, Keys("0*"));  // 0 times what is kept, never infinity times 0
    EXPECT_TRUE(std::isfinite(calculator.Accumulator()));
    Type(calculator, Keys("C"));
    EXPECT_EQ(calculator.DisplayText(), "           0.0000");
    Type(calculator, Keys("2+3="));
    EXPECT_EQ(calculator.DisplayText(), "           5.0000");
  }
}

}  // namespace
}  // namespace zx
