#pragma once

// The printing frame every printout of the program shares: the screen
// context is stored first, the printing notice is drawn, the report goes to
// the printer between an opening empty line and a closing form feed, and the
// finished notice waits for C (again) or E (the analysis menu). A printer that
// is not ready raises PrinterFault, which the error trap reports; its Print
// choice runs the printout again from the start.

#include <string>
#include <string_view>
#include <vector>

#include "shell/program.h"

namespace zx {

struct PrintTargets {
  ScreenId again;  // C on the finished notice
  ScreenId menu;   // E on the finished notice
};

// The lines sent for a report: an empty line, the report, a form feed.
std::vector<std::string> FramedReport(const std::vector<std::string>& report);

ScreenId PrintReport(Program& program, ScreenContext screenContext, std::string_view title,
                     const std::vector<std::string>& report, PrintTargets targets);

}  // namespace zx
