#pragma once

// Every screen entry point of the program. A screen draws, asks and returns
// the id of the screen that comes next.

namespace zx {

enum class ScreenId {
  kExit,   // leave the program (after the quit screen)
  kTitle,  // start-up from the trap's reinstalment on: Restart
  kMainMenu,
  kQuit,

  kErlangBMenu,
  kErlangBFromCalls,
  kErlangBFromCcs,
  kErlangBFromErlangs,
  kErlangBPrintForward,
  kErlangBPrintTable,
  kErlangBReverse,
  kErlangBPrintReverse,

  kPoissonMenu,
  kPoissonFromCalls,
  kPoissonFromCcs,
  kPoissonFromErlangs,
  kPoissonPrintForward,
  kPoissonPrintTable,
  kPoissonReverse,
  kPoissonPrintReverse,

  kErlangCMenu,
  kErlangCFromCalls,
  kErlangCFromCcs,
  kErlangCFromErlangs,
  kErlangCPrintTable,
  kErlangCReverse,
  kErlangCPrintReverse,

  kMiscellaneousMenu,
  kConvertMinutes,
  kConvertErlangs,
  kConvertCcs,
  kConvertSeconds,
  kCalculator,

  kTutorialMenu,
  kTutorialOverview,
  kTutorialVersion,

  kCount
};

}  // namespace zx
