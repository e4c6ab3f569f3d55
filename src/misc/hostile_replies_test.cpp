// Replies and keys nobody means to type, in the unit conversions' fields and
// in the calculator: far too long, control characters, escape sequences (as
// raw bytes, and as the terminal delivers them: key::kOther), code page 437
// characters above 127, "nan", "inf", 40 digits, a comma for a decimal
// point, and products that grow without end. Only the field's row (or the
// calculator's entry line and display) changes, the limits decide as
// written, and no infinity or NaN reaches a calculation or the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/test_console.h"
#include "misc/calculator.h"
#include "misc/calculator_window.h"
#include "misc/misc_screens.h"
#include "screen_changes.h"
#include "screen_test.h"
#include "shell/entry_field.h"
#include "shell/screen_kit.h"
#include "shell/screen_loop.h"
#include "shell/shell_screens.h"

namespace zx {
namespace {

using testing::ChangedRows;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}
const std::string kFortyDigits = Repeat("1234567890", 4);

// Bytes as keys; the byte 0xF0 stands for key::kOther, an escape sequence
// the terminal did not know.
constexpr char kOther = '\xF0';
std::vector<int> Keys(std::string_view bytes) {
  std::vector<int> keys;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    keys.push_back(byte == 0xF0 ? key::kOther : byte);
  }
  return keys;
}

