/*
 * Turns the reason a rule gives into an InvalidArgument that names the argument; an empty reason
 * means the value passes, so nothing is thrown.
 */
#include "argument_check.h"

#include "text/number_text.h"
#include "zephrolantimax/errors.h"

namespace zephrolantimax::detail {

std::string ValueText(double value) { return zx::RoundTripText(value); }

void Check(std::string_view name, double value, std::string (*refusal)(double)) {
  std::string why = refusal(value);
  if (why.empty()) return;
  throw InvalidArgument(std::string(name),
                        std::string(name) + ": " + ValueText(value) + " is refused: " + why);
}

}  // namespace zephrolantimax::detail
