// The replies of the t-value entry and of the reverse calculation's fields,
// typed on the screens, and what becomes of each.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "erlangc_test_session.h"

namespace zx {
namespace {

using testing::ErlangCSession;
using testing::kErlangCMenuRow;

enum class Outcome {
  kRefused,     // ErrorTone, the same question again with the reply blanked
  kAccepted,    // the next question follows
  kEnds,        // the entry ends: the delay table is shown
  kMenu,        // the Erlang C menu
  kCalculator,  // the calculator opened; the same question again, silently
};

struct FieldCase {
  std::string reply;
  Outcome outcome;
  double value = 0;  // the value kept when accepted
};

// A field: the replies that lead up to it, its row and question, and the
// question that follows an accepted reply (none after the last field).
struct Field {
  ScreenId screen;
  std::string keys;
  int row;
  std::string question;
  int nextRow;
  std::string nextQuestion;
  double (*kept)(const Program&);  // where an accepted value is kept
};

// Types the reply on the field and checks its outcome; returns the run for
// further checks.
std::unique_ptr<ErlangCSession> ExpectOutcome(const Field& f, const FieldCase& c) {
  auto s = std::make_unique<ErlangCSession>(f.keys + c.reply + "\r");
  s->Run(f.screen);
  SCOPED_TRACE("reply \"" + c.reply + "\" to " + f.question);
  switch (c.outcome) {
    case Outcome::kRefused:
      EXPECT_EQ(s->Tones("ErrorTone"), 1);
      EXPECT_EQ(s->Row(f.row), f.question);
      if (f.nextRow != 0) {
        EXPECT_EQ(s->Row(f.nextRow), "");
      }
      EXPECT_EQ(s->Text(25, 21, 11), " Quibbex = ");
      break;
    case Outcome::kAccepted:
      EXPECT_EQ(s->Tones("ErrorTone"), 0);
      EXPECT_EQ(s->Row(f.row), f.question + " " + c.reply);
      EXPECT_EQ(s->Row(f.nextRow), f.nextQuestion);
      EXPECT_EQ(f.kept(s->program), c.value);
      break;
    case Outcome::kEnds:
      EXPECT_EQ(s->Tones("ErrorTone"), 0);
      EXPECT_NE(s->Row(1).find("Erlang C Analysis"), std::string::npos);
      EXPECT_EQ(s->Row(23), testing::Spaces(21) + " The analysis has reached its limit.");
      break;
    case Outcome::kMenu:
      EXPECT_EQ(s->Row(2), kErlangCMenuRow);
      EXPECT_EQ(s->Tones("ErrorTone"), 0);
      break;
    case Outcome::kCalculator:
      EXPECT_EQ(s->calculatorOpened, 1);
      EXPECT_EQ(s->Tones("ErrorTone"), 0);
      EXPECT_EQ(s->Row(f.row), f.question);
      if (f.nextRow != 0) {
        EXPECT_EQ(s->Row(f.nextRow), "");
      }
      break;
  }
  return s;
}

TEST(ThresholdEntry, FirstThreshold) {
  const Field first{ScreenId::kErlangCFromErlangs,
                    "2\r",
                    16,
                    "What is the first value for t?",
                    17,
                    "What is the second value for t?",
                    [](const Program& p) { return p.tValues.t[0]; }};
  const FieldCase cases[] = {
      {"0", Outcome::kRefused},
      {"", Outcome::kRefused},
      {"10", Outcome::kRefused},
      {"12", Outcome::kRefused},
      {"-1", Outcome::kRefused},
      {"abc", Outcome::kRefused},
      {"Exit", Outcome::kRefused},    // not the command: its value is 0
      {"0.1234", Outcome::kRefused},  // six characters
      {"9.999", Outcome::kAccepted, 9.999},
      {".1234", Outcome::kAccepted, 0.1234},
      {"1/2", Outcome::kAccepted, 1},
      {"E", Outcome::kMenu},
      {"e", Outcome::kMenu},
      {"P", Outcome::kCalculator},
      {"p", Outcome::kCalculator},
  };
  for (const FieldCase& c : cases) ExpectOutcome(first, c);
}

TEST(ThresholdEntry, LaterThresholds) {
  // The first threshold is 0.5; each reply is for the second.
  const Field second{ScreenId::kErlangCFromErlangs,
                     "2\r.5\r",
                     17,
                     "What is the second value for t?",
                     18,
                     "What is the third value for t?",
                     [](const Program& p) { return p.tValues.t[1]; }};
  const FieldCase cases[] = {
      {"", Outcome::kEnds},
      {"0", Outcome::kEnds},
      {"00", Outcome::kEnds},
      {".", Outcome::kEnds},
      {"0.0", Outcome::kEnds},
      {"0.5", Outcome::kRefused},  // equal to the first
      {".4", Outcome::kRefused},   // smaller
      {"-2", Outcome::kRefused},   // by its first character
      {"+2", Outcome::kRefused},
      {"/2", Outcome::kRefused},
      {" 2", Outcome::kRefused},
      {"Exit", Outcome::kRefused},
      {"10", Outcome::kRefused},
      {"0.5001", Outcome::kRefused},  // six characters
      {"1/2", Outcome::kAccepted, 1},
      {".5001", Outcome::kAccepted, 0.5001},
      {"9.999", Outcome::kAccepted, 9.999},
      {"E", Outcome::kMenu},
      {"P", Outcome::kCalculator},  // its value is 0, yet it does not end the entry
      {"p", Outcome::kCalculator},
  };
  for (const FieldCase& c : cases) {
    const auto s = ExpectOutcome(second, c);
    if (c.outcome == Outcome::kEnds) {
      // One threshold: one threshold column.
      EXPECT_EQ(s->Row(9), testing::Spaces(29) + "0.500") << c.reply;
      EXPECT_EQ(s->program.tValues.count, 1) << c.reply;
    }
  }
}

TEST(ThresholdEntry, SeventhThresholdAndQuestions) {
  // E as the seventh threshold goes to the menu without any result.
  ErlangCSession leave("2\r.1\r.2\r.3\r.4\r.5\r.6\rE\r");
  leave.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(leave.Row(2), kErlangCMenuRow);
  EXPECT_EQ(leave.Tones("ClickTone"), 2);  // the entry screen and the menu only
  EXPECT_EQ(leave.program.tValues.count, 0);

  // After the seventh the entry ends by itself.
  ErlangCSession seven("2\r.1\r.2\r.3\r.4\r.5\r.6\r.7\r");
  seven.Run(ScreenId::kErlangCFromErlangs);
  EXPECT_EQ(seven.program.tValues.count, 7);
  EXPECT_EQ(seven.Row(23), testing::Spaces(21) + " The analysis has reached its limit.");

  // The seven questions on rows 16 to 22, replies after them.
  ErlangCSession asked("2\r.1\r.2\r.3\r.4\r.5\r.6\r");
  asked.Run(ScreenId::kErlangCFromErlangs);
  const std::string rows[] = {
      "What is the first value for t? .1", "What is the second value for t? .2",
      "What is the third value for t? .3", "What is the fourth value for t? .4",
      "What is the fifth value for t? .5", "What is the sixth value for t? .6",
      "What is the seventh value for t?",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(asked.Row(16 + i), rows[i]);
  EXPECT_EQ(asked.Fg(16, 1), 2);
  EXPECT_EQ(asked.Fg(16, 33), 7);
  EXPECT_EQ(asked.Text(25, 21, 11), " Quibbex = ");
}

TEST(ReverseFields, RepliesAndOutcomes) {
  const Field multiple{ScreenId::kErlangCReverse,
                       "",
                       10,
                       "What is the multiple of the call holding time = t?",
                       12,
                       "What is the Probability of Delay > t?",
                       [](const Program& p) { return p.reverse.tValue; }};
  const Field target{ScreenId::kErlangCReverse,
                     ".1\r",
                     12,
                     "What is the Probability of Delay > t?",
                     14,
                     "How many circuits are there?",
                     [](const Program& p) { return p.reverse.target; }};
  const Field circuits{ScreenId::kErlangCReverse,
                       ".1\r.05\r",
                       14,
                       "How many circuits are there?",
                       0,
                       "",
                       [](const Program& p) { return p.reverse.circuits; }};
  struct Case {
    const Field* field;
    FieldCase reply;
  } cases[] = {
      {&multiple, {"0", Outcome::kAccepted, 0}},  // t may be 0
      {&multiple, {".1", Outcome::kAccepted, 0.1}},
      {&multiple, {"9.999", Outcome::kAccepted, 9.999}},
      {&multiple, {"1/2", Outcome::kAccepted, 1}},
      {&multiple, {"", Outcome::kRefused}},
      {&multiple, {"10", Outcome::kRefused}},
      {&multiple, {"-1", Outcome::kRefused}},
      {&multiple, {"abc", Outcome::kRefused}},
      {&multiple, {"0.1000", Outcome::kRefused}},  // six characters
      {&multiple, {"E", Outcome::kMenu}},
      {&multiple, {"P", Outcome::kCalculator}},
      {&target, {".05", Outcome::kAccepted, 0.05}},
      {&target, {".0500", Outcome::kAccepted, 0.05}},
      {&target, {"0.0500", Outcome::kRefused}},  // six characters
      {&target, {"0", Outcome::kRefused}},
      {&target, {"1", Outcome::kRefused}},
      {&target, {"", Outcome::kRefused}},
      {&target, {"e", Outcome::kMenu}},
      {&target, {"p", Outcome::kCalculator}},
      {&circuits, {"0", Outcome::kRefused}},
      {&circuits, {"2.5", Outcome::kRefused}},  // not a whole number
      {&circuits, {"-3", Outcome::kRefused}},
      {&circuits, {"E", Outcome::kMenu}},
      {&circuits, {"P", Outcome::kCalculator}},
  };
  for (const Case& c : cases) ExpectOutcome(*c.field, c.reply);

  // A whole circuit count is accepted and the search runs.
  ErlangCSession s(".1\r.05\r10\r");
  s.Run(ScreenId::kErlangCReverse);
  EXPECT_EQ(s.Tones("ErrorTone"), 0);
  EXPECT_EQ(s.program.reverse.circuits, 10);
  EXPECT_EQ(s.Text(12, 64, 7), "  5.702");
}

}  // namespace
}  // namespace zx
