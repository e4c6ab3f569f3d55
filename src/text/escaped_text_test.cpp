#include "text/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

using namespace std::string_literals;

TEST(EscapedText, ControlsAndBytesThatAreNoTextAreWrittenAsHex) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"0.01", "0.01"},
      {"", ""},
      // C0 controls, NUL and DEL.
      {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {"a\0b"s, "a\\x00b"},
      {"line\nnext\r\ttab", "line\\x0Anext\\x0D\\x09tab"},
      {"\x7F", "\\x7F"},
      {"\x1F !~", "\\x1F !~"},
      // The C1 controls as UTF-8 (U+009B is the 8-bit CSI), and as lone bytes.
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},
      {"\xC2\x80 \xC2\x9F", "\\xC2\\x80 \\xC2\\x9F"},
      {"\x9B"
       "31m",
       "\\x9B31m"},
      {"\x80\x9F", "\\x80\\x9F"},
      // Valid UTF-8 beyond the controls stays as it is.
      {"\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"},                            // U+00A0, é
      {"\xE2\x82\xAC \xF0\x9F\x93\x9E", "\xE2\x82\xAC \xF0\x9F\x93\x9E"},  // €, a telephone
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},                            // U+10FFFF
      // Not UTF-8: a lone continuation, a sequence cut short, overlong forms,
      // surrogates, beyond U+10FFFF, bytes that never occur.
      {"\xA9", "\\xA9"},
      {"\xC3", "\\xC3"},
      {"\xE2\x82", "\\xE2\\x82"},
      {"\xE2\x82x", "\\xE2\\x82x"},
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xF8\xFE\xFF", "\\xF8\\xFE\\xFF"},
      // The backslash stays, so that escaped text escapes to itself.
      {"a\\x41", "a\\x41"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
    EXPECT_EQ(EscapedText(EscapedText(c.text)), c.shown) << c.shown;
  }
  EXPECT_EQ(Quoted("x\x1B"), "'x\\x1B'");
  // A long text, a binary file's first cell, is quoted in part.
  EXPECT_EQ(Quoted(std::string(kLongestQuote, 'x')), "'" + std::string(kLongestQuote, 'x') + "'");
  EXPECT_EQ(Quoted(std::string(kLongestQuote, 'x') + "\x1B"),
            "'" + std::string(kLongestQuote, 'x') + "'...");
}

}  // namespace
}  // namespace zx
