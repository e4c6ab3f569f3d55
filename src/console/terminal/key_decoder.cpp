#include "console/terminal/key_decoder.h"

#include <utility>

#include "console/cp437.h"
#include "console/keys.h"

namespace zx::terminal {
namespace {

constexpr char kEsc = '\x1b';
// Longer escape sequences than this are not keys; they are cut off here.
constexpr std::size_t kLongestSequence = 64;

unsigned char Byte(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

// The key of a "CSI params final" sequence: ESC [ 1 ; 5 A is Ctrl+Up, still Up.
int CsiKey(std::string_view params, char finalByte) {
  switch (finalByte) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':  // F1-F4 with a modifier: ESC [ 1 ; 2 P
      return key::kFunction1 + (finalByte - 'P');
    case '~':
      break;
    default:
      return key::kOther;
  }
  int number = 0;
  for (const char c : params) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > 1000) return key::kOther;
  }
  struct Code {
    int first;
    int last;
    int key;
  };
  static constexpr Code kCodes[] = {
      {1, 1, key::kHome},
      {2, 2, key::kInsert},
      {3, 3, key::kDelete},
      {4, 4, key::kEnd},
      {5, 5, key::kPageUp},
      {6, 6, key::kPageDown},
      {7, 7, key::kHome},
      {8, 8, key::kEnd},
      {11, 15, key::kFunction1},       // F1-F5
      {17, 21, key::kFunction1 + 5},   // F6-F10
      {23, 26, key::kFunction1 + 10},  // F11-F14
      {28, 29, key::kFunction1 + 14},  // F15-F16
      {31, 34, key::kFunction1 + 16},  // F17-F20
  };
  for (const Code& code : kCodes)
    if (number >= code.first && number <= code.last) return code.key + (number - code.first);
  return key::kOther;
}

