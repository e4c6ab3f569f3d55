#pragma once

// The run-time faults of the program. Nothing catches them but the one loop
// that runs screens, which hands them to the error trap; the trap looks only at
// the screen context, never at the kind of fault.

#include <stdexcept>
#include <string>

namespace zx {

class RuntimeFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An overflow, a division by zero or any other value that is not finite.
class ArithmeticFault : public RuntimeFault {
 public:
  using RuntimeFault::RuntimeFault;
};

// The printer did not take the whole report.
class PrinterFault : public RuntimeFault {
 public:
  using RuntimeFault::RuntimeFault;
};

}  // namespace zx
