#include "shell/entry_field.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "screen_test.h"
#include "shell/screen_kit.h"

namespace zx {
namespace {

using testing::TrimRight;
using testing::U8;

constexpr std::string_view kQuestion = "What is the traffic load in Erlangs? ";

// One field on row 8 of a screen with its bottom rule; the accepted value is
// written to row 20 so tests can see it.
double acceptedValue = -1;
ScreenId OneFieldScreen(Program& program) {
  NewScreen(program);
  BottomSingleRule(program.GetScreen());
  acceptedValue = EntryField(program, {8, kQuestion, Positive, ScreenId::kErlangBMenu}).value;
  return ScreenId::kExit;
}

ScreenId MenuStandIn(Program& program) {
  program.screenContext = 99;
  return ScreenId::kExit;
}

class EntryFieldTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    program.screens.Add(ScreenId::kErlangBFromErlangs, OneFieldScreen);
    program.screens.Add(ScreenId::kErlangBMenu, MenuStandIn);
    acceptedValue = -1;
  }
};

TEST_F(EntryFieldTest, AsksAtColumnOneAndEchoesTheReplyInLightGrey) {
  console.Type("12.5");
  EXPECT_FALSE(Run(ScreenId::kErlangBFromErlangs));
  EXPECT_EQ(Row(8), std::string(kQuestion) + "12.5");
  EXPECT_EQ(Fg(8, 1), 2);
  EXPECT_EQ(Fg(8, 38), 7);
  EXPECT_TRUE(console.GetScreen().CursorVisible());
  EXPECT_EQ(console.GetScreen().CursorCol(), 42);
  // The hint line over the red rule.
  EXPECT_EQ(Row(25),
            U8("──────────────────── Quibbex = P <─┘ ─────── Exit = E <─┘ ─────────────────────"));
  EXPECT_EQ(Fg(25, 21), 2);
  EXPECT_EQ(Fg(25, 32), 15);
  EXPECT_EQ(Fg(25, 36), 15);
  EXPECT_EQ(Fg(25, 38), 4);
  EXPECT_EQ(Fg(25, 45), 2);
  EXPECT_EQ(Fg(25, 53), 15);
  EXPECT_EQ(Fg(25, 59), 4);
}

TEST_F(EntryFieldTest, RepliesAndTheirOutcomes) {
  struct Case {
    std::string keys;
    double accepted;  // -1: not accepted before the script ran out
    int errorTones;
    bool leftForMenu;
  } cases[] = {
      {"5\r", 5, 0, false},        {"\r3\r", 3, 1, false},  // empty reply: value 0, refused
      {"abc\r3x\r", 3, 1, false},                           // letters are 0; 3 then a letter is 3
      {"x3\r.5\r", 0.5, 1, false},                          // a letter then 3 is 0
      {"-2\r0\r7\r", 7, 2, false}, {"E\r", -1, 0, true},
      {"e\r", -1, 0, true},        {"Exit\r2\r", 2, 1, false},  // the whole word is not the command
      {"P\r4\r", 4, 0, false},     // after the calculator: asked again silently
      {"p\r\r4\r", 4, 1, false},   // ... and only once silently
      {"12\b\b9\r", 9, 0, false},  // backspace deletes
  };
  for (const Case& c : cases) {
    acceptedValue = -1;
    auto run = RunFresh(ScreenId::kErlangBFromErlangs, c.keys);
    EXPECT_EQ(acceptedValue, c.accepted) << c.keys;
    EXPECT_EQ(run->console.CountTones("ErrorTone"), c.errorTones) << c.keys;
    EXPECT_EQ(run->program.screenContext == 99, c.leftForMenu) << c.keys;
  }
}

TEST_F(EntryFieldTest, ARefusedReplyIsBlankedAndNothingElseChanges) {
  console.Type("0\r");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(8), TrimRight(std::string(kQuestion)));
  EXPECT_EQ(console.GetScreen().CursorRow(), 8);
  EXPECT_EQ(console.GetScreen().CursorCol(), 38);
  EXPECT_EQ(Row(9), "");
}

TEST_F(EntryFieldTest, TheReplyNeverRunsPastColumnEighty) {
  console.Type(std::string(200, '9'));
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(Row(8), std::string(kQuestion) + std::string(80 - kQuestion.size(), '9'));
  EXPECT_EQ(Row(9), "");
  // Typing goes on from where the deletions left it.
  testing::ScreenSession typing(program);
  typing.Type(std::string(100, '9')).Press(key::kBackspace).Type("1");
  typing.Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(typing.console.Text(8, 80, 1), "1");
}

TEST_F(EntryFieldTest, ControlAndSpecialKeysAreNotPartOfTheReply) {
  console.Type("1\x1b[A\x01").Press(key::kUp).Press(key::kFunction1).Type("2\r");
  Run(ScreenId::kErlangBFromErlangs);
  // Escape and control characters are dropped; the bracket and letter typed
  // after them are ordinary characters.
  EXPECT_EQ(Row(8), std::string(kQuestion) + "1[A2");
  EXPECT_EQ(acceptedValue, 1);
}

TEST_F(EntryFieldTest, ThePopUpCalculatorIsCalledForTheReplyP) {
  int opened = 0;
  program.popupCalculator = [&opened](Program& p) {
    ++opened;
    EXPECT_FALSE(p.quietReask);
  };
  console.Type("P\r6\r");
  Run(ScreenId::kErlangBFromErlangs);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(acceptedValue, 6);
  EXPECT_EQ(Tones("ErrorTone"), 0);
  EXPECT_FALSE(program.quietReask);
}

}  // namespace
}  // namespace zx
