#pragma once

// Every screen entry point of the program. A screen draws, asks and returns
// the id of the screen that comes next. Each id names the function that runs
// it and its file; the Erlang B and Poisson ids are registered together by
// RegisterLostCallsScreens (analysis/lost_calls_screens.h) over the
// description in erlangb/erlangb_screens.cpp or poisson/poisson_screens.cpp.

namespace zx {

enum class ScreenId {
  kExit,      // none: RunScreens (shell/screen_loop.cpp) ends after the quit screen
  kTitle,     // TitleScreen, shell/shell_screens.cpp (also the trap's Restart)
  kMainMenu,  // MainMenu, shell/shell_screens.cpp
  kQuit,      // QuitScreen, shell/shell_screens.cpp

  kErlangBMenu,          // AnalysisMenu, analysis/analysis_menu.cpp
  kErlangBFromCalls,     // LostCallsEntryScreen, analysis/lost_calls_screens.cpp
  kErlangBFromCcs,       // LostCallsEntryScreen, analysis/lost_calls_screens.cpp
  kErlangBFromErlangs,   // LostCallsEntryScreen, analysis/lost_calls_screens.cpp
  kErlangBPrintForward,  // LostCallsPrintForward, analysis/lost_calls_screens.cpp
  kErlangBPrintTable,    // LostCallsPrintTable, analysis/lost_calls_screens.cpp
  kErlangBReverse,       // LostCallsReverseScreen, analysis/lost_calls_screens.cpp
  kErlangBPrintReverse,  // LostCallsPrintReverse, analysis/lost_calls_screens.cpp

  kPoissonMenu,          // AnalysisMenu, analysis/analysis_menu.cpp
  kPoissonFromCalls,     // LostCallsEntryScreen, analysis/lost_calls_screens.cpp
  kPoissonFromCcs,       // LostCallsEntryScreen, analysis/lost_calls_screens.cpp
  kPoissonFromErlangs,   // LostCallsEntryScreen, analysis/lost_calls_screens.cpp
  kPoissonPrintForward,  // LostCallsPrintForward, analysis/lost_calls_screens.cpp
  kPoissonPrintTable,    // LostCallsPrintTable, analysis/lost_calls_screens.cpp
  kPoissonReverse,       // LostCallsReverseScreen, analysis/lost_calls_screens.cpp
  kPoissonPrintReverse,  // LostCallsPrintReverse, analysis/lost_calls_screens.cpp

  kErlangCMenu,          // ErlangCMenu, erlangc/erlangc_screens.cpp
  kErlangCFromCalls,     // ErlangCEntryScreen, erlangc/erlangc_entry_screen.cpp
  kErlangCFromCcs,       // ErlangCEntryScreen, erlangc/erlangc_entry_screen.cpp
  kErlangCFromErlangs,   // ErlangCEntryScreen, erlangc/erlangc_entry_screen.cpp
  kErlangCPrintTable,    // PrintDelayTable, erlangc/delay_table_screen.cpp
  kErlangCReverse,       // ErlangCReverseScreen, erlangc/erlangc_reverse_screen.cpp
  kErlangCPrintReverse,  // PrintErlangCReverse, erlangc/erlangc_reverse_screen.cpp

  kMiscellaneousMenu,  // MiscellaneousMenu, misc/misc_screens.cpp
  kConvertMinutes,     // ConversionScreen, misc/conversion_screen.cpp
  kConvertErlangs,     // ConversionScreen, misc/conversion_screen.cpp
  kConvertCcs,         // ConversionScreen, misc/conversion_screen.cpp
  kConvertSeconds,     // ConversionScreen, misc/conversion_screen.cpp
  kCalculator,         // FullScreenCalculator, misc/calculator_window.cpp

  kTutorialMenu,      // TutorialMenu, tutorial/tutorial_screens.cpp
  kTutorialOverview,  // TutorialOverview, tutorial/tutorial_screens.cpp
  kTutorialVersion,   // TutorialVersion, tutorial/tutorial_screens.cpp

  kCount  // the number of ids, not a screen
};

}  // namespace zx
