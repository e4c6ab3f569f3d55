/*
 * Checks the printed delay table and the reverse calculation report line by line against literal
 * text, without a screen session. The helpers fill in just the values a report needs, and the
 * cases cover the threshold line, the cut-off of small probabilities and the two-column echo after
 * calls entry.
 */
#include "erlangc/delay_table_screen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "erlangc/erlangc_reverse_screen.h"
#include "screen_test.h"

namespace zx {
namespace {

using testing::Spaces;

// Fills the slots from the front and counts them in the same step; the slots left over keep their
// initial value, and a 0 there ends the threshold row.
TValues Thresholds(std::initializer_list<double> ts) {
  TValues values;
  for (double t : ts) values.t[static_cast<std::size_t>(values.count++)] = t;
  return values;
}

// The load is set directly, so no entry questions or load calculation are involved.
AnalysisValues Erlangs(double load) {
  AnalysisValues v;
  v.entryKind = EntryKind::kErlangs;
  v.load = load;
  return v;
}

const std::string kTitle = Spaces(30) + "Erlang C Analysis";
const std::string kHeading1 = "Cts  Pb Del  Av Del  Av Del" + Spaces(18) + "Prob of Delay > t";
const std::string kHeading2 =
    "      > 0    All Cl  Cl Del |---------------------- t= ---------------------|";

// At load 2 and 4 circuits, 0.1739 / (4 - 2) gives the mean delay of 0.0870 over all calls, and 1
// / (4 - 2) gives 0.5000 for delayed calls. Small values shorten a row: with 7 circuits, 0.0048 *
// exp(-5 * 0.5) is about 0.0004, below 0.001, so the third column is missing. The row for 9
// circuits is the first with a delay probability below 0.001 and is still printed.
TEST(DelayTableReport, TwoErlangsWithThreeThresholds) {
  const std::vector<std::string> expected = {
      kTitle,
      "",
      "Traffic load in Erlangs =   2.000",
      "Traffic load in CCS =    72.000",
      "",
      kHeading1,
      kHeading2,
      Spaces(29) + "0.100  0.200  0.500",
      // no empty line before the first row
      "  3  0.4444  0.4444  1.0000  0.402  0.364  0.270",
      "  4  0.1739  0.0870  0.5000  0.142  0.117  0.064",
      "  5  0.0597  0.0199  0.3333  0.044  0.033  0.013",
      "  6  0.0180  0.0045  0.2500  0.012  0.008  0.002",
      "  7  0.0048  0.0010  0.2000  0.003  0.002",
      "  8  0.0011  0.0002  0.1667",
      "  9  0.0002  0.0000  0.1429",
  };
  EXPECT_EQ(DelayTableReport(Erlangs(2), Thresholds({0.1, 0.2, 0.5})), expected);
}

// The cut-off applies to the unrounded value: with 7 circuits and t = 0.3 it is about 0.00107 and
// prints as 0.001, while t = 0.4 gives about 0.0007 and ends the row.
TEST(DelayTableReport, SevenThresholdsAreFollowedByAnEmptyLine) {
  const std::vector<std::string> expected = {
      kTitle,
      "",
      "Traffic load in Erlangs =   2.000",
      "Traffic load in CCS =    72.000",
      "",
      kHeading1,
      kHeading2,
      Spaces(29) + "0.100  0.200  0.300  0.400  0.500  0.600  0.700",
      "",
      "  3  0.4444  0.4444  1.0000  0.402  0.364  0.329  0.298  0.270  0.244  0.221",
      "  4  0.1739  0.0870  0.5000  0.142  0.117  0.095  0.078  0.064  0.052  0.043",
      "  5  0.0597  0.0199  0.3333  0.044  0.033  0.024  0.018  0.013  0.010  0.007",
      "  6  0.0180  0.0045  0.2500  0.012  0.008  0.005  0.004  0.002  0.002  0.001",
      "  7  0.0048  0.0010  0.2000  0.003  0.002  0.001",
      "  8  0.0011  0.0002  0.1667",
      "  9  0.0002  0.0000  0.1429",
  };
  EXPECT_EQ(DelayTableReport(Erlangs(2), Thresholds({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7})),
            expected);
  // Six are not.
  const std::vector<std::string> six =
      DelayTableReport(Erlangs(2), Thresholds({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  EXPECT_EQ(six[7], Spaces(29) + "0.100  0.200  0.300  0.400  0.500  0.600");
  EXPECT_EQ(six[8], "  3  0.4444  0.4444  1.0000  0.402  0.364  0.329  0.298  0.270  0.244");
}

// A holding time in seconds of 0 makes the echo show minutes; otherwise it shows the seconds. The
// load of 1 agrees with the answers: 1000 calls over 5 days, 10 percent of them in the busy hour
// at 3 minutes each, make 60 minutes of traffic in an hour.
TEST(DelayTableReport, CallsEntry) {
  struct Case {
    double holdingSeconds;
    std::string holding;
  } cases[] = {{0, "Holding Time in Minutes =   3.00"}, {180, "Holding Time in Seconds =   180"}};
  for (const Case& c : cases) {
    AnalysisValues v;
    v.entryKind = EntryKind::kCalls;
    v.calls = 1000;
    v.days = 5;
    v.busyPercent = 10;
    v.holdingMinutes = 3;
    v.holdingSeconds = c.holdingSeconds;
    v.load = 1;
    const std::vector<std::string> expected = {
        kTitle,
        "",
        "# of Calls =  1000" + Spaces(23) + c.holding,
        "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000",
        "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000",
        "",
        kHeading1,
        kHeading2,
        Spaces(29) + "0.500",
        "  2  0.3333  0.3333  1.0000  0.202",
        "  3  0.0909  0.0455  0.5000  0.033",
        "  4  0.0204  0.0068  0.3333  0.005",
        "  5  0.0038  0.0010  0.2500",
        "  6  0.0006  0.0001  0.2000",
    };
    EXPECT_EQ(DelayTableReport(v, Thresholds({0.5})), expected) << c.holding;
  }
  // A left item that reaches column 42 ends its line; the right item starts a
  // new one at column 42.
  AnalysisValues v;
  v.entryKind = EntryKind::kCalls;
  v.calls = 1000;
  v.days = 5;
  // The long fraction makes the left item 45 characters, past column 42. The load stays at 1
  // because just the layout matters here. The split adds a line, which moves the empty line after
  // the echo from index 5 to 6.
  v.busyPercent = 100.0 / 3;
  v.holdingMinutes = 3;
  v.load = 1;
  const std::vector<std::string> lines = DelayTableReport(v, Thresholds({0.5}));
  EXPECT_EQ(lines[4], "% of Calls in Busy Hour =  33.33333333333334 ");
  EXPECT_EQ(lines[5], Spaces(41) + "Traffic load in CCS =    36.000");
  EXPECT_EQ(lines[6], "");
}

// The load is supplied with the other values, and the CCS line is 36 times it: 5.702 * 36 =
// 205.272.
TEST(ErlangCReverseReport, Lines) {
  ReverseValues r;
  r.tValue = 0.1;
  r.target = 0.05;
  r.circuits = 10;
  r.load = 5.702;
  const std::vector<std::string> expected = {
      kTitle,
      Spaces(29) + "Reverse Calculation",
      "",
      "",
      "",
      "t = 0.100",
      "Delay > t = .0500",
      "Number of Circuits = 10 ",
      "",
      "",
      "",
      "",
      "The number of Erlangs carried under these assumptions is   5.702",
      "",
      "The number of CCS carried under these assumptions is   205.272",
  };
  EXPECT_EQ(ErlangCReverseReport(r), expected);
}

}  // namespace
}  // namespace zx
