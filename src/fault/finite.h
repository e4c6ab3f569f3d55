#pragma once

// Stored results must be finite: a value that is not raises the arithmetic fault.

#include <cmath>

#include "fault/run_time_fault.h"

namespace zx {

// Returns value rounded to a double; throws ArithmeticFault unless it is finite.
inline double Finite(long double value, const char* what = "value") {
  const auto stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw ArithmeticFault(std::string(what) + " is not finite");
  return stored;
}

}  // namespace zx
