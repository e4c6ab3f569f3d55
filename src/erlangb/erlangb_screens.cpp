#include "erlangb/erlangb_screens.h"

#include "erlangb/circuit_table_screen.h"
#include "erlangb/model/erlangb_circuits_needed.h"
#include "erlangb/model/erlangb_reverse_search.h"

namespace zx {

namespace {

ForwardResult CircuitsNeeded(double load, double gos) {
  const ErlangBForwardResult r = ErlangBCircuitsNeeded(load, gos);
  return {r.circuits, r.carriedLoad, r.blocking};
}

const LostCallsAnalysis kErlangB{
    .title_left = 30,
    .title = "Erlang B Analysis",
    .title_right = 30,
    .menu = {.left_run = 32,
             .title = "ERLANG B MENU",
             .right_run = 32,
             .model = "LOST CALLS CLEARED ANALYSIS",
             .model_col = 27,
             .from_calls = ScreenId::kErlangBFromCalls,
             .from_erlangs = ScreenId::kErlangBFromErlangs,
             .from_ccs = ScreenId::kErlangBFromCcs,
             .reverse = ScreenId::kErlangBReverse},
    .menu_id = ScreenId::kErlangBMenu,
    .calls_context = kErlangBFromCallsContext,
    .ccs_context = kErlangBFromCcsContext,
    .erlangs_context = kErlangBFromErlangsContext,
    .reverse_context = kErlangBReverseContext,
    .forward_print_context = kErlangBPrintForwardContext,
    .table_print_context = kErlangBPrintTableContext,
    .reverse_print_context = kErlangBPrintReverseContext,
    .forward_print = ScreenId::kErlangBPrintForward,
    .table_print = ScreenId::kErlangBPrintTable,
    .reverse_print = ScreenId::kErlangBPrintReverse,
    .calls_subtitle_col = 30,
    .ccs_subtitle_col = 31,
    .erlangs_subtitle_col = 29,
    .reverse_subtitle_col = 31,
    .echo_top_calls = 6,
    .echo_top_other = 6,
    .echo_style = {},
    .heading1 = {{33, "Total Load"}, {51, "Actual Grade"}},
    .heading2 = {{16, "Circuits"}, {36, "Carried"}, {53, "of Service"}},
    .circuits_label = "Number of Circuits =",
    .circuits_needed = CircuitsNeeded,
    .reverse_search = ErlangBReverseSearch,
    .table_screen = CircuitTableScreen,
    .table_report = CircuitTableReport,
    .report_title = "Erlang B Analysis",
    .report_title_col = 31,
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
