// Replies nobody means to type, typed into the shared entry fields: far too
// long, control characters, escape sequences (as raw bytes, and as the
// terminal delivers them: key::kOther), code page 437 characters above 127,
// "nan", "inf", 40 digits and a comma for a decimal point. Whatever comes,
// the reply stays on its own row up to column 80, no other row changes (the
// hint line included), the field's check decides on ReplyValue as usual, and
// an accepted value is finite.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/test_console.h"
#include "screen_changes.h"
#include "screen_test.h"
#include "shell/entry_field.h"
#include "shell/screen_kit.h"

namespace zx {
namespace {

using testing::ChangedRows;

constexpr int kRow = 8;
constexpr std::string_view kQuestion = "What is the traffic load in Erlangs? ";
constexpr int kReplyRoom = Screen::kCols - static_cast<int>(kQuestion.size());  // 43

// A key script: raw bytes (each one a key, as the test console types them)
// and key codes without a character.
struct Keys {
  std::vector<int> codes;
  // Implicit, so that a case can give its reply as text.
  Keys(std::string_view bytes) {
    for (const char c : bytes) codes.push_back(static_cast<unsigned char>(c));
  }
  Keys(const char* bytes) : Keys(std::string_view(bytes)) {}
  Keys(const std::string& bytes) : Keys(std::string_view(bytes)) {}
  Keys(std::initializer_list<Keys> parts) {
    for (const Keys& part : parts) codes.insert(codes.end(), part.codes.begin(), part.codes.end());
  }
  static Keys Code(int key) {
    Keys k("");
    k.codes.push_back(key);
    return k;
  }
};

const Keys kOther = Keys::Code(key::kOther);  // an escape sequence the terminal did not know

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}
const std::string kFortyDigits = Repeat("1234567890", 4);

// Every row of the screen filled, so that anything written off the reply's
// row shows; the bottom rule on row 25, where the hint line goes.
void BusyScreen(Screen& screen) {
  for (int row = 1; row < Screen::kRows; ++row) {
    WriteAt(screen, row, 1, std::string(Screen::kCols, static_cast<char>('A' + row)), role::kText);
  }
  BottomSingleRule(screen);
}

struct Outcome {
  std::optional<EntryReply> accepted;  // empty: still asking when the keys ran out
  bool leftForMenu = false;
  Screen screen;
  int errorTones = 0;
};

// Runs one field over a busy screen with the keys; `ask` is the field.
Outcome RunField(const Keys& keys, const std::function<EntryReply(Program&)>& ask) {
  // A field that ends before its keys are used up answered early: the session
  // fails the test when it ends with keys left.
  testing::ScreenSession session;
  TestConsole& console = session.console;
  BusyScreen(console.GetScreen());
  for (const int key : keys.codes) console.Press(key);
  Outcome outcome;
  try {
    outcome.accepted = ask(session.program);
  } catch (const ScriptExhausted&) {
  } catch (const LeaveTo& leave) {
    outcome.leftForMenu = leave.target == ScreenId::kErlangBMenu;
  }
  outcome.screen = console.GetScreen();
  outcome.errorTones = console.CountTones("ErrorTone");
  return outcome;
}

// An analysis field: a load above 0, E leading to the Erlang B menu.
EntryReply LoadField(Program& program) {
  return EntryField(program, {kRow, kQuestion, Positive, ScreenId::kErlangBMenu});
}

std::string ReplyOnRow(const Screen& screen) {
  std::string text = screen.RowText(kRow).substr(kQuestion.size());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(HostileReplies, EntryFieldKeepsTheReplyOnItsRowAndDecidesByItsValue) {
  struct Case {
    const char* name;
    Keys typed;                      // the reply, without its Enter
    std::string shown;               // what stands after the question while it is typed
    std::optional<double> accepted;  // empty: refused
    bool leftForMenu = false;
  } cases[] = {
      {"far longer than the row", Repeat("7", 200), std::string(kReplyRoom, '7'),
       std::stod(std::string(kReplyRoom, '7'))},
      {"letters far longer than the row", Repeat("x", 200), std::string(kReplyRoom, 'x'), {}},
      {"control characters", "\x01\x02\t12\x0b\x0c\x1a\x1c\x1f\x07", "12", 12},
      {"NUL and escape", Keys{Keys::Code(0), "3", "\x1b"}, "3", 3},
      {"an escape sequence as raw bytes", "\x1b[31m5\x1b[0m", "[31m5[0m", {}},
      {"a bracketed paste as raw bytes", "\x1b[200~3.5\x1b[201~", "[200~3.5[201~", {}},
      {"escape sequences as the terminal delivers them", Keys{kOther, "4", kOther, "2", kOther},
       "42", 42},
      {"cursor and function keys",
       Keys{"6", Keys::Code(key::kLeft), Keys::Code(key::kFunction1), Keys::Code(key::kDelete)},
       "6", 6},
      {"characters above 127 after a number", "4\x80\xab\xe9\xfe\xff", "4\x80\xab\xe9\xfe\xff", 4},
      {"characters above 127 first", "\2334", "\2334", {}},
      {"nan", "nan", "nan", {}},
      {"inf", "inf", "inf", {}},
      {"-inf", "-inf", "-inf", {}},
      {"an exponent is not read", "1e999", "1e999", 1},
      {"40 digits", kFortyDigits, kFortyDigits, std::stod(kFortyDigits)},
      {"the smallest fraction the row holds", "." + std::string(kReplyRoom - 2, '0') + "1",
       "." + std::string(kReplyRoom - 2, '0') + "1", std::stod("1e-42")},
      {"a comma ends the number", "1,5", "1,5", 1},
      {"a comma first", ",5", ",5", {}},
      {"backspaces beyond the start", Keys{"\b\b\b", "\x7f", "7"}, "7", 7},
      {"E behind control characters", "\001E\x1b", "E", {}, true},
      {"E behind a blank is no command", " E", " E", {}},
  };
  // The question asked and nothing typed yet.
  const Screen asked = RunField(Keys(""), LoadField).screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // While it is typed: on its row, after the question, up to column 80.
    const Outcome typing = RunField(c.typed, LoadField);
    EXPECT_EQ(ReplyOnRow(typing.screen), c.shown);
    EXPECT_EQ(typing.screen.RowText(kRow).substr(0, kQuestion.size()), kQuestion);
    EXPECT_EQ(ChangedRows(asked, typing.screen, {kRow}), std::vector<int>{});
    EXPECT_EQ(typing.screen.CursorRow(), kRow);
    EXPECT_LE(typing.screen.CursorCol(), Screen::kCols + 1);

    const Outcome ended = RunField(Keys{c.typed, "\r"}, LoadField);
    EXPECT_EQ(ended.leftForMenu, c.leftForMenu);
    EXPECT_EQ(ended.accepted.has_value(), c.accepted.has_value());
    if (ended.accepted.has_value() && c.accepted.has_value()) {
      EXPECT_TRUE(std::isfinite(ended.accepted->value));
      EXPECT_EQ(ended.accepted->value, *c.accepted);
      EXPECT_EQ(ended.accepted->text, c.shown);
      EXPECT_LE(ended.accepted->text.size(), static_cast<std::size_t>(kReplyRoom));
      EXPECT_EQ(ChangedRows(asked, ended.screen, {kRow}), std::vector<int>{});
    }
    if (!c.accepted.has_value() && !c.leftForMenu) {
      // Refused: the question again on a blanked row; the screen is as it was.
      EXPECT_EQ(ended.errorTones, 1);
      EXPECT_EQ(ChangedRows(asked, ended.screen), std::vector<int>{});
    }
  }
}

TEST(HostileReplies, EachCheckDecidesOnTheLeadingNumber) {
  struct Case {
    const char* name;
    bool (*check)(const EntryReply&);
    std::string reply;
    std::optional<double> accepted;
  } cases[] = {
      {"probability: a comma after the point", Probability, ".5,5", 0.5},
      {"probability: a comma for the point", Probability, "0,5", {}},  // 0
      {"probability: nan", Probability, "nan", {}},
      {"probability: 40 digits", Probability, kFortyDigits, {}},
      {"probability: an exponent", Probability, "5e-3", {}},  // 5
      {"percentage: a comma", Percentage, "100,5", 100},
      {"percentage: 40 digits", Percentage, kFortyDigits, {}},
      {"percentage: inf", Percentage, "inf", {}},
      {"circuits: a comma", WholePositive, "3,5", 3},
      {"circuits: 40 digits", WholePositive, kFortyDigits, std::stod(kFortyDigits)},
      {"circuits: a fraction", WholePositive, "3.5", {}},
      {"circuits: nan", WholePositive, "nan", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunField(Keys{c.reply, "\r"}, [&c](Program& p) {
      return EntryField(p, {kRow, kQuestion, c.check, ScreenId::kErlangBMenu});
    });
    ASSERT_EQ(outcome.accepted.has_value(), c.accepted.has_value());
    if (c.accepted.has_value()) {
      EXPECT_EQ(outcome.accepted->value, *c.accepted);
    }
  }
}

TEST(HostileReplies, PlainNumericFieldKeepsTheReplyOnItsRow) {
  struct Case {
    const char* name;
    Keys typed;
    std::optional<double> accepted;
  } cases[] = {
      {"far longer than the row", Repeat("9", 200), {}},  // above the limit
      {"40 digits", kFortyDigits, {}},
      {"nan", "nan", {}},
      {"inf", "inf", {}},
      {"a raw escape sequence", "\x1b[6~5", {}},  // "[6~5" is 0
      {"escape sequences from the terminal", Keys{kOther, "5", kOther}, 5},
      {"control characters", "\x01\t5\x1f", 5},
      {"characters above 127", "5\xb0\xdb", 5},
      {"a comma", "2,5", 2},
  };
  const auto field = [](Program& p) {
    const double value =
        PlainNumericField(p, kRow, kQuestion, [](double v) { return v > 0 && v <= 999.99; });
    return EntryReply{"", value};
  };
  const Screen asked = RunField(Keys(""), field).screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome typing = RunField(c.typed, field);
    EXPECT_EQ(ChangedRows(asked, typing.screen, {kRow}), std::vector<int>{});
    EXPECT_LE(ReplyOnRow(typing.screen).size(), static_cast<std::size_t>(kReplyRoom));

    const Outcome ended = RunField(Keys{c.typed, "\r"}, field);
    ASSERT_EQ(ended.accepted.has_value(), c.accepted.has_value());
    if (c.accepted.has_value()) {
      EXPECT_EQ(ended.accepted->value, *c.accepted);
      EXPECT_EQ(ChangedRows(asked, ended.screen, {kRow}), std::vector<int>{});
    } else {
      EXPECT_EQ(ended.errorTones, 1);
      EXPECT_EQ(ChangedRows(asked, ended.screen), std::vector<int>{});
    }
  }
}

}  // namespace
}  // namespace zx
