#pragma once

// The screen contexts: the number an input or printing screen stores in
// Program::screenContext before it does anything that can fail, so that the
// error trap knows which box to show and where to resume (shell/error_trap.cpp
// holds the route of each). A number outside 1 to 20 is the unknown error.

namespace zx {

// Unscoped, so that a context is stored as the plain number the trap reads:
// program.screenContext = kErlangBReverseContext.
enum ScreenContext : int {
  kNoScreenContext = 0,  // until a screen stores its context

  kErlangBFromCallsContext = 1,
  kErlangBFromCcsContext = 2,
  kErlangBFromErlangsContext = 3,
  kErlangBPrintForwardContext = 4,
  kErlangBPrintTableContext = 5,
  kErlangBReverseContext = 6,
  kErlangBPrintReverseContext = 7,

  kPoissonFromCallsContext = 8,
  kPoissonFromCcsContext = 9,
  kPoissonFromErlangsContext = 10,
  kPoissonPrintForwardContext = 11,
  kPoissonPrintTableContext = 12,
  kPoissonReverseContext = 13,
  kPoissonPrintReverseContext = 14,

  kErlangCFromCallsContext = 15,
  kErlangCFromCcsContext = 16,
  kErlangCFromErlangsContext = 17,
  kErlangCPrintTableContext = 18,
  kErlangCReverseContext = 19,
  kErlangCPrintReverseContext = 20,
};

}  // namespace zx
