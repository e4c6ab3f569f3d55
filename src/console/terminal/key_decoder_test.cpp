/*
 * Runs byte strings through KeyDecoder and compares the key codes that come out with the expected
 * list. Most tests are tables of cases that Check walks; for each case Keys feeds the chunks as
 * separate reads, takes out what is ready after each one and then ends the input. A chunk boundary
 * thus stands for a read that stopped in the middle of a sequence. Two tests build their own
 * decoder, one to look at the state between reads and one to give it a terminal's own sequences.
 */
#include "console/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"

namespace zx::terminal {
namespace {

// Feeds the chunks one after the other, taking the keys each makes, then
// ends the input (as the Escape wait running out does).
std::vector<int> Keys(KeyDecoder& decoder, const std::vector<std::string>& chunks) {
  std::vector<int> keys;
  for (const std::string& chunk : chunks) {
    // Next() assumes here that more may follow, so a sequence cut at the chunk's end stays in the
    // decoder until the next Feed.
    decoder.Feed(chunk);
    while (const auto key = decoder.Next()) keys.push_back(*key);
  }
  while (const auto key = decoder.Next(false)) keys.push_back(*key);
  return keys;
}

// The keys are the whole output in order, whichever chunk completed them.
struct Case {
  std::vector<std::string> chunks;
  std::vector<int> keys;
};

void Check(bool utf8, const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    // A new decoder for each case keeps leftover bytes of one out of the next.
    KeyDecoder decoder(utf8);
    std::string shown;
    for (const std::string& chunk : c->chunks) {
      // Unsigned, so that bytes above 127 print as 128 to 255 and not as negative numbers; Escape
      // [ A shows as "27 91 65 | ".
      for (const unsigned char b : chunk) shown += std::to_string(b) + " ";
      shown += "| ";
    }
    EXPECT_EQ(Keys(decoder, c->chunks), c->keys) << shown;
    // Right keys are not enough: once the input has ended, no byte may stay behind.
    EXPECT_FALSE(decoder.Unfinished()) << shown;
  }
}

TEST(KeyDecoderTest, PlainKeys) {
  const Case cases[] = {
      {{"aZ9 "}, {'a', 'Z', '9', ' '}},    {{"\r"}, {key::kEnter}},     {{"\n"}, {key::kEnter}},
      {{"\x7f"}, {key::kBackspace}},       {{"\b"}, {key::kBackspace}}, {{"\t\x01"}, {'\t', 1}},
      {{"12\r"}, {'1', '2', key::kEnter}},
  };
  Check(true, std::begin(cases), std::end(cases));
}

// The number before ~ does not run evenly: 15 is F5, 17 is F6 and 24 is F12, hence the offsets 4,
// 5 and 11. A modifier such as the 5 in 1;5C is ignored.
TEST(KeyDecoderTest, CursorAndFunctionKeys) {
  const Case cases[] = {
      {{"\x1b[A\x1b[B\x1b[C\x1b[D"}, {key::kUp, key::kDown, key::kRight, key::kLeft}},
      {{"\x1bOA\x1bOD"}, {key::kUp, key::kLeft}},  // application cursor mode
      {{"\x1b[1;5C"}, {key::kRight}},              // with Ctrl held
      {{"\x1b[H\x1b[F\x1b[1~\x1b[4~"}, {key::kHome, key::kEnd, key::kHome, key::kEnd}},
      {{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"},
       {key::kInsert, key::kDelete, key::kPageUp, key::kPageDown}},
      {{"\x1bOP\x1bOS"}, {key::kFunction1, key::kFunction1 + 3}},
      {{"\x1b[15~\x1b[17~\x1b[24~"},
       {key::kFunction1 + 4, key::kFunction1 + 5, key::kFunction1 + 11}},
      {{"\x1b[[A\x1b[[E"}, {key::kFunction1, key::kFunction1 + 4}},  // Linux console
      {{"\x1bOM"}, {key::kEnter}},                                   // keypad Enter
      {{"\x1bOq\x1bOn"}, {'1', '.'}},                                // keypad digits
  };
  Check(true, std::begin(cases), std::end(cases));
}

// Every cut leaves a front that makes no key yet; were it taken as ended there, Escape, [ and A
// would arrive as separate keys.
TEST(KeyDecoderTest, SequencesSplitAcrossReadsStillDecode) {
  const Case cases[] = {
      {{"\x1b", "[", "A"}, {key::kUp}},
      {{"\x1b[1", ";5", "D"}, {key::kLeft}},
      {{"\xc3", "\xa9"}, {130}},  // é in two reads
      {{"\x1bO", "P"}, {key::kFunction1}},
  };
  Check(true, std::begin(cases), std::end(cases));
}

// No byte of a sequence the decoder does not know may arrive as a character.
TEST(KeyDecoderTest, UnknownSequencesAreSwallowedWhole) {
  const Case cases[] = {
      {{"\x1b[99~x"}, {key::kOther, 'x'}},
      {{"\x1b[200~ab\x1b[201~"}, {key::kOther, 'a', 'b', key::kOther}},  // pasted text
      {{"\x1b[1;2;3;4;5Zq"}, {key::kOther, 'q'}},
      {{"\x1b]0;a title\a1"}, {key::kOther, '1'}},
      {{"\x1b]0;t\x1b\\2"}, {key::kOther, '2'}},
      {{"\x1bOz"}, {key::kOther}},
      {{"\x1b[12"}, {key::kOther}},  // cut short: input ended
      {{"\x1b[" + std::string(100, '1') + "~5"}, {key::kOther, '5'}},
      {{"\x1b[" + std::string(70, '1'), std::string(70, ';') + "~6"}, {key::kOther, '6'}},
  };
  Check(true, std::begin(cases), std::end(cases));
}

// An Escape that starts no sequence is a key of its own, and the q after it is kept.
TEST(KeyDecoderTest, EscapeAlone) {
  const Case cases[] = {
      {{"\x1b"}, {key::kEscape}},
      {{"\x1b\x1b"}, {key::kEscape, key::kEscape}},
      {{"\x1bq"}, {key::kEscape, 'q'}},
  };
  Check(true, std::begin(cases), std::end(cases));
}

// Calls the decoder directly, because Keys would end the input and turn the waiting Escape into a
// key.
TEST(KeyDecoderTest, AnEscapeWaitsForWhatFollows) {
  KeyDecoder decoder(true);
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.Next(), std::nullopt);
  EXPECT_TRUE(decoder.Unfinished());
  decoder.Feed("[B");
  EXPECT_EQ(decoder.Next(), key::kDown);
  EXPECT_FALSE(decoder.Unfinished());
}

// A valid character without a code page 437 form gives one kOther however many bytes it has, while
// malformed bytes give nothing and the letter after them still arrives. Those letters stand in a
// literal of their own because a hex escape takes in every hex digit that follows: "\xffa" would
// be a single escape.
TEST(KeyDecoderTest, Utf8CharactersBecomeCodePage437) {
  const Case cases[] = {
      {{"\xc3\xa9"}, {130}},                  // é
      {{"\xe2\x95\x90"}, {205}},              // ═
      {{"\xc2\xb1"}, {241}},                  // ±
      {{"\xe2\x82\xac"}, {key::kOther}},      // € has no code page 437 form
      {{"\xf0\x9f\x98\x80"}, {key::kOther}},  // nor has an emoji
      {{"\xff"
        "a"},
       {'a'}},  // not UTF-8: dropped
      {{"\x80\xbf"
        "b"},
       {'b'}},  // stray continuation bytes
      {{"\xc3"
        "c"},
       {'c'}},  // a lead byte cut short
      {{"\xc0\xaf"
        "d"},
       {'d'}},  // an overlong '/'
      {{"\xed\xa0\x80"
        "e"},
       {'e'}},             // a surrogate
      {{"\xe2\x95"}, {}},  // half a character, then no more
  };
  Check(true, std::begin(cases), std::end(cases));
}

// The byte is the character's number itself, so 0xE9 gives the same 130 as the two UTF-8 bytes do;
// 0x80 is a control code in Latin-1 and has no key.
TEST(KeyDecoderTest, WithoutUtf8EachByteIsLatin1) {
  const Case cases[] = {
      {{"\xe9"}, {130}},  // é
      {{"\xb1"}, {241}},  // ±
      {{"\x80"}, {key::kOther}},
  };
  Check(false, std::begin(cases), std::end(cases));
}

// The second sequence is cut after X, so the start of a terminal's own sequence has to wait for
// more as well. The common ones still work beside them.
TEST(KeyDecoderTest, TheTerminalsOwnKeysComeFirst) {
  KeyDecoder decoder(true, {{"\x1b[11^", key::kFunction1}, {"\x1bXY", key::kDelete}});
  EXPECT_EQ(Keys(decoder, {"\x1b[11^", "\x1bX", "Y", "\x1b[A"}),
            (std::vector<int>{key::kFunction1, key::kDelete, key::kUp}));
}

}  // namespace
}  // namespace zx::terminal
