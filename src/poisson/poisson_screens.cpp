/*
 * Describes the Poisson analysis to the shared lost-calls screens as one constant: titles,
 * columns, screen ids, context numbers and the functions that calculate. The shared code works
 * from that constant, so the two report functions and the registration only hand it over. The walk
 * and the reverse search are reached through its function members, and so are the circuit table's
 * screen and report.
 */
#include "poisson/poisson_screens.h"

#include "poisson/model/poisson_model.h"
#include "poisson/poisson_table_screen.h"

namespace zx {

namespace {

// Designated initializers must keep the order in which LostCallsAnalysis declares its members, or
// the constant does not compile. Columns count from 1. The title row is 30 + 18 + 31 = 79 columns
// wide, the 18 being the 16 letters of the title with a blank on each side; the menu row is 32 +
// 14 + 32 = 78.
const LostCallsAnalysis kPoisson{
    .titleLeft = 30,
    .title = "Poisson Analysis",
    .titleRight = 31,
    .menu = {.leftRun = 32,
             .title = "POISSON MENU",
             .rightRun = 32,
             .model = "LOST CALLS HELD ANALYSIS",
             .modelCol = 28,
             .fromCalls = ScreenId::kPoissonFromCalls,
             .fromErlangs = ScreenId::kPoissonFromErlangs,
             .fromCcs = ScreenId::kPoissonFromCcs,
             .reverse = ScreenId::kPoissonReverse},
    .menuId = ScreenId::kPoissonMenu,
    .callsContext = kPoissonFromCallsContext,
    .ccsContext = kPoissonFromCcsContext,
    .erlangsContext = kPoissonFromErlangsContext,
    .reverseContext = kPoissonReverseContext,
    .forwardPrintContext = kPoissonPrintForwardContext,
    .tablePrintContext = kPoissonPrintTableContext,
    .reversePrintContext = kPoissonPrintReverseContext,
    .forwardPrint = ScreenId::kPoissonPrintForward,
    .tablePrint = ScreenId::kPoissonPrintTable,
    .reversePrint = ScreenId::kPoissonPrintReverse,
    .callsSubtitleCol = 30,
    .ccsSubtitleCol = 30,
    .erlangsSubtitleCol = 29,
    .reverseSubtitleCol = 30,
    // The echo starts higher after calls entry, where it has four rows.
    .echoTopCalls = 4,
    .echoTopOther = 6,
    .echoStyle = {.blankBeforePAsValue = true},
    .heading1 = {{33, "Total Load"}, {52, "Trunk Group"}},
    .heading2 = {{16, "Circuits"}, {36, "Carried"}, {47, "Grade of Service"}},
    .circuitsLabel = "Number of Circuits = ",
    .circuitsNeeded = PoissonCircuitsNeeded,
    .reverseSearch = PoissonReverseSearch,
    .tableScreen = PoissonTableScreen,
    .tableReport = PoissonTableReport,
    .reportTitle = "Poisson Analysis",
    .reportTitleCol = 32,
};

}  // namespace

const LostCallsAnalysis& PoissonAnalysis() { return kPoisson; }

std::vector<std::string> PoissonResultReport(const AnalysisValues& values,
                                             const ForwardResult& result) {
  return LostCallsForwardReport(kPoisson, values, result);
}

std::vector<std::string> PoissonReverseReport(const ReverseValues& reverse) {
  return LostCallsReverseReport(kPoisson, reverse);
}

void RegisterPoissonScreens(Program& program) {
  // The template argument is the function PoissonAnalysis, not the constant it returns.
  RegisterLostCallsScreens<PoissonAnalysis>(program);
}

}  // namespace zx
