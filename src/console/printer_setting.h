#pragma once

// Choosing the printer from the setting ZEPHROLANTIMAX_PRINTER:
//   unset or empty   each report is appended to "zephrolantimax.prn" in the
//                    current directory, never through a symbolic link;
//   lp               each report is one job for lp's default destination;
//   lp:QUEUE         each report is one job for the lp destination QUEUE
//                    ("lp:" alone is the default destination);
//   anything else    a path: each report is appended to that file or device,
//                    links followed (write ./lp for a file named lp).
// A setting that cannot work (a refused queue name, a missing directory)
// still gives a printer: it fails when a report is printed, so the fault
// reaches the error trap as PRINTER NOT READY rather than stopping start-up.

#include <chrono>
#include <memory>
#include <string>

#include "console/printer.h"
#include "console/printer_descriptor.h"

namespace zx {

inline constexpr const char* kPrinterSettingName = "ZEPHROLANTIMAX_PRINTER";
inline constexpr const char* kDefaultPrinterFile = "zephrolantimax.prn";

struct PrinterSetting {
  enum class Kind { kFile, kLp };
  Kind kind = Kind::kFile;
  std::string target;  // the path, or the lp queue (empty: the default destination)
  // The default report file (the setting unset or empty), opened without
  // following a link.
  bool defaultFile = false;
};

// The meaning of a setting's value; `setting` may be null (unset).
PrinterSetting ParsePrinterSetting(const char* setting);

std::unique_ptr<Printer> MakePrinterFromSetting(
    const char* setting, std::chrono::milliseconds notReadyAfter = kPrinterNotReadyAfter);

}  // namespace zx
