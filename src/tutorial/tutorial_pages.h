#pragma once

// The tutorial's texts as data: the tutorial menu, the five pages of the
// traffic engineering overview with their action bars, and the version page.
// Nothing here draws; the tutorial screens place these texts as they stand.
// Every text is code page 437 (plain ASCII here), written on black.

#include <span>
#include <string>
#include <string_view>

#include "shell/screen_kit.h"

namespace zx {

// One run of text in one colour: a line of a page, or one part of a line (a
// bright white defined term and the green text after it are two entries on
// the same row). No entry has leading or trailing blanks.
struct PageText {
  int row;
  int col;
  int colour;  // foreground; the background is black
  std::string_view text;
};

// A menu item with its hot letter: before (green), hot (bright white), after
// (green), written from row, col.
struct HotItem {
  int row;
  int col;
  std::string_view before;
  std::string_view hot;
  std::string_view after;
};

// An action bar on row 25: leftRun single rules, the choices, single rules
// to column 79 (as ActionBar draws it). letters are the keys it accepts, for
// KeyChoice.
struct PageBar {
  int leftRun;
  std::span<const BarChoice> keys;
  std::string_view letters;
};

// --- Tutorial menu --------------------------------------------------------

// The menu title in the double rule of row 2; the title bar adds a blank each
// side.
inline constexpr std::string_view kTutorialMenuTitle = "TUTORIAL MENU";
inline constexpr int kTutorialMenuLeftRun = 32;   // double rules before the title
inline constexpr int kTutorialMenuRightRun = 32;  // and after it
// "Available Functions" and "Please Choose a Function", both bright white.
std::span<const PageText> TutorialMenuTexts();
// Traffic Engineering Overview, Version, MAIN MENU.
std::span<const HotItem> TutorialMenuItems();
// E the overview, V the version page, M the main menu.
inline constexpr std::string_view kTutorialMenuLetters = "EVM";

// --- Traffic engineering overview -----------------------------------------

inline constexpr int kOverviewPageCount = 5;
// The title set into the single rule of row 2, from this column.
inline constexpr std::string_view kOverviewTitle = " Traffic Engineering Overview ";
inline constexpr int kOverviewTitleColumn = 26;
// The text area, blanked before every page is written.
inline constexpr int kOverviewFirstRow = 3;
inline constexpr int kOverviewLastRow = 22;
// Page lines lie between these columns: 72 characters at most.
inline constexpr int kOverviewLeftColumn = 5;
inline constexpr int kOverviewRightColumn = 76;

// The lines of page 1 to kOverviewPageCount, in row order; std::out_of_range
// for any other page.
std::span<const PageText> OverviewPageLines(int page);
// The action bar of a page: Next on pages 1 to 4, Previous on pages 2 to 5,
// Exit on all; std::out_of_range for any other page.
const PageBar& OverviewPageBar(int page);

// --- Version page ---------------------------------------------------------

// The title set into the single rule of row 2, bright white; the title bar
// adds a blank each side.
inline constexpr std::string_view kVersionTitle = "Zephrolantimax";
inline constexpr int kVersionTitleLeftRun = 32;
inline constexpr int kVersionTitleRightRun = 31;
// The version line in bright white: "Version " and the program's version, the
// one --version prints.
inline constexpr int kVersionLineRow = 3;
inline constexpr int kVersionLineColumn = 28;
std::string VersionLine();
// The maker's credits block, rows 6 to 19.
inline constexpr int kCreditsFirstRow = 6;
inline constexpr int kCreditsLastRow = 19;
std::span<const PageText> VersionCredits();
// Exit only.
const PageBar& VersionPageBar();

}  // namespace zx