// The key of an "SS3 final" sequence, sent by cursor keys and the numeric
// keypad in the terminal's application mode.
int Ss3Key(char finalByte) {
  switch (finalByte) {
    case 'M':
      return key::kEnter;
    case 'X':
      return '=';
    case 'j':
      return '*';
    case 'k':
      return '+';
    case 'l':
      return ',';
    case 'm':
      return '-';
    case 'n':
      return '.';
    case 'o':
      return '/';
    default:
      if (finalByte >= 'p' && finalByte <= 'y') return '0' + (finalByte - 'p');
      // Cursor and function keys end as they do after CSI.
      return CsiKey({}, finalByte);
  }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

KeyDecoder::KeyDecoder(bool utf8, std::vector<Sequence> ownKeys)
    : terminalUtf8(utf8), terminalKeys(std::move(ownKeys)) {}

void KeyDecoder::Feed(std::string_view bytes) { buffer.append(bytes); }

std::optional<int> KeyDecoder::Next(bool inputMayFollow) {
  while (!buffer.empty()) {
    if (inOverlong) {
      const unsigned char b = Byte(buffer, 0);
      if (b < 0x20 || b > 0x7e) {
        inOverlong = false;  // broken off: the byte is a key of its own
        continue;
      }
      buffer.erase(0, 1);
      if (b >= 0x40) inOverlong = false;  // its final byte
      continue;
    }
    const Decoded decoded = DecodeFront(!inputMayFollow);
    if (decoded.what == Decoded::What::kNeedMore) return std::nullopt;
    buffer.erase(0, decoded.length);
    if (decoded.what == Decoded::What::kOverlong) inOverlong = true;
    if (decoded.what != Decoded::What::kDrop) return decoded.key;
  }
  return std::nullopt;
}

KeyDecoder::Decoded KeyDecoder::DecodeFront(bool ended) const {
  const unsigned char first = Byte(buffer, 0);
  if (first == kEsc) return DecodeEscape(ended);
  if (first >= 0x80) return DecodeCharacter(ended);
  switch (first) {
    case '\r':
    case '\n':
      return {Decoded::What::kKey, key::kEnter, 1};
    case 0x7f:
    case '\b':
      return {Decoded::What::kKey, key::kBackspace, 1};
    default:
      return {Decoded::What::kKey, first, 1};
  }
}

KeyDecoder::Decoded KeyDecoder::DecodeEscape(bool ended) const {
  const std::string_view bytes = buffer;
  const Decoded kNeedMore{Decoded::What::kNeedMore};
  // Whatever has come of an unfinished sequence when no more is coming.
  const Decoded kCutShort{Decoded::What::kKey, key::kOther, bytes.size()};

  bool prefixOfOwnKey = false;
  for (const Sequence& own : terminalKeys) {
    if (bytes.starts_with(own.bytes)) return {Decoded::What::kKey, own.key, own.bytes.size()};
    if (std::string_view(own.bytes).starts_with(bytes)) prefixOfOwnKey = true;
  }
  if (prefixOfOwnKey && !ended) return kNeedMore;

  if (bytes.size() == 1) return ended ? Decoded{Decoded::What::kKey, key::kEscape, 1} : kNeedMore;

  const char introducer = bytes[1];
  if (introducer == '[') {
    if (bytes.size() >= 3 && bytes[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A
      if (bytes.size() < 4) return ended ? kCutShort : kNeedMore;
      const bool f1ToF5 = bytes[3] >= 'A' && bytes[3] <= 'E';
      return {Decoded::What::kKey, f1ToF5 ? key::kFunction1 + (bytes[3] - 'A') : key::kOther, 4};
    }
    // Parameter bytes 0x30-0x3F, then intermediate bytes 0x20-0x2F, then
    // one final byte 0x40-0x7E.
    std::size_t i = 2;
    while (i < bytes.size() && i < kLongestSequence) {
      const unsigned char b = Byte(bytes, i);
      if (b >= 0x40 && b <= 0x7e)
        return {Decoded::What::kKey, CsiKey(bytes.substr(2, i - 2), static_cast<char>(b)), i + 1};
      if (b < 0x20 || b > 0x3f) return {Decoded::What::kKey, key::kOther, i};  // broken off
      ++i;
    }
    if (i >= kLongestSequence) return {Decoded::What::kOverlong, key::kOther, i};
    return ended ? kCutShort : kNeedMore;
  }
  if (introducer == 'O') {
    std::size_t i = 2;
    while (i < bytes.size() && Byte(bytes, i) >= 0x30 && Byte(bytes, i) <= 0x3f) ++i;
    if (i < bytes.size()) {
      const unsigned char b = Byte(bytes, i);
      if (b >= 0x40 && b <= 0x7e) return {Decoded::What::kKey, Ss3Key(static_cast<char>(b)), i + 1};
      return {Decoded::What::kKey, key::kOther, i};
    }
    return ended ? kCutShort : kNeedMore;
  }
  if (introducer == ']' || introducer == 'P' || introducer == '_' || introducer == '^') {
    // A control string (a title, a device report): it runs to BEL or to
    // ESC backslash.
    for (std::size_t i = 2; i < bytes.size() && i < kLongestSequence * 8; ++i) {
      if (bytes[i] == '\a') return {Decoded::What::kKey, key::kOther, i + 1};
      if (bytes[i] == kEsc && i + 1 < bytes.size() && bytes[i + 1] == '\\')
        return {Decoded::What::kKey, key::kOther, i + 2};
    }
    if (bytes.size() >= kLongestSequence * 8) return kCutShort;
    return ended ? kCutShort : kNeedMore;
  }
  // Escape on its own, followed by another key (Alt held, or typed quickly).
  return {Decoded::What::kKey, key::kEscape, 1};
}

KeyDecoder::Decoded KeyDecoder::DecodeCharacter(bool ended) const {
  const std::string_view bytes = buffer;
  const unsigned char first = Byte(bytes, 0);
  const Decoded kDropFirst{Decoded::What::kDrop, 0, 1};
  auto character = [](char32_t cp, std::size_t length) {
    const std::uint8_t code = cp437::FromUnicode(cp);
    return Decoded{Decoded::What::kKey, code != 0 ? code : key::kOther, length};
  };
  if (!terminalUtf8) return character(first, 1);  // Latin-1: the byte is the code point

  std::size_t length = 0;
  char32_t cp = 0;
  if (first >= 0xc2 && first <= 0xdf) {
    length = 2;
    cp = first & 0x1f;
  } else if (first >= 0xe0 && first <= 0xef) {
    length = 3;
    cp = first & 0x0f;
  } else if (first >= 0xf0 && first <= 0xf4) {
    length = 4;
    cp = first & 0x07;
  } else {
    return kDropFirst;  // a stray continuation byte or a byte UTF-8 never uses
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size())
      return ended ? Decoded{Decoded::What::kDrop, 0, i} : Decoded{Decoded::What::kNeedMore};
    if (!IsContinuation(Byte(bytes, i))) return {Decoded::What::kDrop, 0, i};
    cp = (cp << 6) | (Byte(bytes, i) & 0x3f);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
    return {Decoded::What::kDrop, 0, length};  // an overlong form or not a character
  return character(cp, length);
}

}  // namespace zx::terminal