bool ShowsNonFinite(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// An entry screen in miniature for the pop-up calculator: every row full.
ScreenId BusyEntryScreen(Program& program) {
  NewScreen(program);
  for (int row = 1; row < Screen::kRows; ++row) {
    WriteAt(program.GetScreen(), row, 1, std::string(Screen::kCols, static_cast<char>('A' + row)),
            role::kText);
  }
  BottomSingleRule(program.GetScreen());
  EntryField(program, {8, "What is the traffic load in Erlangs? ", Positive, ScreenId::kMainMenu});
  return ScreenId::kExit;
}
constexpr ScreenId kBusyEntry = ScreenId::kErlangBFromErlangs;

struct Session : testing::ScreenSession {
  Session() : testing::ScreenSession({RegisterShellScreens, RegisterMiscScreens}) {
    program.screens.Add(kBusyEntry, BusyEntryScreen);
  }

  // The screen once the keys are used up.
  Screen Run(ScreenId start, const std::vector<int>& keys) {
    for (const int key : keys) Press(key);
    testing::ScreenSession::Run(start);
    return console.GetScreen();
  }
};

TEST(HostileReplies, ConversionFieldsKeepToTheirRowAndLimits) {
  constexpr int kRow = 9;
  struct Case {
    ScreenId screen;
    std::string reply;
    bool accepted;
    std::string row14;  // the first result, when accepted
  } cases[] = {
      {ScreenId::kConvertMinutes, Repeat("9", 200), false, ""},  // above the limit
      {ScreenId::kConvertSeconds, kFortyDigits, false, ""},
      {ScreenId::kConvertErlangs, "nan", false, ""},
      {ScreenId::kConvertCcs, "inf", false, ""},
      {ScreenId::kConvertCcs, "-inf", false, ""},
      {ScreenId::kConvertMinutes, "\x1b[6~120", false, ""},  // "[6~120" is 0
      {ScreenId::kConvertMinutes,
       {kOther, '1', '2', '0', kOther},
       true,
       "    120  Minutes =       2.000 Erlangs"},
      {ScreenId::kConvertMinutes, "\x01\t120\x1f\177\17720", true,
       "    120  Minutes =       2.000 Erlangs"},
      {ScreenId::kConvertErlangs, "1,5", true, "    1  Erlangs =      36.000 CCS"},
      {ScreenId::kConvertErlangs, "2\x80\xab\xff", true, "    2  Erlangs =      72.000 CCS"},
      {ScreenId::kConvertSeconds, "." + std::string(58, '0') + "1", true,
       "    1E-59  Seconds =       0.000 Erlangs"},
      // Just above the limit as typed, and as a double too.
      {ScreenId::kConvertSeconds, "99999999.99" + Repeat("9", 40), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.reply + "\"");
    Session askedRun;
    const Screen asked = askedRun.Run(c.screen, {});
    Session typingRun;
    const Screen typing = typingRun.Run(c.screen, Keys(c.reply));
    EXPECT_EQ(ChangedRows(asked, typing, {kRow}), std::vector<int>{});

    Session s;
    const Screen ended = s.Run(c.screen, Keys(c.reply + "\r"));
    if (c.accepted) {
      EXPECT_EQ(s.console.CountTones("ErrorTone"), 0);
      EXPECT_EQ(ChangedRows(asked, ended, {kRow, 14, 16, 18, 25}), std::vector<int>{});
      std::string row14 = ended.RowText(14);
      while (!row14.empty() && row14.back() == ' ') row14.pop_back();
      EXPECT_EQ(row14, c.row14);
      for (const int row : {14, 16, 18}) EXPECT_FALSE(ShowsNonFinite(ended.RowText(row))) << row;
    } else {
      EXPECT_EQ(s.console.CountTones("ErrorTone"), 1);
      EXPECT_EQ(ChangedRows(asked, ended), std::vector<int>{});  // blanked and asked again
    }
  }
}

// Key streams for the calculator; every one keeps its state finite and its
// entry line and display inside the window.
struct KeyStream {
  const char* name;
  std::string keys;
};
const KeyStream kStreams[] = {
    {"far too many digits", Repeat("7", 200)},
    {"40 digits", kFortyDigits},
    {"control characters", "12\x01\x02\x07\t\x0b\x0c\x1a\x1b\x1c\x1f+3"},
    {"an escape sequence as raw bytes", "5\x1b[31m+2"},
    {"escape sequences from the terminal", {'5', kOther, '+', kOther, '2', '='}},
    {"characters above 127", "4\x80\x9b\xab\xe9\xfa\xfe\xff*2="},
    {"nan and inf", "nan+inf*-inf="},
    {"commas", ",,,5+1,5*2,5="},
    {"products beyond any double", Repeat("9999999999999999*", 40)},
    {"negative products", Repeat("-9999999999999999*", 40)},
    {"quotients beyond any double",
     "9999999999999999*" + Repeat("9999999999999999/.000000000000001*", 30)},
    {"sums after an overflow", Repeat("9999999999999999*", 30) + Repeat("9999999999999999+", 30)},
    {"divisions by nothing", Repeat("9999999999999999/0/", 20) + "="},
};

TEST(HostileReplies, CalculatorStateStaysFinite) {
  for (const KeyStream& stream : kStreams) {
    SCOPED_TRACE(stream.name);
    Calculator calculator;
    for (const int key : Keys(stream.keys)) {
      const CalculatorEffects effects = calculator.Press(key);
      ASSERT_FALSE(effects.off);
      ASSERT_TRUE(std::isfinite(calculator.Accumulator()));
      ASSERT_EQ(calculator.DisplayText().size(), Calculator::kDisplayPicture.size());
      ASSERT_FALSE(ShowsNonFinite(calculator.DisplayText()));
      ASSERT_EQ(calculator.EntryLine().text.size(), 21U);
    }
  }
}

TEST(HostileReplies, CalculatorKeysChangeOnlyItsEntryLineAndDisplay) {
  struct Form {
    const char* name;
    ScreenId start;
    const char* opening;
    WindowCorner corner;
  } forms[] = {{"pop-up", kBusyEntry, "P\r", kPopupCorner},
               {"full screen", ScreenId::kMiscellaneousMenu, "P", kFullScreenCorner}};
  for (const Form& form : forms) {
    Session openedRun;
    const Screen opened = openedRun.Run(form.start, Keys(form.opening));
    const int entryRow = form.corner.row + 1;
    const int displayRow = form.corner.row + 2;
    for (const KeyStream& stream : kStreams) {
      SCOPED_TRACE(std::string(form.name) + ": " + stream.name);
      Session s;
      const Screen after = s.Run(form.start, Keys(std::string(form.opening) + stream.keys));
      EXPECT_EQ(ChangedRows(opened, after, {entryRow, displayRow}), std::vector<int>{});
      for (const int row : {entryRow, displayRow}) {
        // Outside the window's inside nothing moves, its side bars included.
        for (int col = 1; col <= Screen::kCols; ++col) {
          if (col > form.corner.col && col < form.corner.col + kWindowWidth - 1) continue;
          EXPECT_EQ(opened.At(row, col), after.At(row, col)) << row << "," << col;
        }
      }
      EXPECT_FALSE(ShowsNonFinite(after.TextAt(displayRow, form.corner.col + 1, 21)));
    }
  }
}

}  // namespace
}  // namespace zx
