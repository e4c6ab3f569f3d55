#include "argument_check.h"

#include <array>
#include <charconv>
#include <cmath>

#include "zephrolantimax/errors.h"

namespace zephrolantimax::detail {

std::string ValueText(double value) {
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  std::array<char, 32> buffer{};
  const bool whole = std::floor(value) == value && std::fabs(value) <= kExactWhole;
  const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

void Check(std::string_view name, double value, std::string (*refusal)(double)) {
  std::string why = refusal(value);
  if (why.empty()) return;
  throw InvalidArgument(std::string(name),
                        std::string(name) + ": " + ValueText(value) + " is refused: " + why);
}

}  // namespace zephrolantimax::detail
