/*
 * Holds the tutorial's wording and layout as constant tables and hands them out through small
 * accessors. Each table entry carries its own screen position and colour, so a caller writes it
 * without computing anything. Overview pages are asked for by their number from 1, which PageIndex
 * checks and turns into an index shared by the table of texts and the table of action bars; the
 * two must therefore stay in the same page order. The spans and references returned point at
 * static data and stay valid for the whole run.
 */
#include "tutorial/tutorial_pages.h"

#include <array>
#include <stdexcept>

#include "shell/colours.h"
#include "shell/maker.h"
#include "version.h"

namespace zx {

namespace {

// Headings and terms share one colour but have separate names, so either can be changed alone. The
// page tests take bright white at the start of a row as the mark of a heading or term, and green
// as running text.
constexpr int kHeading = colour::kBrightWhite;
constexpr int kTerm = colour::kBrightWhite;
constexpr int kText = colour::kGreen;
constexpr int kAddress = colour::kLightGrey;

constexpr PageText kMenuTexts[] = {
    {7, 31, kHeading, "Available Functions"},
    {23, 28, kHeading, "Please Choose a Function"},
};

// The column given is that of the first part, not of the hot letter: 26 plus the 8 characters of
// "Traffic " puts E in column 34. The blank at the end of "Traffic " and "MAIN " is part of the
// text and separates the words. The hot letters must come in the order of kTutorialMenuLetters.
constexpr HotItem kMenuItems[] = {
    {11, 26, "Traffic ", "E", "ngineering Overview"},
    {13, 36, "", "V", "ersion"},
    {20, 35, "MAIN ", "M", "ENU"},
};

// The pages are justified to column 76: blanks doubled between words and
// words hyphenated at the line end. A paragraph's last line is left ragged.
// Busy Hour runs on from page 2 to page 3, Poisson from page 4 to page 5.

constexpr PageText kPage1[] = {
    {11, 5, kHeading, "Introduction"},
    {13, 5, kText, "Traffic engineering rests on probability  theory.  Its formulae help you"},
    {14, 5, kText, "predict how many circuits (trunks, lines, register/senders and the like)"},
    {15, 5, kText, "a telephone system or  network needs to carry its calls  at the grade of"},
    {16, 5, kText, "service you want."},
    {18, 5, kTerm, "Zephrolantimax"},
    {18, 20, kText, "helps traffic engineers,  telecommunications managers and"},
    {19, 5, kText, "all who configure  circuits for private or  commercial use.  It computes"},
    {20, 5, kText, "the three statistics in common use,  Erlang B, Poisson and Erlang C: the"},
    {21, 5, kText, "circuits that a traffic load needs at  a grade of service,  and the load"},
    {22, 5, kText, "that a given number of circuits can carry."},
};

// A term and its text are placed separately, so the text column depends on the term's length:
// "CCS" fills columns 5 to 7 and its text starts at 9, while "Call Holding Time" ends at 21 and
// its text starts at 24, two blanks on. Rewording a term means moving the text beside it and
// justifying that row again to column 76.
constexpr PageText kPage2[] = {
    {5, 5, kHeading, "Vocabulary"},
    {7, 5, kText, "Please make sure that you understand the following terms:"},
    {9, 5, kTerm, "CCS"},
    {9, 9, kText, "- stands for hundred call seconds;  the first C is the Roman numeral"},
    {10, 5, kText, "for 100. One circuit busy for a whole hour carries 3600 call seconds, or"},
    {11, 5, kText, "36 CCS.  A load in CCS is the sum  of the holding times of all the calls"},
    {12, 5, kText, "in the hour, in seconds, divided by 100."},
    {14, 5, kTerm, "Erlang"},
    {14, 12, kText, "-  the traffic  of one circuit  busy for  a whole  hour:  60 call"},
    {15, 5, kText, "minutes or 36 CCS; a load of 5 Erlangs keeps 5 circuits busy on average."},
    {16, 5, kText, "It is named after A. K. Erlang, the Danish mathematician whose papers in"},
    {17, 5, kText, "the first decades of the twentieth century founded traffic engineering."},
    {19, 5, kTerm, "Call Holding Time"},
    {19, 24, kText, "- how long a  call seizes and holds  a circuit.  Busy"},
    {20, 5, kText, "hour calls multiplied by the mean holding time in hours give Erlangs."},
    {22, 5, kTerm, "Busy Hour"},
    {22, 15, kText, "- the  sixty-minute period of the day in  which the traffic is"},
};

// The first entry has to be running text, not a heading: its green colour is how the tests know
// that the paragraph begun on page 2 goes on, and that the last row of page 2 must reach column
// 76.
constexpr PageText kPage3[] = {
    {5, 5, kText, "at its  heaviest.  The figure is usually  averaged over several  days or"},
    {6, 5, kText, "weeks,  to rule  out the  peaks caused by  extraordinary events  such as"},
    {7, 5, kText, "storms, emergencies or holidays."},
    {9, 5, kTerm, "Blocking"},
    {9, 14, kText, "- the  condition in which the requests for  circuits exceed the"},
    {10, 5, kText, "circuits available,  so that a call cannot be served at the moment it is"},
    {11, 5, kText, "made. The fast busy (reorder) signal is one of the tones that shows it."},
    {13, 5, kTerm, "Grade of Service (GOS)"},
    {13, 29, kText, "- the  probability that  calls  will be  blocked"},
    {14, 5, kText, "during the busy hour,  written in the form p.X, where X is calls blocked"},
    {15, 5, kText, "divided by calls attempted: 1 call blocked in 100 is written p.01, and 5"},
    {16, 5, kText, "in 1000 is p.005. The smaller the figure, the better the service and the"},
    {17, 5, kText, "more circuits it takes."},
    {19, 5, kTerm, "Server"},
    {19, 12, kText, "- the traffic term for a circuit, a trunk or a line."},
    {21, 5, kTerm, "Source"},
    {21, 12, kText, "-  the users who  offer traffic.  There may  be an infinite  or a"},
    {22, 5, kText, "finite number of sources; the formulae here assume an infinite number."},
};

// Row 22 ends in the middle of a sentence that page 5 finishes, so a change to the Poisson
// paragraph may have to be carried over to the first rows of the next page.
constexpr PageText kPage4[] = {
    {5, 5, kHeading, "Applications"},
    {7, 5, kText, "The formulae share some general  assumptions:  there are infinitely many"},
    {8, 5, kText, "sources,  independent of one another; each source creates about the same"},
    {9, 5, kText, "traffic density;  and calls originate at  random,  arriving as a Poisson"},
    {10, 5, kText, "stream at a steady mean rate through the busy hour."},
    {12, 5, kText, "Where the formulae differ  is in the way they treat  traffic that cannot"},
    {13, 5, kText, "be served at once, that is, in what becomes of a blocked call:"},
    {15, 5, kTerm, "Erlang B"},
    {15, 14, kText, "- lost calls cleared.  A call  that finds every circuit busy is"},
    {16, 5, kText, "cleared and does not  retry.  It is the formula most used  to size trunk"},
    {17, 5, kText, "groups; its answer does not depend on how holding times are distributed."},
    {19, 5, kTerm, "Poisson"},
    {19, 13, kText, "- lost calls held.  A blocked  call keeps trying for one holding"},
    {20, 5, kText, "time,  its traffic counted as if carried, so Poisson gives more blocking"},
    {21, 5, kText, "than Erlang B and calls for  more circuits:  a more conservative answer."},
    {22, 5, kText, "If no  circuit frees  within that  holding time,  the  call is  cleared,"},
};

// "probability" is split between rows 10 and 11, so rewording either row means joining or moving
// both halves.
constexpr PageText kPage5[] = {
    {5, 5, kText, "and if one frees,  the call is served for the rest of that holding time."},
    {6, 5, kText, "Either way the call stays in the system for one full holding time."},
    {8, 5, kTerm, "Erlang C"},
    {8, 14, kText, "-  lost calls  delayed.  A blocked call  waits in  an unlimited"},
    {9, 5, kText, "queue and,  when a circuit frees,  is served for a full holding time, in"},
    {10, 5, kText, "order of arrival;  holding times are exponential. It gives the probabil-"},
    {11, 5, kText, "ity of delay,  the mean delay and the  probability of a wait longer than"},
    {12, 5, kText, "t holding times; the load must be below the circuit count."},
};

// Position is page number less 1. A missing entry would still compile and leave an empty page at
// the end; one too many would not compile.
constexpr std::array<std::span<const PageText>, kOverviewPageCount> kPages = {
    kPage1, kPage2, kPage3, kPage4, kPage5,
};

// The hot letter and the rest of the word are kept apart so that the bar can colour them
// differently; joined, they read "Next Page".
constexpr BarChoice kNext{"N", "ext Page"};
constexpr BarChoice kPrevious{"P", "revious Page"};
constexpr BarChoice kExit{"E", "xit"};

// The overview screen adds or subtracts 1 on N or P without checking the range. Leaving Previous
// off the first page and Next off the last is what keeps the page number within 1 to 5.
constexpr BarChoice kFirstPageKeys[] = {kNext, kExit};
constexpr BarChoice kMiddlePageKeys[] = {kNext, kPrevious, kExit};
constexpr BarChoice kLastPageKeys[] = {kPrevious, kExit};
constexpr BarChoice kExitKeys[] = {kExit};

// The left run centres the choices in 79 columns: on page 1, 32 rules and the 17 characters of "
// Next Page  Exit " leave 30 rules on the right. The letters repeat the hot letters of the keys in
// the same order; a letter missing there would be shown but refused.
constexpr std::array<PageBar, kOverviewPageCount> kPageBars = {{
    {32, kFirstPageKeys, "NE"},
    {25, kMiddlePageKeys, "NPE"},
    {25, kMiddlePageKeys, "NPE"},
    {25, kMiddlePageKeys, "NPE"},
    {30, kLastPageKeys, "PE"},
}};

// 37 rules, the 6 characters of " Exit " and 36 more rules make 79.
constexpr PageBar kVersionBar{37, kExitKeys, "E"};

// The maker's name and address come from another header but their columns are fixed here, so a
// change in their length calls for new columns to keep them centred. The screen test looks for
// every address line in this block, so an added line needs an entry too. Rows must stay within
// kCreditsFirstRow and kCreditsLastRow.
constexpr PageText kCredits[] = {
    {6, 21, kHeading, "Telephone Traffic Engineering Calculator"},
    {8, 15, kText, "Trunk group sizing by Erlang B, Poisson and Erlang C"},
    {11, 35, kText, "A product of"},
    {12, 21, kHeading, kMakerName},
    {13, 32, kAddress, kMakerAddress[0]},
    {14, 26, kAddress, kMakerAddress[1]},
    {15, 32, kAddress, kMakerAddress[2]},
    {18, 21, kText, "Erlang B and Erlang C after A. K. Erlang"},
    {19, 19, kText, "Poisson (lost calls held) after E. C. Molina"},
};

// Pages are numbered from 1 as the user sees them.
std::size_t PageIndex(int page) {
  // Checked before the subtraction: page 0 would otherwise become -1 and, once cast, a huge
  // unsigned index.
  if (page < 1 || page > kOverviewPageCount) {
    throw std::out_of_range("no such tutorial page");
  }
  return static_cast<std::size_t>(page - 1);
}

}  // namespace

std::span<const PageText> TutorialMenuTexts() { return kMenuTexts; }

std::span<const HotItem> TutorialMenuItems() { return kMenuItems; }

// Indexing a std::array is unchecked, so the range error comes from PageIndex, before the table is
// touched.
std::span<const PageText> OverviewPageLines(int page) { return kPages[PageIndex(page)]; }

const PageBar& OverviewPageBar(int page) { return kPageBars[PageIndex(page)]; }

// The literal is made a std::string first, because + cannot join two C strings. The result is
// built at each call and belongs to the caller, unlike the static texts behind the spans.
std::string VersionLine() { return std::string("Version ") + kVersion; }

std::span<const PageText> VersionCredits() { return kCredits; }

const PageBar& VersionPageBar() { return kVersionBar; }

}  // namespace zx
