#pragma once

// The checks of the library's arguments by the command line's rules: a
// value refused is an InvalidArgument naming the argument as the option
// does, with the value as the command line writes it.

#include <string>
#include <string_view>

namespace zephrolantimax::detail {

// A number as the command line writes a value given: whole numbers in full,
// others in their shortest round-trip text.
std::string ValueText(double value);

// Throws InvalidArgument "name: value is refused: why" where refusal(value)
// gives a reason.
void Check(std::string_view name, double value, std::string (*refusal)(double));

}  // namespace zephrolantimax::detail
