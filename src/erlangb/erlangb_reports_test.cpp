/*
 * Checks the printed Erlang B reports line by line, without running a screen. The forward and
 * reverse tests hand in ready-made results, so they cover layout and rounding, while the circuit
 * table tests let the report walk the model and so cover its figures as well. Lines that calls
 * entry shares between reports are kept as constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/print_report.h"
#include "erlangb/circuit_table_screen.h"
#include "erlangb/erlangb_screens.h"
#include "report_test.h"

namespace zx {
namespace {

using testing::CallsEntryValues;
using testing::ErlangsEntryValues;
using testing::Spaces;

// Right-hand items start at column 42, so 18 characters are followed by 23 blanks and 29 by 12.
// The load follows from the answers: 1000 calls in 5 days are 200 a day, 10 % of them is 20 in the
// busy hour, and 20 x 3 minutes make 60 minutes, which is 1 erlang or 36 CCS.
const std::vector<std::string> kCallsEcho = {
    "# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000",
    "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000",
    "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000",
    "Holding Time in Minutes =   3.00",
};

const std::vector<std::string> kForwardTail = {
    "",
    "",
    Spaces(32) + "Total Load" + Spaces(8) + "Actual Grade",
    Spaces(15) + "Circuits" + Spaces(12) + "Carried" + Spaces(10) + "of Service",
    "",
};

TEST(ErlangBReports, ForwardResultAfterErlangsEntry) {
  const std::vector<std::string> expected = {
      Spaces(30) + "Erlang B Analysis",
      "",
      "GOS limit = p.0100000",
      "Traffic load in Erlangs =   5.000",
      "Traffic load in CCS =   180.000",
      "",
      "",
      Spaces(32) + "Total Load" + Spaces(8) + "Actual Grade",
      Spaces(15) + "Circuits" + Spaces(12) + "Carried" + Spaces(10) + "of Service",
      "",
      Spaces(18) + "  11." + Spaces(8) + "    4.95856" + Spaces(9) + "    0.00829",
      "",
      "",
      "You will need 11 circuits for this traffic load.",
  };
  // Five decimals round 4.9585632 to 4.95856 and 0.0082874 to 0.00829.
  EXPECT_EQ(ForwardResultReport(ErlangsEntryValues(5, 0.01), {11, 4.9585632, 0.0082874}), expected);
}

TEST(ErlangBReports, ForwardResultAfterCallsEntry) {
  std::vector<std::string> expected = {Spaces(30) + "Erlang B Analysis", ""};
  expected.insert(expected.end(), kCallsEcho.begin(), kCallsEcho.end());
  expected.insert(expected.end(), kForwardTail.begin(), kForwardTail.end());
  expected.push_back(Spaces(18) + "   5." + Spaces(8) + "    0.99634" + Spaces(9) + "    0.00366");
  expected.insert(expected.end(), {"", "", "You will need 5 circuits for this traffic load."});
  EXPECT_EQ(ForwardResultReport(CallsEntryValues(), {5, 0.99634, 0.00366}), expected);
}

TEST(ErlangBReports, CircuitTableHasTwoEmptyLinesAfterTheTitleForErlangsAndOneForCalls) {
  // Each blocking comes from the one before: 2 / (1 + 2) = 0.66667, then 2 x 0.66667 / (2 +
  // 1.33333) = 0.4. What one circuit blocks, 2 x 0.66667 = 1.33333, is offered to the next. Row 7
  // is the last because 0.00344 is the first blocking within 0.01.
  const std::vector<std::string> erlangs = CircuitTableReport(ErlangsEntryValues(2, 0.01));
  const std::vector<std::string> expected = {
      Spaces(30) + "Erlang B Analysis",
      "",
      "",
      "GOS limit = p.0100000",
      "Traffic load in Erlangs =   2.000",
      "Traffic load in CCS =    72.000",
      "",
      Spaces(14) + "Load Offered   Load Carried   Total Load          Grade",
      Spaces(4) + "Circuit     to Circuit     by Circuit      Carried     of Service",
      "",
      "         1.        2.00000        0.66667      0.66667        0.66667",
      "         2.        1.33333        0.53333      1.20000        0.40000",
      "         3.        0.80000        0.37895      1.57895        0.21053",
      "         4.        0.42105        0.23058      1.80952        0.09524",
      "         5.        0.19048        0.11708      1.92661        0.03670",
      "         6.        0.07339        0.04923      1.97583        0.01208",
      "         7.        0.02417        0.01729      1.99312        0.00344",
  };
  EXPECT_EQ(erlangs, expected);

  const std::vector<std::string> calls = CircuitTableReport(CallsEntryValues());
  // Stops the test before the iterators and calls[6] could run past a shorter report.
  ASSERT_GE(calls.size(), 7u);
  EXPECT_EQ(calls[1], "");
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.begin() + 6), kCallsEcho);
  EXPECT_EQ(calls[6], "");
}

TEST(ErlangBReports, ReverseResult) {
  ReverseValues r;
  r.gos = 0.01;
  r.circuits = 10;
  r.load = 4.461;
  // The CCS figure is 36 x 4.461 = 160.596. The circuit count is printed with a blank after it.
  const std::vector<std::string> expected = {
      Spaces(30) + "Erlang B Analysis",
      Spaces(29) + "Reverse Calculation",
      "",
      "",
      "",
      "GOS = p.0100000",
      "Number of Circuits = 10 ",
      "",
      "",
      "",
      "",
      "The number of Erlangs carried under these assumptions is   4.461",
      "",
      "The number of CCS carried under these assumptions is   160.596",
  };
  EXPECT_EQ(ReverseResultReport(r), expected);
}

TEST(ErlangBReports, TheFrameOpensWithAnEmptyLineAndEndsWithAFormFeed) {
  const std::vector<std::string> framed = FramedReport({"a", "b"});
  EXPECT_EQ(framed, (std::vector<std::string>{"", "a", "b", "\f"}));
}

TEST(ErlangBReports, LongLeftItemsPushTheRightItemOntoANewLine) {
  AnalysisValues v = CallsEntryValues();
  v.busyPercent = 100.0 / 3;  // its line runs past column 42
  const std::vector<std::string> lines = CircuitTableReport(v);
  // This line is 45 characters long, so the load in CCS moves down a line but keeps its column,
  // and the holding time follows one line later. The load stays at 36 CCS because only the stored
  // percentage was changed.
  EXPECT_EQ(lines[4], "% of Calls in Busy Hour =  33.33333333333334 ");
  EXPECT_EQ(lines[5], Spaces(41) + "Traffic load in CCS =    36.000");
  EXPECT_EQ(lines[6], "Holding Time in Minutes =   3.00");
}

}  // namespace
}  // namespace zx
