#pragma once

// The answer of every reverse calculation (Erlang B, Poisson, Erlang C), on
// the screen and on paper: the load the circuits carry, in Erlangs and in CCS,
// each after its sentence.

#include <functional>
#include <string_view>

#include "analysis/report_builder.h"
#include "shell/program.h"

namespace zx {

inline constexpr std::string_view kReverseSubtitle = "Reverse Calculation";
inline constexpr std::string_view kErlangsCarriedSentence =
    "The number of Erlangs carried under these assumptions is";
inline constexpr std::string_view kCcsCarriedSentence =
    "The number of CCS carried under these assumptions is";

// Writes the two sentences on rows 12 and 14 with a blinking WAIT where each
// number goes and shows the screen; then runs search and writes the load it
// returns over the marks (Erlangs at column 64, CCS at column 60). Returns the
// load; whatever search throws leaves the marks on the screen.
double ReverseAnswer(Program& program, const std::function<double()>& search);

// The head of a reverse report: the title at titleCol, the subtitle, three
// empty lines.
ReportBuilder ReverseReportHead(int titleCol, std::string_view title);

// The end of a reverse report: four empty lines, then the two sentences with
// the load.
void AddReverseAnswer(ReportBuilder& report, double load);

}  // namespace zx
