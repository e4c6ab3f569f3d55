#pragma once

// Key codes of the single-key read. Characters are their code page 437 codes
// (0-255): Enter is 13, Backspace 8, Escape 27. Keys that produce no character
// have codes from 256 on.

namespace zx::key {

inline constexpr int kEnter = 13;
inline constexpr int kBackspace = 8;
inline constexpr int kEscape = 27;
inline constexpr int kUp = 256;
inline constexpr int kDown = 257;
inline constexpr int kLeft = 258;
inline constexpr int kRight = 259;
inline constexpr int kHome = 260;
inline constexpr int kEnd = 261;
inline constexpr int kPageUp = 262;
inline constexpr int kPageDown = 263;
inline constexpr int kInsert = 264;
inline constexpr int kDelete = 265;
inline constexpr int kFunction1 = 270;  // F1; F2 is 271 and so on
inline constexpr int kOther = 299;      // any other key without a character

inline bool IsCharacter(int code) { return code >= 0 && code < 256; }

}  // namespace zx::key
