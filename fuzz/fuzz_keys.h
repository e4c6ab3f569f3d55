#pragma once

// How the key fuzzers read their bytes as keys. Most bytes are the character
// of their code (13 is Enter, 8 Backspace, 27 Escape); the top fifteen stand
// for the keys without a character, so a stream reaches those too.

#include <array>
#include <cstdint>

#include "console/keys.h"

namespace zx::fuzz {

inline constexpr std::array<int, 15> kKeysWithoutCharacter = {
    key::kUp,        key::kDown,          key::kLeft,          key::kRight,          key::kHome,
    key::kEnd,       key::kPageUp,        key::kPageDown,      key::kInsert,         key::kDelete,
    key::kFunction1, key::kFunction1 + 1, key::kFunction1 + 9, key::kFunction1 + 11, key::kOther,
};

// 0xF1 to 0xFF: the keys above; every other byte: its own character code.
inline int KeyOfByte(std::uint8_t byte) {
  constexpr int kFirst = 0x100 - static_cast<int>(kKeysWithoutCharacter.size());
  if (byte >= kFirst) return kKeysWithoutCharacter[byte - kFirst];
  return byte;
}

}  // namespace zx::fuzz
