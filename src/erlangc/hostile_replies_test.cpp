// Replies nobody means to type, in the Erlang C fields that read their
// reply's text themselves: the delay thresholds and the reverse calculation's
// multiple, target and circuit count. Whatever comes, only the field's row
// changes, the field's own rules decide, and a value too large for the
// calculation ends in the calculation box, never as an infinity on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "erlangc_test_session.h"
#include "screen_changes.h"

namespace zx {
namespace {

using testing::ChangedRows;
using testing::ErlangCSession;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}
const std::string kFortyDigits = Repeat("1234567890", 4);

// A field and the replies that lead to it.
struct Field {
  const char* name;
  ScreenId screen;
  std::string before;
  int row;
  int nextRow;  // where the next question appears once a reply is accepted
  double (*kept)(const Program&);
};

const Field kFirstThreshold{"t1",  ScreenId::kErlangCFromErlangs,
                            "2\r", 16,
                            17,    [](const Program& p) { return p.tValues.t[0]; }};
const Field kSecondThreshold{"t2",      ScreenId::kErlangCFromErlangs,
                             "2\r.5\r", 17,
                             18,        [](const Program& p) { return p.tValues.t[1]; }};
const Field kMultiple{"reverse t", ScreenId::kErlangCReverse,
                      "",          10,
                      12,          [](const Program& p) { return p.reverse.tValue; }};
const Field kTarget{
    "reverse target", ScreenId::kErlangCReverse, ".1\r", 12, 14, [](const Program& p) {
      return p.reverse.target;
    }};

enum class Verdict { kRefused, kAccepted, kEnds };

// One run of the field's screen with the keys `before`, then `reply`
// (bytes), with key::kOther wherever the reply holds a byte 0xF0: where the
// terminal delivered an escape sequence it did not know.
Screen RunWith(const Field& f, const std::string& reply, bool enter, ErlangCSession& s) {
  s.console.Type(f.before);
  for (const char c : reply) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xF0) {
      s.console.Press(key::kOther);
    } else {
      s.console.Press(byte);
    }
  }
  if (enter) s.console.Type("\r");
  s.Run(f.screen);
  return s.console.GetScreen();
}

constexpr char kOther = '\xF0';

TEST(HostileReplies, ThresholdAndReverseFieldsDecideByTheirOwnRules) {
  struct Case {
    const Field* field;
    std::string reply;
    Verdict verdict;
    double value = 0;
  } cases[] = {
      {&kFirstThreshold, Repeat("9", 200), Verdict::kRefused},  // too long
      {&kFirstThreshold, kFortyDigits, Verdict::kRefused},
      {&kFirstThreshold, "nan", Verdict::kRefused},
      {&kFirstThreshold, "inf", Verdict::kRefused},
      {&kFirstThreshold, "1,5", Verdict::kAccepted, 1},
      {&kFirstThreshold, "\x01.5\x1b", Verdict::kAccepted, 0.5},  // ".5"
      {&kFirstThreshold, "\x1b[1~2", Verdict::kRefused},          // "[1~2" is 0
      {&kFirstThreshold, {kOther, '2', kOther}, Verdict::kAccepted, 2},
      {&kFirstThreshold, "2\x80\xff", Verdict::kAccepted, 2},
      {&kSecondThreshold, "\2001", Verdict::kRefused},  // by its first character
      {&kSecondThreshold, "nan", Verdict::kRefused},
      {&kSecondThreshold, "inf", Verdict::kRefused},
      {&kSecondThreshold, kFortyDigits, Verdict::kRefused},
      {&kSecondThreshold, "1,5", Verdict::kAccepted, 1},
      {&kSecondThreshold, "\x1b[B", Verdict::kRefused},  // "[B"
      {&kSecondThreshold, {kOther}, Verdict::kEnds},     // nothing typed
      {&kSecondThreshold, "\x07\x1f", Verdict::kEnds},   // nothing typed
      {&kMultiple, "nan", Verdict::kRefused},
      {&kMultiple, "inf", Verdict::kRefused},
      {&kMultiple, kFortyDigits, Verdict::kRefused},
      {&kMultiple, "1,5", Verdict::kAccepted, 1},
      {&kMultiple, "\0335", Verdict::kAccepted, 5},
      {&kMultiple, Repeat("\x1b[A", 30), Verdict::kRefused},
      {&kTarget, ".5,5", Verdict::kAccepted, 0.5},
      {&kTarget, "0,5", Verdict::kRefused},
      {&kTarget, "nan", Verdict::kRefused},
      {&kTarget, "\37205", Verdict::kRefused},  // a middle dot is not a point
  };
  for (const Case& c : cases) {
    const Field& f = *c.field;
    SCOPED_TRACE(std::string(f.name) + " \"" + c.reply + "\"");
    ErlangCSession askedRun;
    const Screen asked = RunWith(f, "", false, askedRun);
    ErlangCSession typingRun;
    const Screen typing = RunWith(f, c.reply, false, typingRun);
    EXPECT_EQ(ChangedRows(asked, typing, {f.row}), std::vector<int>{});
    EXPECT_EQ(typing.CursorRow(), f.row);

    ErlangCSession s;
    const Screen ended = RunWith(f, c.reply, true, s);
    switch (c.verdict) {
      case Verdict::kRefused:
        EXPECT_EQ(s.Tones("ErrorTone"), 1);
        EXPECT_EQ(ChangedRows(asked, ended), std::vector<int>{});  // the same question again
        break;
      case Verdict::kAccepted:
        EXPECT_EQ(s.Tones("ErrorTone"), 0);
        EXPECT_EQ(f.kept(s.program), c.value);
        EXPECT_EQ(ChangedRows(asked, ended, {f.row, f.nextRow}), std::vector<int>{});
        break;
      case Verdict::kEnds:
        EXPECT_EQ(s.Tones("ErrorTone"), 0);
        EXPECT_EQ(s.program.tValues.count, 1);
        break;
    }
  }
}

// True if any row of the screen shows an infinity or a NaN as C++ or a
// C library would write it.
bool ShowsNonFinite(const ErlangCSession& s) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string text = s.console.Row(row);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) return true;
  }
  return false;
}

TEST(HostileReplies, FortyDigitsReachTheCalculationBoxNotTheScreen) {
  struct Case {
    const char* name;
    ScreenId screen;
    std::string keys;
    int context;
  } cases[] = {
      {"a load of 40 digits", ScreenId::kErlangCFromErlangs, kFortyDigits + "\r.5\r\r", 17},
      {"a load in CCS of 40 digits", ScreenId::kErlangCFromCcs, kFortyDigits + "\r.5\r\r", 16},
      {"a circuit count of 40 digits", ScreenId::kErlangCReverse, ".1\r.05\r" + kFortyDigits + "\r",
       19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErlangCSession s(c.keys);
    s.Run(c.screen);
    EXPECT_EQ(s.Tones("AlarmTone"), 1);
    EXPECT_NE(s.Row(9).find("CALCULATION NOT POSSIBLE"), std::string::npos);
    EXPECT_EQ(s.program.screenContext, c.context);
    EXPECT_FALSE(ShowsNonFinite(s));
  }
}

}  // namespace
}  // namespace zx
