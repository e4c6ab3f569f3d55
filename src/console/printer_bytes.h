#pragma once

// The bytes a print job puts on the wire. Every line is followed by the line
// end of the destination, the form-feed line "\f" (the byte 12) included. A
// character device (a line printer on a port)
// gets CR LF, because a printer without a driver moves the head back only on
// CR; files, pipes and the spooler get LF.

#include <string>
#include <string_view>

#include "console/printer.h"

namespace zx {

// The line end for a destination that is, or is not, a character device.
std::string_view PrinterLineEnd(bool characterDevice);

// The whole job as one byte string, its lines joined with `lineEnd`.
std::string PrintJobBytes(const PrintJob& job, std::string_view lineEnd);

}  // namespace zx
