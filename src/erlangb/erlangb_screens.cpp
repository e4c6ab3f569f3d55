/*
 * Describes Erlang B to the shared lost-calls screens as one constant record of texts, columns,
 * screen ids, contexts and functions. The shared code drives entry, results and printing, and
 * comes back here through the record for the circuit count, the reverse search and the circuit
 * table. The table's report in turn asks ErlangBAnalysis() for this same record to build its head.
 */
#include "erlangb/erlangb_screens.h"

#include "erlangb/circuit_table_screen.h"
#include "erlangb/model/erlangb_model.h"

namespace zx {

namespace {

// The initializers must keep the order in which LostCallsAnalysis declares its members. Each title
// line fills 79 columns, with a blank on either side of the title: 30 + 1 + 17 + 1 + 30 here and
// 32 + 1 + 13 + 1 + 32 for the menu. The subtitle columns centre their texts on column 40: 23
// letters from column 29, 19 from column 31.
const LostCallsAnalysis kErlangB{
    .titleLeft = 30,
    .title = "Erlang B Analysis",
    .titleRight = 30,
    .menu = {.leftRun = 32,
             .title = "ERLANG B MENU",
             .rightRun = 32,
             .model = "LOST CALLS CLEARED ANALYSIS",
             .modelCol = 27,
             .fromCalls = ScreenId::kErlangBFromCalls,
             .fromErlangs = ScreenId::kErlangBFromErlangs,
             .fromCcs = ScreenId::kErlangBFromCcs,
             .reverse = ScreenId::kErlangBReverse},
    .menuId = ScreenId::kErlangBMenu,
    .callsContext = kErlangBFromCallsContext,
    .ccsContext = kErlangBFromCcsContext,
    .erlangsContext = kErlangBFromErlangsContext,
    .reverseContext = kErlangBReverseContext,
    .forwardPrintContext = kErlangBPrintForwardContext,
    .tablePrintContext = kErlangBPrintTableContext,
    .reversePrintContext = kErlangBPrintReverseContext,
    .forwardPrint = ScreenId::kErlangBPrintForward,
    .tablePrint = ScreenId::kErlangBPrintTable,
    .reversePrint = ScreenId::kErlangBPrintReverse,
    .callsSubtitleCol = 30,
    .ccsSubtitleCol = 31,
    .erlangsSubtitleCol = 29,
    .reverseSubtitleCol = 31,
    .echoTopCalls = 6,
    .echoTopOther = 6,
    .echoStyle = {},
    .heading1 = {{33, "Total Load"}, {51, "Actual Grade"}},
    .heading2 = {{16, "Circuits"}, {36, "Carried"}, {53, "of Service"}},
    .circuitsLabel = "Number of Circuits =",
    .circuitsNeeded = ErlangBCircuitsNeeded,
    .reverseSearch = ErlangBReverseSearch,
    .tableScreen = CircuitTableScreen,
    .tableReport = CircuitTableReport,
    .reportTitle = "Erlang B Analysis",
    .reportTitleCol = 31,
};

}  // namespace

const LostCallsAnalysis& ErlangBAnalysis() { return kErlangB; }

std::vector<std::string> ForwardResultReport(const AnalysisValues& values,
                                             const ForwardResult& result) {
  return LostCallsForwardReport(kErlangB, values, result);
}

std::vector<std::string> ReverseResultReport(const ReverseValues& reverse) {
  return LostCallsReverseReport(kErlangB, reverse);
}

void RegisterErlangBScreens(Program& program) {
  RegisterLostCallsScreens<ErlangBAnalysis>(program);
}

}  // namespace zx
