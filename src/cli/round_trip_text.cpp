/*
 * Formats through a 32-byte stack buffer; the longest double, such as -2.2250738585072014e-308,
 * takes 24 characters.
 */
#include "cli/round_trip_text.h"

#include <array>
#include <charconv>

namespace zx {

std::string RoundTripText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

}  // namespace zx
