#pragma once

// Turns the bytes a terminal sends into the program's key codes (see
// console/keys.h): characters as their code page 437 codes, Enter as 13
// whether the terminal sends CR or LF, Backspace as 8 whether it sends DEL
// or BS, and the escape sequences of cursor and function keys as their codes.
// A sequence it does not know is swallowed whole and reported as key::kOther,
// so that no part of it ever arrives as typed characters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx::terminal {

class KeyDecoder {
 public:
  struct Sequence {
    std::string bytes;
    int key;
  };

  // utf8: the terminal sends UTF-8 (otherwise one byte is one Latin-1
  // character). ownKeys: the sequences the terminal's description gives for
  // its keys; they are tried before the common ones.
  explicit KeyDecoder(bool utf8, std::vector<Sequence> ownKeys = {});

  void Feed(std::string_view bytes);

  // The next key, if the bytes fed so far make one. An unfinished sequence
  // at the front (an Escape not yet followed by anything, half a UTF-8
  // character) waits for more bytes while inputMayFollow; once no more are
  // coming it ends as it is: a lone Escape is the Escape key, the rest of an
  // escape sequence key::kOther, half a character nothing.
  std::optional<int> Next(bool inputMayFollow = true);

  // Bytes are waiting that make no key yet.
  bool Unfinished() const { return !buffer.empty(); }

 private:
  struct Decoded {
    enum class What { kKey, kDrop, kNeedMore, kOverlong };
    What what;
    int key = 0;
    std::size_t length = 0;
  };

  Decoded DecodeFront(bool ended) const;
  Decoded DecodeEscape(bool ended) const;
  Decoded DecodeCharacter(bool ended) const;

  bool terminalUtf8;
  std::vector<Sequence> terminalKeys;
  std::string buffer;
  // The rest of an overlong escape sequence is still to be swallowed.
  bool inOverlong = false;
};

}  // namespace zx::terminal
