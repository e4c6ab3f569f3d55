#pragma once

// Code page 437 characters the screens draw with, by name, and the
// conversion of code page 437 text to and from UTF-8, for messages and tests.

#include <cstdint>
#include <string>
#include <string_view>

namespace zx::cp437 {

inline constexpr std::uint8_t kDoubleHorizontal = 205;   // ═
inline constexpr std::uint8_t kDoubleVertical = 186;     // ║
inline constexpr std::uint8_t kDoubleTopLeft = 201;      // ╔
inline constexpr std::uint8_t kDoubleTopRight = 187;     // ╗
inline constexpr std::uint8_t kDoubleBottomLeft = 200;   // ╚
inline constexpr std::uint8_t kDoubleBottomRight = 188;  // ╝
inline constexpr std::uint8_t kDoubleTeeLeft = 204;      // ╠
inline constexpr std::uint8_t kDoubleTeeRight = 185;     // ╣
inline constexpr std::uint8_t kSingleHorizontal = 196;   // ─
inline constexpr std::uint8_t kSingleVertical = 179;     // │
inline constexpr std::uint8_t kSingleTopLeft = 218;      // ┌
inline constexpr std::uint8_t kSingleTopRight = 191;     // ┐
inline constexpr std::uint8_t kSingleBottomLeft = 192;   // └
inline constexpr std::uint8_t kSingleBottomRight = 217;  // ┘
inline constexpr std::uint8_t kFullBlock = 219;          // █
inline constexpr std::uint8_t kLowerHalfBlock = 220;     // ▄
inline constexpr std::uint8_t kUpperHalfBlock = 223;     // ▀

// The Unicode code point a code page 437 character is shown as.
char32_t ToUnicode(std::uint8_t ch);
// The code page 437 character for a Unicode code point, or 0 if it has none.
std::uint8_t FromUnicode(char32_t cp);

// UTF-8 text to code page 437 bytes; characters without a code page 437 form
// become '?'.
std::string FromUtf8(std::string_view utf8);
// Code page 437 bytes to UTF-8.
std::string ToUtf8(std::string_view text);

}  // namespace zx::cp437
