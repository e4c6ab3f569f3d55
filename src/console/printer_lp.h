#pragma once

// The printer that hands each job to the print spooler: the report is piped
// to `lp -s -t TITLE [-d QUEUE] --` as one print job. lp is started without a
// shell (see printer_child.h); a job counts as printed only when lp has taken
// all of it and exited with status 0. A destination name that lp could take
// for an option or that names no plain queue is refused before lp is run.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "console/printer.h"
#include "console/printer_descriptor.h"

namespace zx {

// True for a destination that is not passed to lp: one that begins with "-",
// or holds a blank, a control character or "/". The empty name (the default
// destination) is accepted.
bool LpQueueRefused(std::string_view queue);

// lp's argument vector; an empty queue means lp's default destination and an
// empty title is given as "Zephrolantimax".
std::vector<std::string> LpArguments(std::string_view title, std::string_view queue);

class LpPrinter : public Printer {
 public:
  // `notReadyAfter` bounds both the wait for lp to take input and the wait
  // for it to finish after the job has been sent.
  explicit LpPrinter(std::string queue,
                     std::chrono::milliseconds notReadyAfter = kPrinterNotReadyAfter);
  // Throws PrinterFault for a refused destination, an lp that is missing or
  // cannot start, that stops reading, hangs, exits non-zero or is killed.
  void Print(const PrintJob& job) override;
  const std::string& Queue() const { return queueName; }

 private:
  std::string queueName;
  std::chrono::milliseconds notReadyWait;
};

}  // namespace zx
