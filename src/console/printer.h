#pragma once

// The line printer: it takes a whole report as one job and either prints all
// of it or throws PrinterFault.

#include <string>
#include <vector>

#include "fault/run_time_fault.h"

namespace zx {

struct PrintJob {
  std::string title;               // names the job where the printer keeps jobs
  std::vector<std::string> lines;  // plain text lines; "\f" is a form feed
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends every line of the job; throws PrinterFault if the printer is not ready.
  virtual void Print(const PrintJob& job) = 0;
};

}  // namespace zx
