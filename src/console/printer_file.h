#pragma once

// The printer that appends each job to a file or device: a report file, a
// line printer's device (/dev/usb/lp0, /dev/lp0, a serial port) or a FIFO.
// The path is opened afresh for every job, for appending, so a job printed
// again after a fault adds the whole report once more and nothing printed
// earlier is truncated or overwritten; a missing file is created with mode
// 0644 (less the umask). A character device gets CR LF line ends, anything
// else LF. The descriptor is non-blocking: a device or FIFO that accepts no
// byte for the not-ready time, or one nobody reads, is not ready; so is a
// file the disk or the file size limit lets grow no further (what reached it
// stays). The terminal the program runs on (/dev/tty, /dev/stdout, its pty)
// is refused as not ready before a byte is written (own_terminal.h).
//
// The default report file, found in whatever directory the program starts
// in, is opened without following a symbolic link: a link planted under that
// name would otherwise send the reports to whatever it points at. It is not
// ready when it is a link. A path the user names is followed as given.

#include <chrono>
#include <string>

#include "console/printer.h"
#include "console/printer_descriptor.h"

namespace zx {

// Whether the last part of the printer's path may be a symbolic link.
enum class PrinterLinks { kFollow, kRefuse };

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path,
                       std::chrono::milliseconds notReadyAfter = kPrinterNotReadyAfter,
                       PrinterLinks links = PrinterLinks::kFollow);
  void Print(const PrintJob& job) override;
  const std::string& Path() const { return filePath; }
  PrinterLinks Links() const { return linkRule; }

 private:
  std::string filePath;
  std::chrono::milliseconds notReadyWait;
  PrinterLinks linkRule;
};

}  // namespace zx
