#include "poisson/poisson_screens.h"

#include "poisson/model/poisson_circuits_needed.h"
#include "poisson/model/poisson_reverse_search.h"
#include "poisson/poisson_table_screen.h"

namespace zx {

namespace {

ForwardResult CircuitsNeeded(double load, double gos) {
  const PoissonForwardResult r = PoissonCircuitsNeeded(load, gos);
  return {r.circuits, r.carriedLoad, r.blocking};
}

const LostCallsAnalysis kPoisson{
    .title_left = 30,
    .title = "Poisson Analysis",
    .title_right = 31,
    .menu = {.left_run = 32,
             .title = "POISSON MENU",
             .right_run = 32,
             .model = "LOST CALLS HELD ANALYSIS",
             .model_col = 28,
             .from_calls = ScreenId::kPoissonFromCalls,
             .from_erlangs = ScreenId::kPoissonFromErlangs,
             .from_ccs = ScreenId::kPoissonFromCcs,
             .reverse = ScreenId::kPoissonReverse},
    .menu_id = ScreenId::kPoissonMenu,
    .calls_context = kPoissonFromCallsContext,
    .ccs_context = kPoissonFromCcsContext,
    .erlangs_context = kPoissonFromErlangsContext,
    .reverse_context = kPoissonReverseContext,
    .forward_print_context = kPoissonPrintForwardContext,
    .table_print_context = kPoissonPrintTableContext,
    .reverse_print_context = kPoissonPrintReverseContext,
    .forward_print = ScreenId::kPoissonPrintForward,
    .table_print = ScreenId::kPoissonPrintTable,
    .reverse_print = ScreenId::kPoissonPrintReverse,
    .calls_subtitle_col = 30,
    .ccs_subtitle_col = 30,
    .erlangs_subtitle_col = 29,
    .reverse_subtitle_col = 30,
    // The echo starts higher after calls entry, where it has four rows.
    .echo_top_calls = 4,
    .echo_top_other = 6,
    .echo_style = {.blank_before_p_as_value = true},
    .heading1 = {{33, "Total Load"}, {52, "Trunk Group"}},
    .heading2 = {{16, "Circuits"}, {36, "Carried"}, {47, "Grade of Service"}},
    .circuits_label = "Number of Circuits = ",
    .circuits_needed = CircuitsNeeded,
    .reverse_search = PoissonReverseSearch,
    .table_screen = PoissonTableScreen,
    .table_report = PoissonTableReport,
    .report_title = "Poisson Analysis",
    .report_title_col = 32,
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
  RegisterLostCallsScreens<PoissonAnalysis>(program);
}

}  // namespace zx
