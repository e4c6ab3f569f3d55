/*
 * Compares the Poisson printouts line by line with expected text: the forward result, the circuit
 * table and the reverse result. The expected reports are joined from shared pieces, a title, an
 * echo of the entered values, headings and rows, so a change of layout in one piece shows up in
 * each report built from it. The lines here are those inside the printer frame, without the
 * frame's own empty line and form feed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poisson/poisson_screens.h"
#include "poisson/poisson_table_screen.h"
#include "report_test.h"

namespace zx {
namespace {

using testing::CallsEntryValues;
using testing::ErlangsEntryValues;
using testing::Spaces;

const std::string kTitle = Spaces(31) + "Poisson Analysis";

// The load follows from the entries: 1000 calls over 5 days are 200 a day, 10% of them are 20 in
// the busy hour, and 20 calls of 3 minutes make 60 minutes, or 1 Erlang (36 CCS).
const std::vector<std::string> kCallsEcho = {
    "# of Calls =  1000" + Spaces(23) + "GOS limit = p.0100000",
    "Days in Period =    5" + Spaces(20) + "Traffic load in Erlangs =   1.000",
    "% of Calls in Busy Hour =  10" + Spaces(12) + "Traffic load in CCS =    36.000",
    "Holding Time in Minutes =   3.00",
};

const std::vector<std::string> kOneErlangEcho = {
    "GOS limit = p.0100000",
    "Traffic load in Erlangs =   1.000",
    "Traffic load in CCS =    36.000",
};

// Circuit count at column 20, carried load at 32, blocking at 52.
std::string TableRow(const std::string& circuits, const std::string& carried,
                     const std::string& blocking) {
  // The widths must add up: a count of 5 characters fills columns 20 to 24, and a carried load of
  // 11 fills 32 to 42, which leaves 9 blanks before column 52.
  return Spaces(19) + circuits + Spaces(7) + carried + Spaces(9) + blocking;
}

// Carried load is the load times 1 - blocking, so for 1 Erlang the two figures in a row add up to
// 1, as 0.36788 and 0.63212 do.
const std::vector<std::string> kOneErlangRows = {
    TableRow("   0.", "    0.00000", "    1.00000"),
    TableRow("   1.", "    0.36788", "    0.63212"),
    TableRow("   2.", "    0.73576", "    0.26424"),
    TableRow("   3.", "    0.91970", "    0.08030"),
    TableRow("   4.", "    0.98101", "    0.01899"),
    TableRow("   5.", "    0.99634", "    0.00366"),
};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(PoissonReports, ResultAfterErlangsAndAfterCallsEntry) {
  const std::vector<std::string> tail = {
      "",
      "",
      Spaces(32) + "Total Load" + Spaces(9) + "Trunk Group",
      Spaces(15) + "Circuits" + Spaces(12) + "Carried" + Spaces(4) + "Grade of Service",
      "",
      Spaces(18) + "   5." + Spaces(8) + "    0.99634" + Spaces(9) + "    0.00366",
      "",
      "",
      "You will need 5 circuits for this traffic load.",
  };
  // The result is supplied with seven decimals, so the expected row also shows the rounding to
  // five.
  const ForwardResult five{5, 0.9963402, 0.0036598};
  EXPECT_EQ(PoissonResultReport(ErlangsEntryValues(1, 0.01), five),
            Join({{kTitle, ""}, kOneErlangEcho, tail}));
  EXPECT_EQ(PoissonResultReport(CallsEntryValues(), five), Join({{kTitle, ""}, kCallsEcho, tail}));
}

TEST(PoissonReports, TableOfOneErlangHasSixRows) {
  const std::vector<std::string> headings = {
      "",
      Spaces(32) + "Total Load" + Spaces(9) + "Trunk Group",
      Spaces(17) + "Circuit" + Spaces(11) + "Carried" + Spaces(4) + "Grade of Service",
      "",
  };
  // One empty line after the title whichever way the load was entered.
  EXPECT_EQ(PoissonTableReport(ErlangsEntryValues(1, 0.01)),
            Join({{kTitle, ""}, kOneErlangEcho, headings, kOneErlangRows}));
  EXPECT_EQ(PoissonTableReport(CallsEntryValues()),
            Join({{kTitle, ""}, kCallsEcho, headings, kOneErlangRows}));
}

TEST(PoissonReports, TableOfTenErlangsRunsToTwentyTwoCircuitsWithoutPages) {
  const std::vector<std::string> lines = PoissonTableReport(ErlangsEntryValues(10, 0.001));
  constexpr std::size_t kHead = 9;  // title, empty, three echo lines, empty, headings, empty
  // The rows run from 0 to 22 circuits, which makes 23.
  ASSERT_EQ(lines.size(), kHead + 23);
  for (std::size_t i = 0; i < 23; ++i) {
    // Offset 19 is column 20. The count is right-aligned before its point, so one digit has three
    // blanks in front and two digits have two.
    EXPECT_EQ(lines[kHead + i].substr(19, 5), (i < 10 ? "   " : "  ") + std::to_string(i) + ".");
  }
  EXPECT_EQ(lines[kHead + 10], TableRow("  10.", "    4.57930", "    0.54207"));
  EXPECT_EQ(lines[kHead + 11], TableRow("  11.", "    5.83040", "    0.41696"));
  EXPECT_EQ(lines.back(), TableRow("  22.", "    9.99300", "    0.00070"));
}

TEST(PoissonReports, ReverseResult) {
  struct Case {
    double gos, circuits, load;
    std::string gosLine, circuitsLine, erlangs, ccs;
  } cases[] = {
      {0.01, 5, 1.279, "GOS = p.0100000", "Number of Circuits = 5 ", "  1.279", "   46.044"},
      {0.0001, 1, 0, "GOS = p.0001000", "Number of Circuits = 1 ", "  0.000", "    0.000"},
      {0.001, 20, 8.958, "GOS = p.0010000", "Number of Circuits = 20 ", "  8.958", "  322.488"},
  };
  // The CCS figure is 36 times the Erlangs: 1.279 gives 46.044 and 8.958 gives 322.488.
  for (const Case& c : cases) {
    ReverseValues r;
    r.gos = c.gos;
    r.circuits = c.circuits;
    r.load = c.load;
    const std::vector<std::string> expected = {
        kTitle,
        Spaces(29) + "Reverse Calculation",
        "",
        "",
        "",
        c.gosLine,
        c.circuitsLine,
        "",
        "",
        "",
        "",
        "The number of Erlangs carried under these assumptions is " + c.erlangs,
        "",
        "The number of CCS carried under these assumptions is " + c.ccs,
    };
    EXPECT_EQ(PoissonReverseReport(r), expected) << c.circuits;
  }
}

}  // namespace
}  // namespace zx
