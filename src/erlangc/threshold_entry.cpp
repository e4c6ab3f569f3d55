/*
 * Writes the explanatory text, then asks for the thresholds one by one, each judged against the
 * one before it. The same verdict serves twice: inside the field it decides whether a reply is let
 * through, and afterwards it tells a value from a reply that ends the entry. Values go straight
 * into the program's threshold list, so an early end leaves the earlier ones counted.
 */
#include "erlangc/threshold_entry.h"

#include <array>
#include <string_view>

#include "erlangc/threshold_reply.h"
#include "shell/entry_field.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr int kFirstThresholdRow = 16;

constexpr std::array<std::string_view, TValues::kMax> kThresholdQuestions = {
    "What is the first value for t? ",   "What is the second value for t? ",
    "What is the third value for t? ",   "What is the fourth value for t? ",
    "What is the fifth value for t? ",   "What is the sixth value for t? ",
    "What is the seventh value for t? ",
};

void ExplanatoryText(Screen& screen, int top) {
  WriteAt(screen, top, 1, "   You must now input choices for P(t), the probability of delay",
          role::kText);
  WriteAt(screen, top + 1, 1,
          "   greater than t holding times. You can enter upto 7 choices for t.", role::kText);
  WriteAt(screen, top + 2, 1, "   Enter the values in ascending order (e.g. .1, .2, .5, etc.).",
          role::kText);
  WriteSegments(screen, top + 4, 1,
                {{"   To end input, press", role::kText},
                 {" ENTER", role::kHotKey},
                 {" or", role::kText},
                 {" RETURN", role::kHotKey},
                 {" without entering a value for t.", role::kText}});
}

}  // namespace

void ThresholdEntry(Program& program, int textTop) {
  ExplanatoryText(program.GetScreen(), textTop);
  TValues& tv = program.tValues;
  for (int k = 0; k < TValues::kMax; ++k) {
    const double previous = k == 0 ? 0 : tv.t[static_cast<std::size_t>(k - 1)];
    // The position goes along with the previous value because 0 is refused as the first threshold
    // but ends the entry on a later one.
    const auto verdict = [k, previous](const EntryReply& reply) {
      return ExamineThreshold(reply.text, k, previous);
    };
    const EntryReply reply = EntryField(
        program,
        {kFirstThresholdRow + k, kThresholdQuestions[static_cast<std::size_t>(k)],
         [&verdict](const EntryReply& r) { return verdict(r) != ThresholdVerdict::kRefused; },
         ScreenId::kErlangCMenu});
    // An ending reply passes the field's test as well, so it has to be caught here before it is
    // stored as a threshold.
    if (verdict(reply) == ThresholdVerdict::kEnds) return;
    tv.t[static_cast<std::size_t>(k)] = reply.value;
    tv.count = k + 1;
  }
}

}  // namespace zx
