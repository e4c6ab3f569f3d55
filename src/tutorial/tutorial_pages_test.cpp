/*
 * Checks the tutorial's tables without drawing a screen: texts must fit their areas, rows must
 * read as justified lines, and bars and menus must show the same letters they accept. LinesOf
 * rebuilds the rows of a page from its separate entries, and the layout tests work on those rows.
 * The expected rows, columns and letters are written out here, so a change of layout in the tables
 * has to be made in both places.
 */
#include "tutorial/tutorial_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "version.h"

namespace zx {
namespace {

// Written as plain numbers, so a change to the shell's colour constants shows up as a failure
// here.
constexpr int kBrightWhite = 15;
constexpr int kGreen = 2;

// The last column the text occupies, itself included: 72 characters from column 5 end at 76, not
// 77.
int EndColumn(const PageText& t) { return t.col + static_cast<int>(t.text.size()) - 1; }

// The entries of one row of a page, in column order, and the row as it reads
// on the screen from the left text column.
struct Line {
  int row = 0;
  std::vector<PageText> parts;
  std::string text;
  // Last column of the rightmost part, used to test justification.
  int end = 0;
};

// Entries may come in any order: the map sorts the rows, and each row's parts are then sorted by
// column. Rows without entries produce no Line, so the parts of a Line are never empty and a blank
// row shows only as a gap between row numbers.
std::vector<Line> LinesOf(std::span<const PageText> entries) {
  std::map<int, std::vector<PageText>> byRow;
  for (const PageText& t : entries) byRow[t.row].push_back(t);
  std::vector<Line> lines;
  for (auto& [row, parts] : byRow) {
    std::sort(parts.begin(), parts.end(),
              [](const PageText& a, const PageText& b) { return a.col < b.col; });
    Line line{row, parts, {}, 0};
    for (const PageText& t : parts) {
      // The next free column. After the 14 characters of "Zephrolantimax" it is 19, so text placed
      // at column 20 gets one blank before it.
      const int at = kOverviewLeftColumn + static_cast<int>(line.text.size());
      // Overlapping parts get no padding and are simply joined, so the text alone does not reveal
      // an overlap; the test of gaps compares columns instead.
      if (t.col > at) line.text.append(static_cast<std::size_t>(t.col - at), ' ');
      line.text += t.text;
      line.end = EndColumn(t);
    }
    lines.push_back(line);
  }
  return lines;
}

std::string PageName(int page) { return "page " + std::to_string(page); }

TEST(OverviewPages, EveryEntryLiesInsideTheTextArea) {
  for (int page = 1; page <= kOverviewPageCount; ++page) {
    SCOPED_TRACE(PageName(page));
    const auto entries = OverviewPageLines(page);
    EXPECT_FALSE(entries.empty());
    for (const PageText& t : entries) {
      SCOPED_TRACE(std::string(t.text));
      EXPECT_GE(t.row, kOverviewFirstRow);
      EXPECT_LE(t.row, kOverviewLastRow);
      EXPECT_GE(t.col, kOverviewLeftColumn);
      EXPECT_LE(EndColumn(t), kOverviewRightColumn);
      EXPECT_LE(t.text.size(), 72U);
      // An assertion rather than an expectation, because front() and back() below are undefined on
      // an empty text.
      ASSERT_FALSE(t.text.empty());
      EXPECT_NE(t.text.front(), ' ');
      EXPECT_NE(t.text.back(), ' ');
      EXPECT_EQ(t.text.find("   "), std::string_view::npos) << "blanks are at most doubled";
      for (const char c : t.text) EXPECT_TRUE(c >= ' ' && c <= '~') << "not plain ASCII";
      EXPECT_TRUE(t.colour == kBrightWhite || t.colour == kGreen) << t.colour;
    }
  }
}

// A row reads as one line from column 5: a bright white heading or term may
// open it, green text follows one or two blanks later, nothing overlaps.
TEST(OverviewPages, EntriesOfARowFollowEachOtherWithoutOverlap) {
  for (int page = 1; page <= kOverviewPageCount; ++page) {
    SCOPED_TRACE(PageName(page));
    for (const Line& line : LinesOf(OverviewPageLines(page))) {
      SCOPED_TRACE("row " + std::to_string(line.row));
      EXPECT_EQ(line.parts.front().col, kOverviewLeftColumn);
      for (std::size_t i = 1; i < line.parts.size(); ++i) {
        // Blanks between two neighbours: "Call Holding Time" ends at 21 and its text starts at 24,
        // which gives 2. Touching parts give 0 and overlapping ones a negative number, so both
        // fail the lower bound.
        const int gap = line.parts[i].col - EndColumn(line.parts[i - 1]) - 1;
        EXPECT_GE(gap, 1);
        EXPECT_LE(gap, 2);
        EXPECT_EQ(line.parts[i].colour, kGreen) << "only the first part of a row is a term";
      }
    }
  }
}

// Every line of running text ends at the right text column, except the last
// line of its paragraph. A paragraph ends at a blank row or at the end of the
// page, unless the next page opens with running text that carries it on.
TEST(OverviewPages, RunningTextIsJustifiedToTheRightColumn) {
  for (int page = 1; page <= kOverviewPageCount; ++page) {
    SCOPED_TRACE(PageName(page));
    const std::vector<Line> lines = LinesOf(OverviewPageLines(page));
    // The page count is tested first, since asking for the page after the last would throw. Page 3
    // opens in green, so the last row of page 2 is held to column 76; page 2 opens with a heading,
    // so page 1 may end ragged.
    const bool runsOn =
        page < kOverviewPageCount && OverviewPageLines(page + 1).front().colour == kGreen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool lastOfPage = i + 1 == lines.size();
      // The last row is handled first because it has no next row to compare with. A heading with a
      // blank row under it counts as a paragraph of its own and is let off: row 11 of page 1 is
      // followed by row 13.
      const bool endsParagraph = lastOfPage ? !runsOn : lines[i + 1].row != lines[i].row + 1;
      if (endsParagraph) continue;
      EXPECT_EQ(lines[i].end, kOverviewRightColumn)
          << "row " << lines[i].row << ": " << lines[i].text;
    }
  }
}

// The rows each page fills, and the headings and terms that open paragraphs.
TEST(OverviewPages, ParagraphsStandOnTheirRowsUnderTheirHeadings) {
  struct Opening {
    int row;
    std::string_view text;
  };
  // Rows lists every row that has text, so a line added, lost or moved fails even when it is well
  // formed.
  struct Case {
    int page;
    std::vector<int> rows;
    std::vector<Opening> openings;
  } cases[] = {
      {1, {11, 13, 14, 15, 16, 18, 19, 20, 21, 22}, {{11, "Introduction"}, {18, "Zephrolantimax"}}},
      {2,
       {5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 22},
       {{5, "Vocabulary"},
        {9, "CCS"},
        {14, "Erlang"},
        {19, "Call Holding Time"},
        {22, "Busy Hour"}}},
      {3,
       {5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 19, 21, 22},
       {{9, "Blocking"}, {13, "Grade of Service (GOS)"}, {19, "Server"}, {21, "Source"}}},
      {4,
       {5, 7, 8, 9, 10, 12, 13, 15, 16, 17, 19, 20, 21, 22},
       {{5, "Applications"}, {15, "Erlang B"}, {19, "Poisson"}}},
      {5, {5, 6, 8, 9, 10, 11, 12}, {{8, "Erlang C"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PageName(c.page));
    const std::vector<Line> lines = LinesOf(OverviewPageLines(c.page));
    std::vector<int> rows;
    // Points into lines, which is const and outlives the map, so the pointers stay good.
    std::map<int, const Line*> byRow;
    for (const Line& line : lines) {
      rows.push_back(line.row);
      byRow[line.row] = &line;
    }
    EXPECT_EQ(rows, c.rows);
    for (const Line& line : lines) {
      const bool opens = line.parts.front().colour == kBrightWhite;
      // Checked for every row and in both directions: a listed opening must be bright white, and a
      // row that is not listed must not be.
      bool expected = false;
      for (const Opening& o : c.openings) expected = expected || o.row == line.row;
      EXPECT_EQ(opens, expected) << "row " << line.row << " starts in bright white";
    }
    for (const Opening& o : c.openings) {
      // Must stop the test here: operator[] on a missing row would insert a null pointer, and the
      // next line would follow it.
      ASSERT_TRUE(byRow.contains(o.row)) << o.text;
      EXPECT_EQ(byRow[o.row]->parts.front().text, o.text);
    }
  }
}

TEST(OverviewPages, GradeOfServiceShowsItsWrittenForm) {
  std::string page3;
  // The line break keeps rows apart, so an example split over two rows would not be found.
  for (const Line& line : LinesOf(OverviewPageLines(3))) page3 += line.text + "\n";
  for (const std::string_view example : {" p.01,", " p.005."}) {
    EXPECT_NE(page3.find(example), std::string::npos) << example;
  }
}

TEST(OverviewPages, OnlyFivePagesExist) {
  // The values just outside each end, and a negative one, which must not turn into an index.
  for (const int page : {0, -1, kOverviewPageCount + 1}) {
    EXPECT_THROW(OverviewPageLines(page), std::out_of_range) << page;
    EXPECT_THROW(OverviewPageBar(page), std::out_of_range) << page;
  }
}

// The bar as row 25 shows it from its first choice: a blank, each hot letter
// and the rest of its word, two blanks between choices, one at the end.
std::string BarText(const PageBar& bar) {
  std::string text = " ";
  for (std::size_t i = 0; i < bar.keys.size(); ++i) {
    if (i > 0) text += "  ";
    text += std::string(bar.keys[i].hot) + std::string(bar.keys[i].rest);
  }
  return text + " ";
}

TEST(OverviewPages, BarsOfferOnlyThePagesThereAre) {
  struct Case {
    int page;
    int column;
    std::string_view text;
    std::string_view letters;
  } cases[] = {
      {1, 33, " Next Page  Exit ", "NE"},
      {2, 26, " Next Page  Previous Page  Exit ", "NPE"},
      {3, 26, " Next Page  Previous Page  Exit ", "NPE"},
      {4, 26, " Next Page  Previous Page  Exit ", "NPE"},
      {5, 31, " Previous Page  Exit ", "PE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PageName(c.page));
    const PageBar& bar = OverviewPageBar(c.page);
    // leftRun counts the rules, so the blank that opens the choices stands one column further: 32
    // rules put it in column 33.
    EXPECT_EQ(bar.leftRun + 1, c.column);
    EXPECT_EQ(BarText(bar), c.text);
    EXPECT_EQ(bar.letters, c.letters);
    // Collected in the order shown, so letters must match in order as well as in content.
    std::string hot;
    for (const BarChoice& key : bar.keys) hot += key.hot;
    EXPECT_EQ(hot, bar.letters) << "the keys accepted are the hot letters shown";
  }
}

TEST(TutorialMenu, HotLettersStandInTheirColumns) {
  struct Case {
    std::string_view hot;
    int row;
    int column;
  } cases[] = {{"E", 11, 34}, {"V", 13, 36}, {"M", 20, 40}};
  const auto items = TutorialMenuItems();
  // The loop indexes cases by the item's position, so a different number of items has to end the
  // test before it reads past the array.
  ASSERT_EQ(items.size(), std::size(cases));
  std::string letters;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const HotItem& item = items[i];
    EXPECT_EQ(item.hot, cases[i].hot);
    EXPECT_EQ(item.row, cases[i].row);
    // The hot letter stands after the text before it: 35 plus the 5 characters of "MAIN " is 40.
    // "Version" has nothing before its V, so that letter is at the item's own column.
    EXPECT_EQ(item.col + static_cast<int>(item.before.size()), cases[i].column) << item.hot;
    letters += item.hot;
  }
  EXPECT_EQ(letters, kTutorialMenuLetters);
}

TEST(TitleBars, FillTheRuleOfSeventyNineColumns) {
  // Each sum is left rules, blank, title, blank, right rules: 32 + 1 + 13 + 1 + 32 for the menu
  // and 32 + 1 + 14 + 1 + 31 for the version page. A title of another length needs its runs
  // changed to match.
  struct Case {
    std::string_view name;
    int width;
  } cases[] = {
      {"tutorial menu", kTutorialMenuLeftRun + 1 + static_cast<int>(kTutorialMenuTitle.size()) + 1 +
                            kTutorialMenuRightRun},
      {"version page", kVersionTitleLeftRun + 1 + static_cast<int>(kVersionTitle.size()) + 1 +
                           kVersionTitleRightRun},
  };
  for (const Case& c : cases) EXPECT_EQ(c.width, 79) << c.name;
  // The overview title carries its own blanks and is written over a full rule, so it only has to
  // end in time: 26 + 30 - 1 is 55.
  EXPECT_LE(kOverviewTitleColumn + static_cast<int>(kOverviewTitle.size()) - 1, 79);
}

TEST(VersionPage, ShowsTheProgramVersion) {
  const std::string line = VersionLine();
  EXPECT_NE(line.find(kVersion), std::string::npos) << line;
  // The line's length depends on the version text, so this catches one that would run past column
  // 79.
  EXPECT_LE(kVersionLineColumn + static_cast<int>(line.size()) - 1, 79);
}

TEST(VersionPage, BarOffersExitOnly) {
  const PageBar& bar = VersionPageBar();
  EXPECT_EQ(bar.leftRun + 1, 38);
  EXPECT_EQ(BarText(bar), " Exit ");
  EXPECT_EQ(bar.letters, "E");
}

TEST(VersionPage, CreditsStayInTheirBlockWithoutOverlap) {
  const auto credits = VersionCredits();
  // Without this an empty block would pass, since the loops below would have nothing to check.
  ASSERT_FALSE(credits.empty());
  std::map<int, std::vector<PageText>> byRow;
  for (const PageText& t : credits) {
    SCOPED_TRACE(std::string(t.text));
    EXPECT_GE(t.row, kCreditsFirstRow);
    EXPECT_LE(t.row, kCreditsLastRow);
    EXPECT_GE(t.col, 1);
    EXPECT_LE(EndColumn(t), 79);
    EXPECT_FALSE(t.text.empty());
    byRow[t.row].push_back(t);
  }
  // Credits do not start at the left text column, so LinesOf is not used and rows are compared
  // pair by pair. With one entry to a row, as now, there is no pair to compare; the check matters
  // once a row gets a second entry.
  for (const auto& [row, parts] : byRow) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        // The parts are not sorted by column, so either may be the left one.
        const bool apart = EndColumn(parts[i]) < parts[j].col || EndColumn(parts[j]) < parts[i].col;
        EXPECT_TRUE(apart) << "row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace zx
