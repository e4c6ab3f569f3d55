#pragma once

// The run-time faults of the program. Nothing catches them but the one loop
// that runs screens, which hands them to the error trap; the trap chooses its
// box and where to resume by the screen context alone, and lets the cause of
// the fault only sharpen the box's advice.

#include <cmath>
#include <stdexcept>
#include <string>

namespace zx {

// Why a fault was raised, where it is more than its kind says.
enum class FaultCause {
  kGeneral,
  // A grade of service below what the calculation's double arithmetic
  // resolves: an answer would be rounding noise.
  kGradeOfServiceBelowResolution,
  // The printer setting names the terminal the program runs on.
  kPrinterIsTheTerminal,
};

class RuntimeFault : public std::runtime_error {
 public:
  explicit RuntimeFault(const std::string& what, FaultCause cause = FaultCause::kGeneral)
      : std::runtime_error(what), faultCause(cause) {}
  FaultCause Cause() const { return faultCause; }

 private:
  FaultCause faultCause;
};

// An overflow, a division by zero or any other value that is not finite.
class ArithmeticFault : public RuntimeFault {
 public:
  using RuntimeFault::RuntimeFault;
};

// A grade of service too small for the calculation to resolve; what() names
// the smallest it takes.
class GradeOfServiceBelowResolution : public ArithmeticFault {
 public:
  explicit GradeOfServiceBelowResolution(const std::string& what)
      : ArithmeticFault(what, FaultCause::kGradeOfServiceBelowResolution) {}
};

// The printer did not take the whole report.
class PrinterFault : public RuntimeFault {
 public:
  using RuntimeFault::RuntimeFault;
};

// Stored results must be finite: Finite returns value rounded to a double,
// and throws ArithmeticFault unless it is finite.
inline double Finite(long double value, const char* what = "value") {
  const auto stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw ArithmeticFault(std::string(what) + " is not finite");
  return stored;
}

}  // namespace zx
